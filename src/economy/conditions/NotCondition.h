#pragma once
// The negation of its condition; without one it is fulfilled.
// Text form: "!(x)", "!(?)" without a condition.

#include "economy/conditions/ICondition.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy::Conditions {

class NotCondition final : public ICondition {
public:
    std::shared_ptr<ICondition> _condition;

    bool isFulfilled() const override { return !_condition || !_condition->isFulfilled(); }
    std::string ToString() const override;

    static void Reflect(Engine::TypeBuilder<NotCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
