#pragma once
// Implemented by components that want trigger contacts of their object's
// colliders. The physics step finds receivers with GetComponents on the
// collider's object and calls them in component order; a receiver that is
// a Behaviour is called only while it is active and enabled.
//
// other is the collider on the other object; it stays valid for the call.

namespace Engine {

class Collider;

class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

} // namespace Engine
