#pragma once
// The observable int that state holders publish (flags and counters); equal
// writes raise nothing. See EventVariable.

#include "core/values/EventVariable.h"

namespace Vellgate::Core::Values {

class EventVariableInt : public EventVariable<int> {
public:
    EventVariableInt() : EventVariable<int>(int{}) {}
    explicit EventVariableInt(int val) : EventVariable<int>(val) {}

protected:
    bool Equals(const int& a, const int& b) const override { return a == b; }
};

} // namespace Vellgate::Core::Values
