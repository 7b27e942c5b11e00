#pragma once
// Work the container does on a new object right after its resolution made
// it (and on every object Create makes): set fields and properties to given
// or computed values, call methods of the object and functions taking it.
// Run executes the steps in the order fields, properties, methods,
// functions (each in the order added); a failure ends the run at once.
//
// Values of field and property steps are evaluated on every run in the
// context of type(); method steps request their parameters with
// Get(parameter type, type()), function steps with the runtime type of the
// instance, once, ignoring defaults.
//
// Failures, all ArgumentError with the parameter named:
//   "Invalid member." (member) - a member of another type;
//   "Not an immediate member expression." (memberExpression) - not a
//     registered member at all;
//   field (field): "<name> is readonly." / " is not public." / " is static."
//     / "<name> is not assignable from <value type>." / " already added.";
//   property (property): " has no public setter." / "... is not assignable
//     from ..." / " already added.";
//   "Public instance method <type>.<name> does not exist." ; null name:
//     ArgumentNullError "methodName"; "Method already added." (method);
//   "First argument of method must be a <short type name>" (method);
//   "Instance is not a <type>." (instance) from Run.

#include "core/injection/IValue.h"
#include "core/injection/MethodParameters.h"
#include "engine/reflect/TypeInfo.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Core::Injection {

class Initializer {
public:
    Initializer(Resolver& resolver, const Engine::TypeInfo& type);
    virtual ~Initializer();
    Initializer(const Initializer&) = delete;
    Initializer& operator=(const Initializer&) = delete;

    const Engine::TypeInfo& type() const noexcept { return *_type; }
    Resolver& resolver() const noexcept { return *_resolver; }
    Engine::TypeRegistry& registry() const noexcept;
    // Whether the object may be handed out before this has run.
    virtual bool allowSelfResolve() const { return true; }

    void AddField(const Engine::FieldInfo& field, std::shared_ptr<IValue> value);
    void AddProperty(const Engine::PropertyInfo& property, std::shared_ptr<IValue> value);
    void AddInstanceMethod(const char* methodName);
    void AddDelegate(Engine::MethodInfo function);
    // The own field or property registered with this member pointer
    // (exactly one of the results is set), else the errors above.
    template <class P>
    std::pair<const Engine::FieldInfo*, const Engine::PropertyInfo*> FindMember(P member) const;
    // By name: the own field or property.
    std::pair<const Engine::FieldInfo*, const Engine::PropertyInfo*> FindMember(std::string_view name) const;
    void AddMember(std::pair<const Engine::FieldInfo*, const Engine::PropertyInfo*> member,
                   std::shared_ptr<IValue> value);

    // instance points at an object of instanceType, which must be type() or
    // derive from it.
    void Run(const std::shared_ptr<void>& instance, const Engine::TypeInfo& instanceType);

private:
    [[noreturn]] void ThrowUnknownMember(bool foundOnBase) const;

    Resolver* _resolver;
    const Engine::TypeInfo* _type;
    std::vector<std::pair<const Engine::FieldInfo*, std::shared_ptr<IValue>>> _fields;
    std::vector<std::pair<const Engine::PropertyInfo*, std::shared_ptr<IValue>>> _properties;
    std::vector<const Engine::MethodInfo*> _addedMethods;
    std::vector<std::unique_ptr<MethodParameters>> _methods;
    std::vector<std::unique_ptr<MethodParameters>> _functions;
};

template <class P>
std::pair<const Engine::FieldInfo*, const Engine::PropertyInfo*> Initializer::FindMember(P member) const {
    auto lookIn = [&](const Engine::TypeInfo& t) -> std::pair<const Engine::FieldInfo*, const Engine::PropertyInfo*> {
        if constexpr (std::is_member_object_pointer_v<P>) {
            return {t.FindFieldByMember(member), nullptr};
        } else {
            for (const Engine::PropertyInfo& p : t.properties())
                if (p.Is(member)) return {nullptr, &p};
            return {nullptr, nullptr};
        }
    };
    auto own = lookIn(*_type);
    if (own.first || own.second) return own;
    for (const Engine::TypeInfo* base = _type->baseClass(); base; base = base->baseClass()) {
        auto found = lookIn(*base);
        if (found.first || found.second) ThrowUnknownMember(true);
    }
    ThrowUnknownMember(false);
}

} // namespace Vellgate::Core::Injection
