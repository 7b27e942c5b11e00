#pragma once
// A shared condition in its own data asset, so several features (badges,
// buttons, payout rules) refer to one tree. Text form: the condition's
// text, empty without one.

#include "economy/conditions/ICondition.h"

#include <memory>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy::Conditions {

class ConditionDataAsset {
public:
    std::shared_ptr<ICondition> _condition;

    const std::shared_ptr<ICondition>& condition() const { return _condition; }
    std::string ToString() const { return _condition ? _condition->ToString() : std::string(); }

    static void Reflect(Engine::TypeBuilder<ConditionDataAsset>& t);
};

} // namespace Vellgate::Economy::Conditions
