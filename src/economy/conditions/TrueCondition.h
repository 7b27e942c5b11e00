/*
 * A constant condition that needs no service or data, so it derives from ICondition directly and
 * has no fault path.
 */
#pragma once
// Always fulfilled.

#include "economy/conditions/ICondition.h"

namespace Engine {
// A declaration is enough here because Reflect takes the builder by reference.
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy::Conditions {

class TrueCondition final : public ICondition {
public:
    bool isFulfilled() const override { return true; }
    std::string ToString() const override { return "true"; }

    static void Reflect(Engine::TypeBuilder<TrueCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
