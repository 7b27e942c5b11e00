#pragma once
// Draws one item of a list by weight, each weight first passed through the
// weight-adjustment service for the selector's domains (unadjusted without
// a service). Items missing from the list given are skipped. The draw is
// WeightedRandom's: none for an empty list, else a number in [0, sum)
// taken off item by item in list order. An adjusted weight below 0, NaN or
// infinite (remote adjustments are outside data) counts 0, so the draw
// stays well defined.

#include "core/util/WeightedRandom.h"
#include "economy/records/IWeightAdjustmentService.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Interactables {

template <class T>
class WeightedItemSelector {
public:
    WeightedItemSelector(const std::vector<T*>& items, Economy::IWeightAdjustmentService* weightAdjustment,
                         std::vector<std::string> domains)
        : _weightAdjustment(weightAdjustment), _domains(std::move(domains)) {
        for (T* item : items)
            if (item) _entries.push_back(Entry{item, item->weight()});
    }

    T* GetRandomItem() {
        for (Entry& entry : _entries) {
            const float adjusted =
                _weightAdjustment ? _weightAdjustment->AdjustWeight(_domains, entry.item->name(), entry.item->weight())
                                  : entry.item->weight();
            entry.adjustedWeight = std::isfinite(adjusted) && adjusted > 0.0f ? adjusted : 0.0f;
        }
        return Core::Util::WeightedRandom::GetRandomItem(_entries).item;
    }

private:
    struct Entry {
        T* item = nullptr;
        float adjustedWeight = 0.0f;
        float weight() const { return adjustedWeight; }
        bool operator==(const Entry& other) const { return item == other.item; }
    };

    Economy::IWeightAdjustmentService* _weightAdjustment;
    std::vector<std::string> _domains;
    std::vector<Entry> _entries;
};

} // namespace Vellgate::Interactables
