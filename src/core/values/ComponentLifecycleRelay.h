#pragma once
// Lets a plain object receive the per-frame and enable/disable callbacks of
// the scene object this component sits on: the object adds callbacks to the
// public lists and the relay calls them, in list order, when the engine
// calls it. Empty lists cost nothing. A callback may add or clear
// callbacks of the list it was called from; the change applies from the
// next callback on. An exception from a callback is logged by the engine
// like any other callback's and skips the rest of that list this time.
// Main thread only.

#include "engine/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace Vellgate::Core::Values {

class ComponentLifecycleRelay : public Engine::Behaviour {
public:
    using Callbacks = std::vector<std::function<void()>>;

    Callbacks OnUpdate;
    Callbacks OnAfterUpdate;
    Callbacks OnPhysicsStep;
    Callbacks OnDisabled;
    Callbacks OnEnabled;

protected:
    void Update() override { Call(OnUpdate); }
    void LateUpdate() override { Call(OnAfterUpdate); }
    void FixedUpdate() override { Call(OnPhysicsStep); }
    void OnEnable() override { Call(OnEnabled); }
    void OnDisable() override { Call(OnDisabled); }

private:
    static void Call(Callbacks& callbacks);
};

} // namespace Vellgate::Core::Values
