#pragma once
// A weighted random choice over a list of items, each weight passed through
// the weight-adjustment service for the selector's domains before every
// choice (unadjusted without a service), so a downloaded retuning applies
// to the next choice. Missing items of the list given are skipped. The
// draws are WeightedRandom's over the shared generator (HRandom): an item
// of adjusted weight 0 is never chosen. An adjusted weight below 0, NaN or
// infinite (remote adjustments are outside data) counts 0, so the draw
// stays well defined.
//
// GetRandomItem gives none when nothing can be chosen; GetRandomItems
// replaces result with between minCount and maxCount distinct items, in
// the order drawn (all of them, in list order, when the count drawn
// reaches their number). Neither allocates once the work list has grown.
//
// Fails: GetRandomItems throws ArgumentOutOfRangeError("minCount") for a
// negative minimum and ("maxCount") for a maximum below it.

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
    // The wrapped item with the weight the last adjustment gave it.
    class AdjustedWeightedItem {
    public:
        AdjustedWeightedItem() = default;
        explicit AdjustedWeightedItem(T* wrapped) : item(wrapped), _adjustedWeight(wrapped->weight()) {}
        const std::string& name() const { return item->name(); }
        float weight() const { return _adjustedWeight; }
        bool operator==(const AdjustedWeightedItem& other) const { return item == other.item; }

        T* item = nullptr;
        float _adjustedWeight = 0.0f;
    };

    WeightedItemSelector(const std::vector<T*>& items, Economy::IWeightAdjustmentService* weightAdjustment,
                         std::vector<std::string> domains)
        : _weightAdjustmentService(weightAdjustment), _domains(std::move(domains)) {
        for (T* item : items)
            if (item) _items.emplace_back(item);
        _selected.reserve(_items.size());
    }

    void AdjustWeights() {
        for (AdjustedWeightedItem& entry : _items) {
            const float adjusted =
                _weightAdjustmentService
                    ? _weightAdjustmentService->AdjustWeight(_domains, entry.item->name(), entry.item->weight())
                    : entry.item->weight();
            entry._adjustedWeight = std::isfinite(adjusted) && adjusted > 0.0f ? adjusted : 0.0f;
        }
    }

    T* GetRandomItem() {
        AdjustWeights();
        return Core::Util::WeightedRandom::GetRandomItem(_items).item;
    }

    void GetRandomItems(int minCount, int maxCount, std::vector<T*>& result) {
        // Checked before result is touched, as the draw itself checks.
        if (minCount < 0) throw Engine::ArgumentOutOfRangeError("minCount");
        if (maxCount < minCount) throw Engine::ArgumentOutOfRangeError("maxCount");
        result.clear();
        AdjustWeights();
        Core::Util::WeightedRandom::GetRandomItems(_items, _selected, minCount, maxCount);
        for (const AdjustedWeightedItem& entry : _selected)
            result.push_back(entry.item);
        _selected.clear();
    }

    const std::vector<AdjustedWeightedItem>& items() const { return _items; }

private:
    Economy::IWeightAdjustmentService* _weightAdjustmentService;
    std::vector<std::string> _domains;
    std::vector<AdjustedWeightedItem> _items;
    std::vector<AdjustedWeightedItem> _selected;
};

} // namespace Vellgate::Interactables
