#pragma once
// The one type registry: every type the container, the serializer, data
// assets, templates and the debug menu work with. A type is registered once
// by its own static Reflect(Engine::TypeBuilder<T>&) function, which the
// composition root calls through Register<T>() (no static-initialisation
// tricks); a type merely mentioned (a field's, a parameter's type) is
// described from its C++ traits on first sight and can be filled later.
//
// Lookups by C++ type are an array index (TypeIdOf<T>()); lookups by
// std::type_index (dynamic types) and by name take the registry's mutex.
// Find* are safe from any thread; Register and the TypeBuilder calls are
// made on one thread before the types are used.
//
// Register and Get are templates defined in TypeBuilder.h; include it
// where they are called.
//
// Failures: FindByName throws ArgumentError when a short name is shared by
// several registered types ("Type name <name> is ambiguous."); Register of a
// type whose Reflect throws leaves it partly filled and rethrows.

#include "engine/reflect/TypeId.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class TypeInfo;

class TypeRegistry {
public:
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The installed instance the game uses; created on first use.
    static TypeRegistry& Default();
    // Tests only: replaces the installed instance by an empty one. Every
    // TypeInfo of the old one is gone afterwards.
    static void ResetDefaultForTests();

    // Runs T::Reflect once; later calls return the same TypeInfo.
    template <class T>
    const TypeInfo& Register();
    // The same for types that cannot hold a Reflect (enums, foreign types):
    // reflect(TypeBuilder<T>&) runs once.
    template <class T, class F>
    const TypeInfo& Register(F&& reflect);
    // The type's entry, described from its C++ traits when first seen.
    template <class T>
    const TypeInfo& Get();

    // Null when the type was never seen.
    template <class T>
    const TypeInfo* Find() const noexcept {
        return Find(TypeIdOf<T>());
    }
    const TypeInfo* Find(TypeId id) const noexcept;
    const TypeInfo* Find(std::type_index type) const;
    // By full name, else by short name among registered types; null when
    // unknown.
    const TypeInfo* FindByName(std::string_view name) const;

    // Registered types in registration order.
    std::vector<const TypeInfo*> RegisteredTypes() const;
    // Registered types that derive from (or implement) base, excluding base,
    // in registration order.
    std::vector<const TypeInfo*> DerivedTypes(const TypeInfo& base) const;

    // Used by Get and TypeBuilder: the entry for the id, made and described
    // by describe(info) under the registry's lock when absent. The entry is
    // visible to lock-free Find only once describe has returned.
    TypeInfo& Ensure(TypeId id, std::type_index type, std::string (*defaultName)(),
                     void (*describe)(TypeRegistry&, TypeInfo&));
    // Used by Register: marks the entry registered; false when it already was.
    bool BeginRegistration(TypeInfo& info);
    // Used by TypeBuilder::Name: re-indexes the entry under its new name.
    void Rename(TypeInfo& info, std::string_view name);

private:
    static constexpr std::size_t ChunkBits = 8;
    static constexpr std::size_t ChunkSize = std::size_t{1} << ChunkBits;
    static constexpr std::size_t ChunkCount = 4096;
    using Chunk = std::array<std::atomic<TypeInfo*>, ChunkSize>;

    void Publish(TypeId id, TypeInfo* info);

    mutable std::recursive_mutex _mutex;
    std::array<std::atomic<Chunk*>, ChunkCount> _chunks{};
    std::vector<std::unique_ptr<Chunk>> _ownedChunks;
    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::type_index, TypeInfo*> _byTypeIndex;
    std::map<std::string, TypeInfo*, std::less<>> _byFullName;
    std::multimap<std::string, TypeInfo*, std::less<>> _byShortName;
    std::vector<TypeInfo*> _registered;
};

} // namespace Engine
