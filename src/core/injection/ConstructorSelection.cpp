/*
 * Narrows a type's constructors by the values supplied and calls the first one left.
 * validConstructors fills the candidate list on first use, AddConstructorParameter strikes out
 * those that cannot take every value so far, and Resolve calls the front one, which has the most
 * parameters.
 */
#include "core/injection/ConstructorSelection.h"

#include "core/injection/Resolver.h"

#include <algorithm>

namespace Vellgate::Core::Injection {

namespace {

bool ParameterExists(const Engine::ConstructorInfo& constructor, const std::string& name,
                     const Engine::TypeInfo& valueType) {
    for (const Engine::ParameterInfo& p : constructor.parameters())
        if (p.name == name && p.type->IsAssignableFrom(valueType)) return true;
    return false;
}

} // namespace

ConstructorSelection::ConstructorSelection(const Engine::TypeInfo& implType) : _implType(&implType) {}

const std::vector<const Engine::ConstructorInfo*>& ConstructorSelection::validConstructors() const {
    // A flag rather than an empty list marks the work as done, so a list that has been narrowed is
    // not filled again.
    if (!_sorted) {
        for (const Engine::ConstructorInfo& c : _implType->constructors())
            _valid.push_back(&c);
        // The sort must be stable to keep registration order among equals: A(1), B(3), C(3)
        // becomes B, C, A.
        std::stable_sort(_valid.begin(), _valid.end(),
                         [](const auto* a, const auto* b) { return a->parameters().size() > b->parameters().size(); });
        _sorted = true;
    }
    return _valid;
}

void ConstructorSelection::AddConstructorParameter(std::optional<std::string> name, std::shared_ptr<IValue> value) {
    const auto& valid = validConstructors();
    const Engine::TypeInfo& valueType = value->valueType();
    // An unnamed value takes the name of the first parameter it fits, widest constructor first.
    // With (int a, string b) and (string c), a string gets the name b, and the second constructor
    // is then struck out below.
    if (!name) {
        for (const Engine::ConstructorInfo* c : valid) {
            for (const Engine::ParameterInfo& p : c->parameters())
                if (p.type->IsAssignableFrom(valueType)) {
                    name = p.name;
                    break;
                }
            if (name) break;
        }
        if (!name)
            throw Engine::ArgumentError(
                _implType->fullName() +
                " does not have any constructors with the specified combination of parameters.");
    }
    for (const auto& [existing, v] : _namedValues)
        if (existing == *name) throw Engine::ArgumentError("Value for parameter already defined");
    _namedValues.emplace_back(*name, std::move(value));
    // A constructor stays only if each named value matches one of its parameters by name and type.
    // Parameters without a value do not rule it out, as the resolver supplies them in Resolve.
    std::erase_if(_valid, [&](const Engine::ConstructorInfo* c) {
        for (const auto& [n, v] : _namedValues)
            if (!ParameterExists(*c, n, v->valueType())) return true;
        return false;
    });
    if (_valid.empty())
        throw Engine::ArgumentError(_implType->fullName() +
                                    " does not have a public constructor taking parameters with the specified names "
                                    "and types.");
}

std::shared_ptr<void> ConstructorSelection::Resolve(Resolver& resolver) const {
    const auto& valid = validConstructors();
    if (valid.empty()) return _implType->Create();
    const Engine::ConstructorInfo& constructor = *valid.front();
    auto arguments = resolver.ResolveMethodParameterValues(constructor.parameters(), &_namedValues,
                                                           ParameterBehaviour::AlwaysUseDefault, _implType);
    return constructor.Invoke(arguments);
}

} // namespace Vellgate::Core::Injection
