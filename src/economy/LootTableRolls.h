#pragma once
// The weighted walk both loot tables roll with: of the candidates, those
// included in rolls share the picks by weight, with replacement. A pass
// draws r in [0, total) and takes the first entry whose running sum (in
// single precision) is above r; when rounding leaves r at or above the last
// sum while the total is above 0, the pass takes the last candidate with a
// positive weight instead of picking nothing.

#include "core/util/HRandom.h"

#include <vector>

namespace Vellgate::Economy {

class LootTableRolls {
public:
    // pick(entry) is called once per pass with the chosen entry.
    template <class Entry, class Pick>
    static void Roll(const std::vector<const Entry*>& candidates, int rollCount, Pick&& pick) {
        std::vector<const Entry*> included;
        float total = 0.0f;
        for (const Entry* entry : candidates) {
            if (!entry->includeInRoll()) continue;
            included.push_back(entry);
            total += entry->weight();
        }
        if (!(total > 0.0f)) return;
        for (int pass = 0; pass < rollCount; ++pass) {
            const float r = static_cast<float>(static_cast<double>(total) * Core::Util::HRandom::NextDouble());
            const Entry* chosen = nullptr;
            float sum = 0.0f;
            for (const Entry* entry : included) {
                sum += entry->weight();
                if (sum > r) {
                    chosen = entry;
                    break;
                }
            }
            if (!chosen)
                for (auto it = included.rbegin(); it != included.rend() && !chosen; ++it)
                    if ((*it)->weight() > 0.0f) chosen = *it;
            if (chosen) pick(*chosen);
        }
    }
};

} // namespace Vellgate::Economy
