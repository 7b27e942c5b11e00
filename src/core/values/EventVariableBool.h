#pragma once
// The observable bool that state holders publish (flags and counters); equal
// writes raise nothing. See EventVariable.

#include "core/values/EventVariable.h"

namespace Vellgate::Core::Values {

class EventVariableBool : public EventVariable<bool> {
public:
    EventVariableBool() : EventVariable<bool>(bool{}) {}
    explicit EventVariableBool(bool val) : EventVariable<bool>(val) {}

protected:
    bool Equals(const bool& a, const bool& b) const override { return a == b; }
};

} // namespace Vellgate::Core::Values
