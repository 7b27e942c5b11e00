#pragma once
// Builds TImpl through the public constructor with the most parameters
// among those that fit the named values (see ConstructorSelection).
// Construction fails at once with ArgumentError (naming "implType")
// "Invalid type. <type> is abstract, array, pointer or has no public
// constructor." when TImpl cannot be built.

#include "core/injection/ConfigurableResolution.h"
#include "core/injection/ConstructorSelection.h"

#include <memory>
#include <optional>
#include <string>

namespace Vellgate::Core::Injection {

// Throws the "Invalid type." error unless the type can be built.
void CheckCanBeConstructed(const Engine::TypeInfo* implType);

template <class TImpl>
class TypeResolutionBase : public ConfigurableResolution<TImpl, TypeResolutionBase<TImpl>> {
public:
    TypeResolutionBase(Resolver* resolver, const Engine::TypeInfo* implType)
        : ConfigurableResolution<TImpl, TypeResolutionBase<TImpl>>(resolver,
                                                                   (CheckCanBeConstructed(implType), implType)),
          _selection(*implType) {}

    std::shared_ptr<void> Resolve() override { return _selection.Resolve(this->resolver()); }

    const ConstructorSelection& selection() const noexcept { return _selection; }
    void AddConstructorParameter(std::optional<std::string> name, std::shared_ptr<IValue> value) {
        this->CheckNotBound();
        _selection.AddConstructorParameter(std::move(name), std::move(value));
    }

private:
    ConstructorSelection _selection;
};

} // namespace Vellgate::Core::Injection
