#pragma once
// The one state machine of the game (application, in-run and camera
// states). It holds a fixed set of state objects, owned by whoever built
// the machine, and a table of allowed transitions; Start enters the first
// source of the table; Update / FixedUpdate forward to the current state
// once the machine has started.
//
// Refused requests are logged at error level through one Log per state
// base type (tag "StateMachine", suffix the base type's name, printed as
// "StateMachine:AppState") and change nothing: a target the current
// state's list lacks ("An invalid transition was requested: ..."), a
// change while the current state's OnLeave runs ("Unable to transition:
// ..."), and an unregistered state type. A change requested from OnEnter
// or from an onStateChanged listener is a full nested change that
// completes, with its own event, before the outer change's event.
//
// Fails: SetTransitions with a null state and ChangeState(nullptr) throw
// ArgumentNullError; Start twice throws InvalidOperationError. Exceptions
// from the states' callbacks are not caught (the transitioning flag is
// cleared first, so the machine stays usable). Main thread only.

#include "core/logging/Log.h"
#include "core/states/IStateMachine.h"
#include "engine/base/Errors.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Core::States {

template <class T>
class StateMachine : public IStateMachine<T> {
public:
    struct Entry {
        T* from;
        std::vector<T*> to;
    };

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Accumulates: each entry's targets are appended to its source's list,
    // a new source joins the key order at the end.
    void SetTransitions(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            if (!entry.from) throw Engine::ArgumentNullError("from");
            std::vector<T*>& list = ListFor(entry.from);
            for (T* target : entry.to) {
                if (!target) throw Engine::ArgumentNullError("to");
                list.push_back(target);
            }
        }
    }

    void Start() {
        if (_started) throw Engine::InvalidOperationError("The state machine has already been started.");
        _started = true;
        _allStates.clear();
        for (const auto& [from, targets] : _transitions)
            _allStates.push_back(from);
        for (T* state : _allStates)
            state->Init();
        if (!_allStates.empty()) {
            T* first = _allStates.front();
            _previousState = _currentState;
            _currentState = first;
            first->OnEnter(nullptr);
        }
        _hasInitialized = true;
        _onInitialized.Publish();
    }

    void Update() {
        if (_hasInitialized && _currentState) _currentState->OnUpdate();
    }
    void FixedUpdate() {
        if (_hasInitialized && _currentState) _currentState->OnFixedUpdate();
    }

    bool hasInitialized() const override { return _hasInitialized; }
    Engine::EventView<> onInitialized() override { return _onInitialized.view(); }
    Engine::EventView<T*, T*> onStateChanged() override { return _onStateChanged.view(); }
    T* currentState() const override { return _currentState; }
    T* previousState() const override { return _previousState; }
    const std::vector<T*>& states() const override { return _allStates; }

    // Whether the table lets the current state change to `state`.
    bool CanTransition(const T* state) const {
        const std::vector<T*>* list = FindList(_currentState);
        if (!list) return false;
        for (T* target : *list)
            if (target == state) return true;
        return false;
    }

    using IStateMachine<T>::ChangeState;
    void ChangeState(T* newState) override {
        if (!newState) throw Engine::ArgumentNullError("newState");
        if (!CanTransition(newState)) {
            ClassLog().Error("An invalid transition was requested: " + StateTypeName::OfObject(_currentState) + " -> " +
                             StateTypeName::OfObject(newState) + ". The request has been ignored.");
            return;
        }
        if (_isTransitioning) {
            ClassLog().Error("Unable to transition: " + StateTypeName::OfObject(_currentState) + " -> " +
                             StateTypeName::OfObject(newState) + ". A transition is already in progress.");
            return;
        }
        T* old = _currentState;
        _isTransitioning = true;
        try {
            old->OnLeave(newState);
        } catch (...) {
            _isTransitioning = false;
            throw;
        }
        _previousState = old;
        _currentState = newState;
        _isTransitioning = false;
        newState->OnEnter(old);
        _onStateChanged.Publish(old, newState);
    }

    // Diagnostics: per source, its name, "--> target" lines and a blank line.
    std::string DescribeTransitions() const {
        std::string text;
        for (const auto& [from, targets] : _transitions) {
            text += StateTypeName::OfObject(from) + "\n";
            for (T* target : targets)
                text += "--> " + StateTypeName::OfObject(target) + "\n";
            text += "\n";
        }
        return text;
    }
    // Diagnostics: one registered state's name per line.
    std::string DescribeStates() const {
        std::string text;
        for (T* state : _allStates)
            text += StateTypeName::OfObject(state) + "\n";
        return text;
    }

    // The log shared by every machine over T.
    static const Core::Logging::Log& ClassLog() {
        static const std::shared_ptr<Core::Logging::Log> log =
            Core::Logging::Log::Create("StateMachine", StateTypeName::Of<T>());
        return *log;
    }

protected:
    void ReportUnregistered(std::string_view stateName) override {
        ClassLog().Error("Requested state '" + std::string(stateName) + "' but the state hasn't been registered.");
    }

private:
    std::vector<T*>& ListFor(T* from) {
        for (auto& [source, targets] : _transitions)
            if (source == from) return targets;
        _transitions.emplace_back(from, std::vector<T*>{});
        return _transitions.back().second;
    }
    const std::vector<T*>* FindList(const T* from) const {
        for (const auto& [source, targets] : _transitions)
            if (source == from) return &targets;
        return nullptr;
    }

    // Few states: a vector in key order beats a map and keeps the order.
    std::vector<std::pair<T*, std::vector<T*>>> _transitions;
    std::vector<T*> _allStates;
    mutable Engine::Event<> _onInitialized;
    mutable Engine::Event<T*, T*> _onStateChanged;
    T* _currentState = nullptr;
    T* _previousState = nullptr;
    bool _hasInitialized = false;
    bool _isTransitioning = false;
    bool _started = false;
};

} // namespace Vellgate::Core::States
