/*
 * Keeps snapshots of colliders sorted by lowest z, beside a running maximum of their highest z, so
 * that both ends of a range query can be found by binary search. Rebuild fills the list from
 * scratch, while Refresh retakes the shapes in place and repairs the order. Both finish by
 * recomputing the running maximum, which has to match the sorted entries index for index.
 */
#include "engine/physics/BroadPhase.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

// At z = 100 this is 0.001 + 0.001 = 0.002; the growing part follows the coarser spacing of floats
// far from zero.
float BroadPhase::Slack(float z) { return 1e-3f + 1e-5f * std::fabs(z); }

BroadPhase::Entry BroadPhase::MakeEntry(Collider* c) {
    const PhysicsShape shape = c->worldShape();
    const Bounds bounds = shape.WorldBounds();
    float low = bounds.min().z;
    float high = bounds.max().z;
    // A NaN bound would break the strict ordering std::sort relies on, so it must not reach an
    // entry.
    if (std::isfinite(low) && std::isfinite(high)) {
        low -= Slack(low);
        high += Slack(high);
    } else {
        // Nothing to sort by: a candidate for everything, the exact tests decide.
        low = -std::numeric_limits<float>::infinity();
        high = std::numeric_limits<float>::infinity();
    }
    return {c, shape, low, high, c->colliderId()};
}

namespace {

bool EntryLess(const BroadPhase::Entry& x, const BroadPhase::Entry& y) {
    if (x.minZ != y.minZ) return x.minZ < y.minZ;
    return x.id < y.id;
}

} // namespace

void BroadPhase::Rebuild(const std::vector<Collider*>& colliders) {
    _entries.clear();
    for (Collider* c : colliders)
        if (c->alive()) _entries.push_back(MakeEntry(c));
    std::sort(_entries.begin(), _entries.end(), EntryLess);
    UpdateReach();
}

bool BroadPhase::Refresh() {
    // A pass of its own ahead of the writes: checking inside the next loop could return false with
    // some entries already replaced.
    for (const Entry& e : _entries)
        if (!e.collider->alive()) return false;
    for (Entry& e : _entries)
        e = MakeEntry(e.collider);
    // Insertion sort: the order of the last placements is nearly right.
    for (std::size_t i = 1; i < _entries.size(); ++i) {
        if (!EntryLess(_entries[i], _entries[i - 1])) continue;
        const Entry moving = _entries[i];
        std::size_t j = i;
        for (; j > 0 && EntryLess(moving, _entries[j - 1]); --j)
            _entries[j] = _entries[j - 1];
        _entries[j] = moving;
    }
    UpdateReach();
    return true;
}

void BroadPhase::UpdateReach() {
    _reach.clear();
    float reach = -std::numeric_limits<float>::infinity();
    for (const Entry& e : _entries) {
        // Highest z values 5, 2, 9 give 5, 5, 9. The list never decreases, which is what lets
        // FirstReaching bisect it.
        reach = std::max(reach, e.maxZ);
        _reach.push_back(reach);
    }
}

std::size_t BroadPhase::UpperBound(float z) const {
    const auto it = std::upper_bound(_entries.begin(), _entries.end(), z,
                                     [](float value, const Entry& e) { return value < e.minZ; });
    // Entries whose lowest z equals z fall before this index, so extents that just touch still
    // meet.
    return static_cast<std::size_t>(it - _entries.begin());
}

std::size_t BroadPhase::FirstReaching(float z) const {
    // Entries after this one may still end below z, so ForEachInRange tests maxZ again.
    return static_cast<std::size_t>(std::lower_bound(_reach.begin(), _reach.end(), z) - _reach.begin());
}

} // namespace Engine
