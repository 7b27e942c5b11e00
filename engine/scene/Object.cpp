#include "engine/scene/Object.h"

#include "engine/scene/SceneManager.h"

#include <vector>

namespace Engine {

namespace {

// The handle table: one slot per live object. A slot's generation moves on
// when its object goes, so old handles stop matching; freed slots are reused
// last-in first-out. Generation 0 is never handed out.
struct Slot {
    std::uint32_t generation = 1;
    Object* object = nullptr;
};

struct HandleTable {
    std::vector<Slot> slots{Slot{}}; // slot 0 unused: a zero handle names nothing
    std::vector<std::uint32_t> free;
    int nextInstanceId = 1;
};

// Never destroyed: objects held by process-wide owners (a service container
// kept in a static, say) may go during exit, after every function-local
// static made later than the table's first use, and each of them still
// frees its slot here.
HandleTable& Table() {
    static HandleTable* const table = new HandleTable();
    return *table;
}

} // namespace

Object::Object() {
    auto& t = Table();
    if (t.free.empty()) {
        _slot = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    } else {
        _slot = t.free.back();
        t.free.pop_back();
    }
    t.slots[_slot].object = this;
    _generation = t.slots[_slot].generation;
    _instanceId = t.nextInstanceId++;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    auto& t = Table();
    auto& slot = t.slots[_slot];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    t.free.push_back(_slot);
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    auto& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const auto& s = t.slots[slot];
    if (s.generation != generation || !s.object || s.object->_destroyPending) return nullptr;
    return s.object;
}

Object* Object::ResolveUntilTornDown(std::uint32_t slot, std::uint32_t generation) {
    auto& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const auto& s = t.slots[slot];
    if (s.generation != generation || !s.object) return nullptr;
    return s.object;
}

void Object::Destroy(Object* object) {
    if (auto* m = SceneManager::active()) m->Destroy(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (auto* m = SceneManager::active()) m->DontDestroyOnLoad(object);
}

} // namespace Engine
