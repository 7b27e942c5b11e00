#pragma once
// Fulfilled when every element is present and fulfilled, stopping at the
// first that is not; without an array at all it is fulfilled (an empty
// array too). A missing element makes it false and reads "?".
// Text form: "(a) and (b)".

#include "economy/conditions/ICondition.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy::Conditions {

class AllCondition final : public ICondition {
public:
    std::optional<std::vector<std::shared_ptr<ICondition>>> _conditions;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void Reflect(Engine::TypeBuilder<AllCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
