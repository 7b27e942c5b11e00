/*
 * Keeps original-to-copy pairs in a flat vector: Add every pair, Seal to sort them by original,
 * then look up by binary search.
 */
#include "engine/scene/CloneMap.h"

#include <algorithm>

namespace Engine {

void CloneMap::Add(const Object* original, Object* copy) { _pairs.emplace_back(original, copy); }

void CloneMap::Seal() {
    std::sort(_pairs.begin(), _pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

Object* CloneMap::MapObject(Object* original) const {
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), original,
                               [](const auto& p, const Object* o) { return p.first < o; });
    // The search may stop at a neighbour, hence the equality test.
    if (it != _pairs.end() && it->first == original) return it->second;
    return original;
}

} // namespace Engine
