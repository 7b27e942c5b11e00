#pragma once
// The observable float of game time, time scale and similar. Two values are
// equal only when their difference is below the smallest positive float:
// exactly equal values (and +0 with -0). Unlike the generic
// EventVariable<float>, NaN never equals anything here, so every NaN write
// notifies (as does every write of an infinity, whose difference with
// itself is NaN).

#include "core/values/EventVariable.h"

#include <limits>

namespace Vellgate::Core::Values {

class EventVariableFloat : public EventVariable<float> {
public:
    EventVariableFloat() : EventVariable<float>(0.0f) {}
    explicit EventVariableFloat(float val) : EventVariable<float>(val) {}
    EventVariableFloat(float val, Handler onChanged) : EventVariable<float>(val, std::move(onChanged)) {}

protected:
    bool Equals(const float& a, const float& b) const override;
};

} // namespace Vellgate::Core::Values
