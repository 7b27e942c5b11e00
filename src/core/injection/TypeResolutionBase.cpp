/*
 * Rejects unbuildable types early: TypeResolutionBase calls this before its base class or
 * ConstructorSelection receives the pointer.
 */
#include "core/injection/TypeResolutionBase.h"

namespace Vellgate::Core::Injection {

void CheckCanBeConstructed(const Engine::TypeInfo* implType) {
    if (!implType) throw Engine::ArgumentNullError("implType");
    // A plain value passes even with no registered constructors; other types need at least one.
    bool can = !implType->isAbstract() && !implType->isRawPointer() &&
               (implType->isPlainValue() || !implType->constructors().empty());
    if (!can)
        throw Engine::ArgumentError("Invalid type. " + implType->fullName() +
                                        " is abstract, array, pointer or has no public constructor.",
                                    "implType");
}

} // namespace Vellgate::Core::Injection
