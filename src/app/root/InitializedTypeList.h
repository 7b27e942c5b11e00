#pragma once
// The classes of one subsystem that declare InitializeType, in declaration
// order; each subsystem fills its own list (AppInitializedTypes for app/)
// as its classes land, and the composition root hands every list to
// TypeInitializer once at start-up. Adding a type registers it with the
// registry (its Reflect must register InitializeType as a static method).

#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace Vellgate::App::Root {

class InitializedTypeList {
public:
    explicit InitializedTypeList(std::string moduleName) : _moduleName(std::move(moduleName)) {}

    template <class T>
    InitializedTypeList& Add(Engine::TypeRegistry& registry) {
        _types.push_back(&registry.Register<T>());
        return *this;
    }
    InitializedTypeList& Add(const Engine::TypeInfo& type) {
        _types.push_back(&type);
        return *this;
    }

    const std::string& moduleName() const { return _moduleName; }
    const std::vector<const Engine::TypeInfo*>& types() const { return _types; }

private:
    std::string _moduleName;
    std::vector<const Engine::TypeInfo*> _types;
};

} // namespace Vellgate::App::Root
