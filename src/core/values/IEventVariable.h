#pragma once
// The read side of an observable value: views and other services read the
// current value and subscribe to onChanged, which is raised with the new
// value whenever the owner writes a different one.

#include "engine/base/Event.h"

namespace Vellgate::Core::Values {

template <class T>
class IEventVariable {
public:
    virtual ~IEventVariable() = default;
    virtual const T& value() const = 0;
    virtual Engine::EventView<const T&> onChanged() const = 0;
};

} // namespace Vellgate::Core::Values
