#pragma once
// Fulfilled when some element is present and fulfilled, stopping at the
// first that is; without an array, or with an empty one, it is false.
// Text form: "(a) or (b)", a missing element reading "?".

#include "economy/conditions/ICondition.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy::Conditions {

class AnyCondition final : public ICondition {
public:
    std::optional<std::vector<std::shared_ptr<ICondition>>> _conditions;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void Reflect(Engine::TypeBuilder<AnyCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
