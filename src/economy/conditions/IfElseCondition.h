#pragma once
// _then's value when _if is present and fulfilled, else _else's value; a
// missing chosen branch is false. Text form:
// "if (a) then (b) else (c)", "?" for a missing part.

#include "economy/conditions/ICondition.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy::Conditions {

class IfElseCondition final : public ICondition {
public:
    std::shared_ptr<ICondition> _if;
    std::shared_ptr<ICondition> _then;
    std::shared_ptr<ICondition> _else;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void Reflect(Engine::TypeBuilder<IfElseCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
