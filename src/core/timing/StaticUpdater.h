#pragma once
// The one central updater: an engine behaviour on a scene object named
// "StaticUpdater" that survives scene loads. In each frame's behaviour tick
// it calls DoUpdate(unscaled frame time) on every registered IUpdate, in
// registration order (an object's place is the pass in which it was first
// added), so one engine callback drives every plain ticking object.
//
// Registration never disturbs the pass that is running: registrations and
// deregistrations are collected and applied at the start of the next pass.
// So an object registered during pass k is first called in pass k+1; one
// deregistered during pass k still gets its pass-k call if it has not had it
// yet; of a register and a deregister between two passes the later wins;
// registering twice, or deregistering an unknown object, does nothing. The
// one exception is an object being destroyed (IUpdate's destructor): it is
// dropped at once, even mid-pass.
//
// Fails: RegisterForUpdate/DeregisterUpdate of null throw
// ArgumentNullError("update"); instance() without a running SceneManager
// throws InvalidOperationError. An exception from a DoUpdate leaves the pass
// (the objects after it miss this frame); the engine logs it as an
// exception, and the next pass starts normally.
//
// Main thread only. A steady pass (no registration changes) allocates
// nothing.

#include "engine/scene/Behaviour.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Vellgate::Core::Timing {

class IUpdate;

class StaticUpdater final : public Engine::Behaviour {
public:
    StaticUpdater() = default;
    StaticUpdater(const StaticUpdater&) = delete;
    StaticUpdater& operator=(const StaticUpdater&) = delete;
    ~StaticUpdater() override;

    // The updater; made on first use, and again after the engine destroyed
    // the previous one (with empty sets).
    static StaticUpdater& instance();
    // The live updater or null; never creates one.
    static StaticUpdater* existing();

    void RegisterForUpdate(IUpdate* update);
    void DeregisterUpdate(IUpdate* update);
    // Writes every registered object to the engine console, one line each.
    void Debug() const;

    // One pass with the given frame time; the frame tick calls it with the
    // unscaled frame time. Public for benchmarks and tests.
    void UpdateAll(float deltaTime);

    // Objects called by the next pass if nothing else changes.
    std::size_t registeredCount() const;
    bool IsRegistered(const IUpdate* update) const;

    // Used by IUpdate's destructor.
    static void Forget(const IUpdate* update);
    // Tests only: forgets the current updater (its object stays in its scene).
    static void ResetForTests();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class Pending : unsigned char { None, Add, Remove };
    struct Slot {
        std::size_t index = 0; // in _updates when member
        bool member = false;
        Pending pending = Pending::None;
    };

    void ApplyPending();
    void Compact();
    void ForgetNow(const IUpdate* update);

    // Call order; null marks an object dropped since the last compaction.
    std::vector<IUpdate*> _updates;
    // Requests in arrival order; an entry counts only while its slot still
    // says so, which makes withdrawn and repeated requests harmless.
    std::vector<IUpdate*> _pendingAdd;
    std::vector<IUpdate*> _pendingRemoval;
    std::unordered_map<const IUpdate*, Slot> _slots; // lookup only, never iterated
    std::size_t _memberCount = 0;
    std::size_t _pendingAddCount = 0;
    std::size_t _pendingRemovalCount = 0;
    bool _holes = false;
    bool _inPass = false;
};

} // namespace Vellgate::Core::Timing
