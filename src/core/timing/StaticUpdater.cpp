/*
 * Drives registered IUpdate objects from one engine behaviour. Register and deregister calls only
 * change an object's slot and append to a request list; UpdateAll first applies those lists to the
 * call vector, then walks it. The slot map is the authority: a list entry whose slot no longer
 * agrees is skipped, so requests can be withdrawn without searching the lists. Destruction
 * bypasses the lists and nulls the object's place at once, which is why the vector can have holes
 * until the next pass compacts it.
 */
#include "core/timing/StaticUpdater.h"

#include "core/timing/BaseTimer.h"
#include "core/timing/IUpdate.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace Vellgate::Core::Timing {

namespace {

// The handle notices when the engine has destroyed the updater (scene
// teardown, a test's runtime ending), so instance() can make a new one.
Engine::Handle<StaticUpdater>& Current() {
    static Engine::Handle<StaticUpdater> handle;
    return handle;
}

// The reference is polymorphic, so typeid yields the dynamic type. The demangler allocates with
// malloc, hence the free deleter; if it fails, the raw name is returned.
std::string TypeName(const IUpdate& update) {
    const char* raw = typeid(update).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

} // namespace

StaticUpdater::~StaticUpdater() = default;

StaticUpdater& StaticUpdater::instance() {
    if (auto* existingUpdater = Current().get()) return *existingUpdater;
    auto* manager = Engine::SceneManager::active();
    if (!manager) throw Engine::InvalidOperationError("StaticUpdater needs a running SceneManager");
    auto* object = manager->CreateObject("StaticUpdater");
    manager->DontDestroyOnLoad(object);
    auto* updater = object->AddComponent<StaticUpdater>();
    Current() = Engine::Handle<StaticUpdater>(updater);
    return *updater;
}

StaticUpdater* StaticUpdater::existing() { return Current().get(); }

void StaticUpdater::ResetForTests() { Current() = Engine::Handle<StaticUpdater>(); }

void StaticUpdater::Forget(const IUpdate* update) {
    // Destruction order at shutdown is arbitrary, so only a live updater is
    // touched.
    if (auto* updater = Current().get()) updater->ForgetNow(update);
}

void StaticUpdater::RegisterForUpdate(IUpdate* update) {
    if (!update) throw Engine::ArgumentNullError("update");
    // A new key gets a default slot (no member, nothing pending), while a known one comes back
    // unchanged, so the branches below cover both cases.
    auto [it, inserted] = _slots.try_emplace(update);
    Slot& slot = it->second;
    if (slot.member) {
        // Registered already: only a pending removal needs withdrawing.
        if (slot.pending == Pending::Remove) --_pendingRemovalCount;
        slot.pending = Pending::None;
        return;
    }
    if (slot.pending == Pending::Add) return;
    slot.pending = Pending::Add;
    ++_pendingAddCount;
    _pendingAdd.push_back(update);
}

void StaticUpdater::DeregisterUpdate(IUpdate* update) {
    if (!update) throw Engine::ArgumentNullError("update");
    auto it = _slots.find(update);
    if (it == _slots.end()) return;
    Slot& slot = it->second;
    // Erasing the slot voids the add without touching _pendingAdd. Registering again then queues
    // the pointer twice, but the first entry turns the slot into a member and the second is
    // skipped.
    if (!slot.member) {
        // Only a pending add existed; its queue entry is now void.
        --_pendingAddCount;
        _slots.erase(it);
        return;
    }
    if (slot.pending == Pending::Remove) return;
    slot.pending = Pending::Remove;
    ++_pendingRemovalCount;
    _pendingRemoval.push_back(update);
}

// Runs while the object is being destroyed, so the pointer serves as a key and is not
// dereferenced. Entries left in the request lists find no matching slot later, even if a new
// object reuses the address.
void StaticUpdater::ForgetNow(const IUpdate* update) {
    auto it = _slots.find(update);
    if (it == _slots.end()) return;
    const Slot& slot = it->second;
    if (slot.member) {
        _updates[slot.index] = nullptr;
        _holes = true;
        --_memberCount;
        if (slot.pending == Pending::Remove) --_pendingRemovalCount;
    } else if (slot.pending == Pending::Add) {
        --_pendingAddCount;
    }
    _slots.erase(it);
}

// Removals and compaction come before additions, so a new member's index is final when it is
// assigned. From A, B, C with B removed and D added, the vector becomes A, null, C, then A, C, and
// D gets index 2.
void StaticUpdater::ApplyPending() {
    for (IUpdate* update : _pendingRemoval) {
        auto it = _slots.find(update);
        if (it == _slots.end() || it->second.pending != Pending::Remove) continue;
        _updates[it->second.index] = nullptr;
        _holes = true;
        --_memberCount;
        _slots.erase(it);
    }
    _pendingRemoval.clear();
    _pendingRemovalCount = 0;
    if (_holes) Compact();
    for (IUpdate* update : _pendingAdd) {
        auto it = _slots.find(update);
        if (it == _slots.end() || it->second.pending != Pending::Add) continue;
        it->second.pending = Pending::None;
        it->second.member = true;
        it->second.index = _updates.size();
        _updates.push_back(update);
        ++_memberCount;
    }
    _pendingAdd.clear();
    _pendingAddCount = 0;
}

// Closes the holes in place while keeping the call order. The write position never passes the read
// position, so no unread entry is overwritten. Every non-null entry must have a slot, because the
// lookup result is used unchecked.
void StaticUpdater::Compact() {
    std::size_t kept = 0;
    for (IUpdate* update : _updates) {
        if (!update) continue;
        _slots.find(update)->second.index = kept;
        _updates[kept++] = update;
    }
    _updates.resize(kept);
    _holes = false;
}

void StaticUpdater::UpdateAll(float deltaTime) {
    ApplyPending();
    struct PassGuard {
        bool& flag;
        ~PassGuard() { flag = false; }
    } guard{_inPass};
    _inPass = true;
    // Indexed on purpose: nothing is appended during a pass, and an object
    // destroyed mid-pass leaves a null behind instead of shifting the rest.
    const std::size_t count = _updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IUpdate* update = _updates[i]) update->DoUpdate(deltaTime);
    }
}

void StaticUpdater::Update() { UpdateAll(Engine::Time::unscaledDeltaTime()); }

void StaticUpdater::OnDestroy() {
    // Nothing ticks the timers of this updater any more.
    BaseTimer::StopAllOf(this);
    // After a reset another updater may already be current; destroying the old one must not clear
    // the handle to the new one.
    if (Current().get() == this || !Current().get()) Current() = Engine::Handle<StaticUpdater>();
}

// Objects pending removal are still members, so the subtraction cannot go below zero: 5 members, 1
// pending removal and 2 pending adds give 6.
std::size_t StaticUpdater::registeredCount() const { return _memberCount - _pendingRemovalCount + _pendingAddCount; }

// Answers for the next pass, not the running one: a member pending removal already counts as
// unregistered, and a pending add as registered.
bool StaticUpdater::IsRegistered(const IUpdate* update) const {
    auto it = _slots.find(update);
    if (it == _slots.end()) return false;
    return it->second.member ? it->second.pending != Pending::Remove : it->second.pending == Pending::Add;
}

void StaticUpdater::Debug() const {
    for (const IUpdate* update : _updates)
        if (update) Engine::Console::Log(TypeName(*update));
}

} // namespace Vellgate::Core::Timing
