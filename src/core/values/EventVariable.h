#pragma once
// An observable value: the owner holds the EventVariable and writes it with
// setValue; readers see it as IEventVariable<T>. A write raises onChanged
// (subscribers in subscription order, with the new value) only when the new
// value differs from the stored one under Equals, so repeated writes of the
// same value cost nothing downstream. The value is stored before anyone is
// told, so value() already answers the new value inside a callback; a
// subscriber that writes again causes a nested notification before the
// remaining subscribers hear of the first change.
//
// Equals defaults to the type's own ==, except that for floating-point T a
// NaN equals a NaN (and +0 equals -0). For pointers (raw or shared) that is
// identity, so writing the same list object again raises nothing even when
// its contents changed; an empty pointer written over an empty one raises
// nothing either.
//
// Fails: an exception from a subscriber reaches the writer; the new value is
// already stored and the later subscribers are not called.
//
// Subscribing is thread-safe (Engine::Event); value reads and writes are
// main-thread only. Writing a scalar allocates nothing.

#include "core/values/IEventVariable.h"

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

namespace Vellgate::Core::Values {

template <class T>
class EventVariable : public IEventVariable<T> {
public:
    using Handler = std::function<void(const T&)>;

    // The start value is stored without notification; onChanged, when given,
    // becomes the first subscriber (for the variable's whole life).
    explicit EventVariable(T startValue = T{}, Handler onChanged = {}) : _value(std::move(startValue)) {
        if (onChanged) _initialSubscription = _onChanged.Subscribe(std::move(onChanged));
    }
    EventVariable(const EventVariable&) = delete;
    EventVariable& operator=(const EventVariable&) = delete;

    const T& value() const override { return _value; }
    Engine::EventView<const T&> onChanged() const override { return _onChanged.view(); }

    void setValue(T newValue) {
        if (Equals(_value, newValue)) return;
        _value = newValue;
        // The local copy is what subscribers see: a nested write during the
        // publish must not change the value the later subscribers are given.
        _onChanged.Publish(static_cast<const T&>(newValue));
    }

protected:
    virtual bool Equals(const T& a, const T& b) const {
        if constexpr (std::is_floating_point_v<T>) return a == b || (std::isnan(a) && std::isnan(b));
        else return a == b;
    }

private:
    mutable Engine::Event<const T&> _onChanged;
    Engine::Subscription _initialSubscription;
    T _value;
};

} // namespace Vellgate::Core::Values
