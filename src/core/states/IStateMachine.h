#pragma once
// A state machine as its users see it: the current and previous state, the
// change requests and the two events.
//
// Events: onInitialized() once the machine has started (after its initial
// state was entered; subscribing later never fires, so check hasInitialized
// first); onStateChanged(old, new) after each completed change, nested
// changes first.
//
// States are compared by identity. ChangeState<TState>() finds the first
// registered state that is a TState; an unregistered type is logged and
// ignored, like every refused request. Main thread only.

#include "core/states/StateTypeName.h"
#include "engine/base/Event.h"

#include <string_view>
#include <vector>

namespace Vellgate::Core::States {

template <class T>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual bool hasInitialized() const = 0;
    virtual Engine::EventView<> onInitialized() = 0;
    virtual Engine::EventView<T*, T*> onStateChanged() = 0;
    virtual T* currentState() const = 0;
    virtual T* previousState() const = 0;
    virtual void ChangeState(T* newState) = 0;
    // The registered states (the table's sources) in their order; empty
    // before the machine starts.
    virtual const std::vector<T*>& states() const = 0;

    template <class TState>
    void ChangeState() {
        TState* state = GetState<TState>();
        if (!state) {
            ReportUnregistered(StateTypeName::Of<TState>());
            return;
        }
        ChangeState(static_cast<T*>(state));
    }
    template <class TState>
    TState* GetState() const {
        for (T* state : states())
            if (auto* match = dynamic_cast<TState*>(state)) return match;
        return nullptr;
    }

protected:
    virtual void ReportUnregistered(std::string_view stateName) = 0;
};

} // namespace Vellgate::Core::States
