/*
 * Collects steps to carry out on an existing object and runs them on demand. FindMember turns a
 * name into a field or property, the Add methods check a step against _type before storing it, and
 * Run applies fields, then properties, then methods, then functions, whatever order the kinds were
 * added in. Run asks for values and arguments anew each time.
 */
#include "core/injection/Initializer.h"

#include "core/injection/Resolver.h"
#include "engine/reflect/PointerAdapter.h"

namespace Vellgate::Core::Injection {

namespace {

// A value as a pointer to the member's type: the same type, or a derived
// one upcast.
std::shared_ptr<void> AsMemberType(const std::shared_ptr<void>& value, const Engine::TypeInfo& valueType,
                                   const Engine::TypeInfo& memberType) {
    // A null goes back as it is, because Run treats it differently for fields and properties.
    if (&valueType == &memberType || !value) return value;
    return valueType.CastTo(value, memberType);
}

} // namespace

Initializer::Initializer(Resolver& resolver, const Engine::TypeInfo& type) : _resolver(&resolver), _type(&type) {}

Initializer::~Initializer() = default;

Engine::TypeRegistry& Initializer::registry() const noexcept { return _resolver->registry(); }

void Initializer::ThrowUnknownMember(bool foundOnBase) const {
    if (foundOnBase) throw Engine::ArgumentError("Invalid member.", "member");
    throw Engine::ArgumentError("Not an immediate member expression.", "memberExpression");
}

// Fields are searched first, so a field wins over a property of the same name.
std::pair<const Engine::FieldInfo*, const Engine::PropertyInfo*> Initializer::FindMember(std::string_view name) const {
    for (const Engine::FieldInfo& f : _type->fields())
        if (f.name() == name) return {&f, nullptr};
    if (const Engine::PropertyInfo* p = _type->FindProperty(name)) return {nullptr, p};
    // The base classes are walked only to choose the error: a member found there gives "Invalid
    // member.".
    for (const Engine::TypeInfo* base = _type->baseClass(); base; base = base->baseClass())
        if (base->FindField(name) || base->FindProperty(name)) ThrowUnknownMember(true);
    ThrowUnknownMember(false);
}

void Initializer::AddMember(std::pair<const Engine::FieldInfo*, const Engine::PropertyInfo*> member,
                            std::shared_ptr<IValue> value) {
    if (member.first) AddField(*member.first, std::move(value));
    else if (member.second) AddProperty(*member.second, std::move(value));
    else ThrowUnknownMember(false);
}

void Initializer::AddField(const Engine::FieldInfo& field, std::shared_ptr<IValue> value) {
    // Run addresses the field through a pointer to _type, so the field must be declared by exactly
    // that type, not by a base.
    if (&field.declaringType() != _type) throw Engine::ArgumentError("Invalid member.", "member");
    const std::string& name = field.name();
    if (field.isReadOnly()) throw Engine::ArgumentError(name + " is readonly.", "field");
    if (!field.isPublic()) throw Engine::ArgumentError(name + " is not public.", "field");
    if (field.isStatic()) throw Engine::ArgumentError(name + " is static.", "field");
    // A member of a base type accepts a value of a derived type; Run casts the value before it is
    // stored.
    if (!field.type().IsAssignableFrom(value->valueType()))
        throw Engine::ArgumentError(name + " is not assignable from " + value->valueType().fullName() + ".", "field");
    for (const auto& step : _fields)
        if (step.first == &field) throw Engine::ArgumentError(name + " already added.", "field");
    _fields.emplace_back(&field, std::move(value));
}

void Initializer::AddProperty(const Engine::PropertyInfo& property, std::shared_ptr<IValue> value) {
    if (&property.declaringType() != _type) throw Engine::ArgumentError("Invalid member.", "member");
    const std::string& name = property.name();
    if (!property.hasSetter()) throw Engine::ArgumentError(name + " has no public setter.", "property");
    if (!property.type().IsAssignableFrom(value->valueType()))
        throw Engine::ArgumentError(name + " is not assignable from " + value->valueType().fullName() + ".",
                                    "property");
    for (const auto& step : _properties)
        if (step.first == &property) throw Engine::ArgumentError(name + " already added.", "property");
    _properties.emplace_back(&property, std::move(value));
}

void Initializer::AddInstanceMethod(const char* methodName) {
    if (!methodName) throw Engine::ArgumentNullError("methodName");
    std::vector<const Engine::MethodInfo*> methods;
    // Matches are gathered from _type up through its bases, so one name can add several steps, the
    // derived type's first.
    for (const Engine::TypeInfo* t = _type; t; t = t->baseClass())
        for (const Engine::MethodInfo* m : t->FindMethods(methodName, false))
            methods.push_back(m);
    if (methods.empty())
        throw Engine::ArgumentError("Public instance method " + _type->fullName() + "." + methodName +
                                    " does not exist.");
    // All matches are checked before any is added, so a duplicate leaves the list of steps
    // unchanged.
    for (const Engine::MethodInfo* m : methods)
        for (const Engine::MethodInfo* added : _addedMethods)
            if (added == m) throw Engine::ArgumentError("Method already added.", "method");
    // The step keeps its own copy of the description, so that it owns what
    // it calls even if the registry is replaced (tests do).
    for (const Engine::MethodInfo* m : methods) {
        // The address from the registry is kept for the duplicate check, since the step's own copy
        // has a different one.
        _addedMethods.push_back(m);
        _methods.push_back(std::make_unique<MethodParameters>(*m, false));
    }
}

void Initializer::AddDelegate(Engine::MethodInfo function) {
    // The first parameter receives the instance in Run, so it must be _type or a type that _type
    // can be assigned to.
    const auto& parameters = function.parameters();
    if (parameters.empty() || !parameters[0].type->IsAssignableFrom(*_type))
        throw Engine::ArgumentError("First argument of method must be a " + _type->name(), "method");
    _functions.push_back(std::make_unique<MethodParameters>(std::move(function), true));
}

void Initializer::Run(const std::shared_ptr<void>& instance, const Engine::TypeInfo& instanceType) {
    // The instance may be of a type derived from _type, and the cast can change the address, so
    // the steps work on self. A throw in a later step leaves the earlier ones applied.
    std::shared_ptr<void> self = instanceType.CastTo(instance, *_type);
    if (!self) throw Engine::ArgumentError("Instance is not a " + _type->fullName() + ".", "instance");

    for (auto& [field, value] : _fields) {
        auto v = AsMemberType(value->GetValue(*_resolver, _type), value->valueType(), field->type());
        if (!v) {
            // A null value empties a pointer field; a field of another type cannot hold null, so
            // it throws with the field's name.
            if (!field->type().pointer()) throw Engine::ArgumentNullError(field->name());
            field->type().pointer()->Reset(field->Address(self.get()));
        } else {
            field->Set(self.get(), v.get());
        }
    }
    for (auto& [property, value] : _properties) {
        auto v = AsMemberType(value->GetValue(*_resolver, _type), value->valueType(), property->type());
        // Unlike a field, a property throws on null even when its type is a pointer.
        if (!v) throw Engine::ArgumentNullError(property->name());
        property->Set(self.get(), v.get());
    }
    for (auto& step : _methods) {
        const Engine::MethodInfo& method = step->method();
        auto arguments = step->Arguments(*_resolver, _type);
        // The method may come from a base class, so self is cast to the type that declares it.
        method.Invoke(_type->CastTo(self.get(), *method.declaringType()), arguments);
    }
    if (!_functions.empty()) {
        // Functions resolve their arguments in the context of the object's runtime type, while the
        // steps above use _type. For an initializer of Base run on a Derived, that is Derived here
        // and Base there.
        const Engine::TypeInfo* runtimeType = instanceType.DynamicType(instance.get()).first;
        for (auto& step : _functions) {
            auto arguments = step->Arguments(*_resolver, runtimeType);
            // The first argument is replaced after the others are filled, with self cast to the
            // parameter's type, which may be a base of _type.
            arguments[0] = _type->CastTo(self, *step->method().parameters()[0].type);
            step->method().Invoke(nullptr, arguments);
        }
    }
}

} // namespace Vellgate::Core::Injection
