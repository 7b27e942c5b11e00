#pragma once
// An event whose listeners cannot stop each other: each handler runs in
// its own try block and an exception it throws is logged by the owner's
// log and dropped, so the owner's own sequence (the wallet's remaining
// items, its change event) always completes. Otherwise as Engine::Event:
// subscribing and unsubscribing while it is raised are safe.

#include "core/logging/Log.h"
#include "engine/base/Event.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Vellgate::Economy {

template <class... Args>
class IsolatedEvent;

template <class... Args>
class IsolatedEventView {
public:
    explicit IsolatedEventView(IsolatedEvent<Args...>& event) : _event(&event) {}
    [[nodiscard]] Engine::Subscription Subscribe(std::function<void(Args...)> handler) const {
        return _event->Subscribe(std::move(handler));
    }

private:
    IsolatedEvent<Args...>* _event;
};

template <class... Args>
class IsolatedEvent {
public:
    // name: the event's name in the logged error.
    IsolatedEvent(std::shared_ptr<Core::Logging::Log> log, std::string name)
        : _log(std::move(log)), _name(std::move(name)) {}

    [[nodiscard]] Engine::Subscription Subscribe(std::function<void(Args...)> handler) {
        return _event.Subscribe([this, handler = std::move(handler)](Args... args) {
            try {
                handler(args...);
            } catch (const std::exception& e) {
                _log->Error("A listener of " + _name + " failed: " + e.what());
            } catch (...) {
                _log->Error("A listener of " + _name + " failed.");
            }
        });
    }

    template <class... A>
    void Publish(A&&... args) const {
        _event.Publish(std::forward<A>(args)...);
    }

    IsolatedEventView<Args...> view() { return IsolatedEventView<Args...>(*this); }

private:
    Engine::Event<Args...> _event;
    std::shared_ptr<Core::Logging::Log> _log;
    std::string _name;
};

} // namespace Vellgate::Economy
