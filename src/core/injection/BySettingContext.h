#pragma once
// Chain record of BySetting: the member chosen, waiting for its value.
// To(value) sets it to a constant of static type TValue; From(function) to
// the result of a function whose parameters the container fills (resolved
// once, AlwaysUseDefault). Both add the step and return the initializer's
// chain record.

#include "core/injection/ConstantValue.h"
#include "core/injection/MethodValue.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <utility>

namespace Vellgate::Core::Injection {

template <class TValue, class TInitializer>
class BySettingContext {
public:
    using Member = std::pair<const Engine::FieldInfo*, const Engine::PropertyInfo*>;

    BySettingContext(TInitializer& initializer, Member member) : _initializer(&initializer), _member(member) {}

    auto To(TValue value) {
        auto& registry = _initializer->registry();
        _initializer->AddMember(_member, std::make_shared<ConstantValue>(std::make_shared<TValue>(std::move(value)),
                                                                         registry.template Get<TValue>()));
        return _initializer->Apply();
    }
    template <class F>
    auto From(F function) {
        auto info = Engine::MakeFunctionInfo(_initializer->registry(), "From", std::move(function));
        _initializer->AddMember(_member,
                                std::make_shared<MethodValue>(std::move(info), ParameterBehaviour::AlwaysUseDefault));
        return _initializer->Apply();
    }

private:
    TInitializer* _initializer;
    Member _member;
};

} // namespace Vellgate::Core::Injection
