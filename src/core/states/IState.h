#pragma once
// One state of a StateMachine<T>; T is the state base type of its machine.
// The machine calls Init once when it starts, OnEnter / OnLeave around each
// change (the other state, null for the initial entry), and OnUpdate /
// OnFixedUpdate once per frame / physics step while the state is current.

namespace Vellgate::Core::States {

template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual void Init() = 0;
    virtual void OnEnter(T* oldState) = 0;
    virtual void OnLeave(T* newState) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
};

} // namespace Vellgate::Core::States
