#pragma once
// The colliders of a physics world sorted along z, the track's axis, with
// each one's world shape taken once: the trigger-pair search and the
// queries test only colliders whose z extents meet (a sweep over the sorted
// extents) instead of every collider against every other. A live track
// holds hundreds of colliders spread along z, so each meets only a few.
//
// Extents are widened by a small slack, so rounding can only add
// candidates, never lose one: the exact tests decide, and the results are
// those of testing every collider. Entries are sorted by (lowest z,
// collider id), so the visiting order depends on the placements alone.
//
// Rebuild and the visits allocate nothing once the lists have grown to the
// collider count.

#include "engine/physics/PhysicsShape.h"

#include <vector>

namespace Engine {

class Collider;

class BroadPhase {
public:
    struct Entry {
        Collider* collider;
        PhysicsShape shape;
        float minZ;
        float maxZ;
        int id;
    };

    // Takes the colliders' current shapes and sorts them along z.
    void Rebuild(const std::vector<Collider*>& colliders);
    // The same colliders moved or resized: takes their shapes again and
    // restores the order from the last one (few move past each other in a
    // step, so this is nearly linear). False, with nothing changed, when a
    // collider is no longer alive: Rebuild then.
    bool Refresh();
    const std::vector<Entry>& entries() const { return _entries; }
    void Reserve(std::size_t count) {
        _entries.reserve(count);
        _reach.reserve(count);
    }

    // visit(first, second) for each pair of entries whose z extents meet,
    // each pair once.
    template <class Visit>
    void ForEachOverlappingPair(Visit&& visit) const {
        const std::size_t n = _entries.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Entry& a = _entries[i];
            for (std::size_t j = i + 1; j < n && _entries[j].minZ <= a.maxZ; ++j)
                visit(a, _entries[j]);
        }
    }

    // visit(entry) for each entry whose z extent meets [minZ, maxZ].
    template <class Visit>
    void ForEachInRange(float minZ, float maxZ, Visit&& visit) const {
        const std::size_t end = UpperBound(maxZ);
        for (std::size_t i = FirstReaching(minZ); i < end; ++i)
            if (_entries[i].maxZ >= minZ) visit(_entries[i]);
    }

    // Slack added to both ends of an extent at z.
    static float Slack(float z);

private:
    static Entry MakeEntry(Collider* collider);
    void UpdateReach();
    // The first entry whose lowest z lies above z.
    std::size_t UpperBound(float z) const;
    // The first entry from which some entry reaches z (the running maximum
    // of the highest z is at least z).
    std::size_t FirstReaching(float z) const;

    std::vector<Entry> _entries;
    std::vector<float> _reach; // running maximum of maxZ over the sorted entries
};

} // namespace Engine
