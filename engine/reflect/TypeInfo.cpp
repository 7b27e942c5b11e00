/*
 * Answers run-time questions about a described type: its names, creation and copying, its place
 * among its bases, and its members. Casting rests on FindUpcast, which walks the base lists and
 * collects the address adjustments that CastTo then applies; field access uses CastTo to reach the
 * declaring class. Object addresses passed in must point to an object of this very type, since
 * they arrive as void pointers and cannot be checked.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/base/Errors.h"
#include "engine/reflect/MapAdapter.h"
#include "engine/reflect/OptionalAdapter.h"
#include "engine/reflect/PointerAdapter.h"
#include "engine/reflect/SequenceAdapter.h"
#include "engine/reflect/SetAdapter.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace {

// Position just past the last "::" outside template brackets, or 0.
std::size_t ShortNameStart(std::string_view name) {
    // Depth counts open brackets, so separators inside template arguments are skipped:
    // "Engine::Box<Engine::Guid>" gives 8, the position of "Box". Without the count the short name
    // would be "Guid>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return start;
}

} // namespace

TypeInfo::TypeInfo(TypeRegistry& registry, TypeId id, std::type_index typeIndex, std::string fullName)
    : _registry(&registry), _id(id), _typeIndex(typeIndex), _fullName(std::move(fullName)) {
    _name = _fullName.substr(ShortNameStart(_fullName));
}

TypeInfo::~TypeInfo() = default;

void TypeInfo::SetName(std::string_view name) {
    // A qualified name replaces both names. An unqualified one keeps the present scope, so "Bar"
    // given to "Engine::Foo" results in "Engine::Bar".
    std::size_t start = ShortNameStart(name);
    if (start > 0) {
        _fullName = std::string(name);
        _name = std::string(name.substr(start));
    } else {
        _fullName = _fullName.substr(0, ShortNameStart(_fullName)) + std::string(name);
        _name = std::string(name);
    }
}

std::shared_ptr<void> TypeInfo::Create() const {
    if (!_create) throw NotSupportedError("Cannot create an instance of " + _fullName + ".");
    return _create();
}

void TypeInfo::Copy(void* destination, const void* source) const {
    if (!_copy) throw NotSupportedError("Cannot copy a value of " + _fullName + ".");
    _copy(destination, source);
}

std::shared_ptr<void> TypeInfo::Clone(const void* source) const {
    if (!_clone) throw NotSupportedError("Cannot copy a value of " + _fullName + ".");
    return _clone(source);
}

// The first base not marked as an interface is taken as the base class; null means there is none.
const TypeInfo* TypeInfo::baseClass() const noexcept {
    for (const BaseInfo& b : _bases)
        if (!b.isInterface) return b.type;
    return nullptr;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const {
    UpcastPath unused;
    // The search starts at other and climbs towards this type, so a type is assignable from itself
    // and from whatever derives from it.
    return other.FindUpcast(*this, unused);
}

bool TypeInfo::FindUpcast(const TypeInfo& target, UpcastPath& path) const {
    // The target is this type itself: path is left as passed in, so callers start with an empty
    // one, which means no adjustment.
    if (&target == this) return true;
    for (const BaseInfo& b : _bases) {
        // Each base is searched depth first with its own path, so failed branches leave nothing in
        // the caller's. For C deriving from B and B from A, the path from C to A is the step to B
        // followed by the step to A. If the target can be reached through several bases, the first
        // in the list wins.
        UpcastPath rest;
        if (b.type->FindUpcast(target, rest)) {
            path = UpcastPath();
            path.Append(b.upcast);
            path.AppendAll(rest);
            return true;
        }
    }
    return false;
}

// Null means either a null object or an unrelated target; a caller that must tell them apart
// checks object itself, as CastForPointer does.
void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
    if (!object) return nullptr;
    UpcastPath path;
    if (!FindUpcast(target, path)) return nullptr;
    return path.Apply(object);
}

std::shared_ptr<void> TypeInfo::CastTo(const std::shared_ptr<void>& object, const TypeInfo& target) const {
    void* cast = CastTo(object.get(), target);
    if (!cast) return nullptr;
    // The result points at the base part but shares ownership with the original handle, so it
    // keeps the whole object alive.
    return std::shared_ptr<void>(object, cast);
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
    std::vector<const TypeInfo*> result;
    // The lambda receives itself as an argument in order to recurse. It also descends into
    // ordinary base classes, so inherited interfaces are found, and one reachable by several
    // routes is listed once, where it was first met.
    auto visit = [&](auto& self, const TypeInfo& type) -> void {
        for (const BaseInfo& b : type._bases) {
            if (b.isInterface) {
                bool seen = false;
                for (const TypeInfo* r : result)
                    seen = seen || r == b.type;
                if (!seen) result.push_back(b.type);
            }
            self(self, *b.type);
        }
    };
    visit(visit, *this);
    return result;
}

std::pair<const TypeInfo*, void*> TypeInfo::DynamicType(void* object) const {
    // Without a polymorphic type there is no run-time type to ask for, and a null object has none
    // either; both keep the static type.
    if (!object || !_dynamicTypeIndex) return {this, object};
    std::type_index dynamic = _dynamicTypeIndex(object);
    if (dynamic == _typeIndex) return {this, object};
    const TypeInfo* found = _registry->Find(dynamic);
    // The actual class may not be registered. The static type is then returned with the address
    // unchanged, because type and address must always match.
    if (!found) return {this, object};
    return {found, _mostDerived(object)};
}

void TypeInfo::ForEachField(void* object, const std::function<void(const FieldInfo&, void* address)>& visit) const {
    // Base fields are visited before the type's own, with the object address converted to the base
    // first, since each field address is computed from its declaring class. The walk stops after
    // the first non-interface base, the one baseClass reports.
    for (const BaseInfo& b : _bases)
        if (!b.isInterface) {
            b.type->ForEachField(b.upcast(object), visit);
            break;
        }
    for (const FieldInfo& f : _fields)
        visit(f, f.Address(object));
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // Own fields are searched before the base's, so a field hides an inherited one of the same
    // name.
    for (const FieldInfo& f : _fields)
        if (f.name() == name) return &f;
    if (const TypeInfo* base = baseClass()) return base->FindField(name);
    return nullptr;
}

const FieldInfo& TypeInfo::GetField(std::string_view name) const {
    if (const FieldInfo* f = FindField(name)) return *f;
    throw ArgumentError(_fullName + " has no field named " + std::string(name) + ".", "name");
}

void* TypeInfo::FieldAddress(void* object, const FieldInfo& field) const {
    // The field may be inherited, so the object is first converted to the class that declares it.
    // A null object fails the cast as well and gives the same error as a foreign field.
    void* asDeclaring = CastTo(object, field.declaringType());
    if (!asDeclaring) throw ArgumentError(field.name() + " is not a field of " + _fullName + ".", "field");
    return field.Address(asDeclaring);
}

void TypeInfo::SetField(void* object, std::string_view name, const void* value) const {
    const FieldInfo& field = GetField(name);
    void* asDeclaring = CastTo(object, field.declaringType());
    field.Set(asDeclaring, value);
}

// Unlike FindField, this looks only at the type's own list and does not continue into the base
// class.
const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    for (const PropertyInfo& p : _properties)
        if (p.name() == name) return &p;
    return nullptr;
}

// Returns all overloads with this name, in list order, and an empty result when there are none.
// Bases are not searched, and the pointers refer to entries of this type's own list.
std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view name, bool isStatic) const {
    std::vector<const MethodInfo*> result;
    for (const MethodInfo& m : _methods)
        if (m.name() == name && m.isStatic() == isStatic) result.push_back(&m);
    return result;
}

std::shared_ptr<void> TypeInfo::MakeProvider(std::function<std::shared_ptr<void>()> get) const {
    // Describe sets _makeProvider for function types that take nothing and return a shared_ptr; on
    // a type without it the call is refused.
    if (!_makeProvider) throw InvalidOperationError(_fullName + " is not a provider type.");
    return _makeProvider(std::move(get));
}

} // namespace Engine
