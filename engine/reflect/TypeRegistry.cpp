/*
 * Creates one TypeInfo per C++ type and indexes it by dense id, std::type_index, full name and
 * short name. Ensure makes and describes an entry under the mutex, then Publish places it in a
 * chunked table that is read without a lock. BeginRegistration later marks the entry as
 * registered, which puts it in the ordered list and makes it eligible for short-name lookup. The
 * registry owns the entries and the chunks, so pointers it hands out last as long as it does.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/base/Errors.h"
#include "engine/reflect/MapAdapter.h"
#include "engine/reflect/OptionalAdapter.h"
#include "engine/reflect/PointerAdapter.h"
#include "engine/reflect/SequenceAdapter.h"
#include "engine/reflect/SetAdapter.h"
#include "engine/reflect/TypeInfo.h"

namespace Engine {

namespace {

std::mutex& DefaultMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<TypeRegistry>& DefaultSlot() {
    static std::unique_ptr<TypeRegistry> slot;
    return slot;
}

std::atomic<TypeRegistry*>& DefaultPointer() {
    static std::atomic<TypeRegistry*> pointer{nullptr};
    return pointer;
}

} // namespace

// Defined here, where TypeInfo is complete, because destroying the owned entries needs its
// destructor.
TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

TypeRegistry& TypeRegistry::Default() {
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees a fully built registry. The slot is checked again under the lock because another thread
    // may have filled it in between.
    if (TypeRegistry* current = DefaultPointer().load(std::memory_order_acquire)) return *current;
    std::lock_guard lock(DefaultMutex());
    if (!DefaultSlot()) {
        DefaultSlot() = std::make_unique<TypeRegistry>();
        DefaultPointer().store(DefaultSlot().get(), std::memory_order_release);
    }
    return *DefaultSlot();
}

void TypeRegistry::ResetDefaultForTests() {
    std::lock_guard lock(DefaultMutex());
    auto fresh = std::make_unique<TypeRegistry>();
    // Publishes the new registry before the move below destroys the old one, so Default() does not
    // hand out a pointer to a deleted object.
    DefaultPointer().store(fresh.get(), std::memory_order_release);
    DefaultSlot() = std::move(fresh);
}

// The high bits of the id choose the chunk and the low eight the slot: id 515 is chunk 2, slot 3.
// A missing chunk or an empty slot both mean the type has no published entry.
const TypeInfo* TypeRegistry::Find(TypeId id) const noexcept {
    std::size_t chunk = id >> ChunkBits;
    if (chunk >= ChunkCount) return nullptr;
    const Chunk* c = _chunks[chunk].load(std::memory_order_acquire);
    if (!c) return nullptr;
    return (*c)[id & (ChunkSize - 1)].load(std::memory_order_acquire);
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    std::lock_guard lock(_mutex);
    auto it = _byTypeIndex.find(type);
    return it == _byTypeIndex.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) const {
    std::lock_guard lock(_mutex);
    // A full-name match wins at once, even for an entry that is only described and not yet
    // registered; the short-name search below skips such entries.
    if (auto it = _byFullName.find(name); it != _byFullName.end()) return it->second;
    auto [first, last] = _byShortName.equal_range(name);
    const TypeInfo* found = nullptr;
    for (auto it = first; it != last; ++it) {
        if (!it->second->isRegistered()) continue;
        if (found) throw ArgumentError("Type name " + std::string(name) + " is ambiguous.", "name");
        found = it->second;
    }
    return found;
}

std::vector<const TypeInfo*> TypeRegistry::RegisteredTypes() const {
    std::lock_guard lock(_mutex);
    return {_registered.begin(), _registered.end()};
}

std::vector<const TypeInfo*> TypeRegistry::DerivedTypes(const TypeInfo& base) const {
    std::vector<const TypeInfo*> result;
    // RegisteredTypes returns a copy, so the mutex is already released while the inheritance
    // checks run.
    for (const TypeInfo* t : RegisteredTypes())
        if (t != &base && base.IsAssignableFrom(*t)) result.push_back(t);
    return result;
}

TypeInfo& TypeRegistry::Ensure(TypeId id, std::type_index type, std::string (*defaultName)(),
                               void (*describe)(TypeRegistry&, TypeInfo&)) {
    // The mutex is recursive, so describe can call back into Ensure on this thread for the types
    // it mentions.
    std::lock_guard lock(_mutex);
    if (auto it = _byTypeIndex.find(type); it != _byTypeIndex.end()) return *it->second;
    // The table holds 4096 chunks of 256 slots, so ids from 1048576 up are refused before anything
    // is stored.
    if ((id >> ChunkBits) >= ChunkCount) throw OverflowError("Too many types for the type registry.");
    auto owned = std::make_unique<TypeInfo>(*this, id, type, defaultName());
    TypeInfo* info = owned.get();
    _types.push_back(std::move(owned));
    _byTypeIndex.emplace(type, info);
    // Entered in the type-index map first so that a type that mentions
    // itself (a tree node's children) finds its own entry while it is being
    // described; lock-free readers see it only once complete.
    describe(*this, *info);
    _byFullName.emplace(info->fullName(), info);
    _byShortName.emplace(info->name(), info);
    Publish(id, info);
    return *info;
}

void TypeRegistry::Publish(TypeId id, TypeInfo* info) {
    std::size_t chunk = id >> ChunkBits;
    // A relaxed load is enough because Ensure calls this with the mutex held, so no other thread
    // is adding chunks. The slots are nulled before the chunk pointer is released to readers.
    Chunk* c = _chunks[chunk].load(std::memory_order_relaxed);
    if (!c) {
        auto fresh = std::make_unique<Chunk>();
        for (auto& slot : *fresh)
            slot.store(nullptr, std::memory_order_relaxed);
        c = fresh.get();
        _ownedChunks.push_back(std::move(fresh));
        _chunks[chunk].store(c, std::memory_order_release);
    }
    (*c)[id & (ChunkSize - 1)].store(info, std::memory_order_release);
}

bool TypeRegistry::BeginRegistration(TypeInfo& info) {
    std::lock_guard lock(_mutex);
    if (info._registered) return false;
    info._registered = true;
    _registered.push_back(&info);
    return true;
}

void TypeRegistry::Rename(TypeInfo& info, std::string_view name) {
    std::lock_guard lock(_mutex);
    // Full names are added with emplace, which keeps the first holder of a duplicate name. The
    // entry found may therefore belong to another type and must stay.
    if (auto it = _byFullName.find(info.fullName()); it != _byFullName.end() && it->second == &info)
        _byFullName.erase(it);
    // Several types can share a short name, so only the pair that points to this entry is removed.
    // This has to come before SetName, while name() still gives the old key.
    for (auto [it, last] = _byShortName.equal_range(info.name()); it != last; ++it)
        if (it->second == &info) {
            _byShortName.erase(it);
            break;
        }
    info.SetName(name);
    _byFullName.emplace(info.fullName(), &info);
    _byShortName.emplace(info.name(), &info);
}

} // namespace Engine
