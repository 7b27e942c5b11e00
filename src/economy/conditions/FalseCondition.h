/*
 * A constant condition that needs no service or data, so it implements ICondition directly and has
 * no fault to report.
 */
#pragma once
// Never fulfilled.

#include "economy/conditions/ICondition.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy::Conditions {

class FalseCondition final : public ICondition {
public:
    bool isFulfilled() const override { return false; }
    std::string ToString() const override { return "false"; }

    static void Reflect(Engine::TypeBuilder<FalseCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
