#pragma once
// Picks of items by weight. Lists hold items that implement IWeightedItem,
// or anything with a float weight(): plain pointers and shared pointers to
// such items, or the items themselves. "Already picked" and "ignored" are
// tested with the element's own ==, which for pointers means the same
// object; when one object stands twice in a list, picking it makes both
// count as picked.
//
// Each item owns the half-open slice (weights before it, that plus its own
// weight] of the total: a draw exactly on a boundary goes to the earlier
// item, a draw of exactly 0 to the first item of positive weight not
// ignored. An item of weight 0 or less, or one ignored, is never chosen:
// when rounding leaves part of the draw over, the fallback is the last item
// still eligible, and with none eligible there is no pick (-1; no item for
// GetRandomItem, fewer picks for GetRandomItems).
//
// GetRandomItems throws ArgumentOutOfRangeError("minCount") for a negative
// minimum and ("maxCount") for a maximum below it, before touching result.

#include "core/util/HRandom.h"
#include "engine/base/Errors.h"

#include <algorithm>
#include <climits>
#include <concepts>
#include <memory>
#include <type_traits>
#include <vector>

namespace Vellgate::Core::Util {

class WeightedRandom {
public:
    template <class E>
    static float GetSum(const std::vector<E>& items);

    // -1 for an empty list or one without an eligible item.
    template <class E>
    static int GetRandomIndex(const std::vector<E>& items, const std::type_identity_t<std::vector<E>>* ignore,
                              float sum);

    // A default element (null for pointers) for an empty list, without a
    // draw, and for a list without an item of positive weight.
    template <class E>
    static E GetRandomItem(const std::vector<E>& items);

    // Replaces result with between minCount and maxCount distinct picks, in
    // the order drawn; all items in list order when the count drawn reaches
    // the list's length.
    template <class E>
    static void GetRandomItems(const std::vector<E>& items, std::vector<E>& result, int minCount, int maxCount);

private:
    template <class E>
    static float WeightOf(const E& item) {
        if constexpr (requires {
                          { item->weight() } -> std::convertible_to<float>;
                      }) {
            return item->weight();
        } else {
            return item.weight();
        }
    }
};

template <class E>
float WeightedRandom::GetSum(const std::vector<E>& items) {
    float sum = 0.0f;
    for (const E& item : items) {
        sum += WeightOf(item);
    }
    return sum;
}

template <class E>
int WeightedRandom::GetRandomIndex(const std::vector<E>& items, const std::type_identity_t<std::vector<E>>* ignore,
                                   float sum) {
    float r = HRandom::Range(0.0f, sum);
    const int count = static_cast<int>(items.size());
    int fallback = -1;
    for (int i = 0; i < count; ++i) {
        const float weight = WeightOf(items[i]);
        if (!(weight > 0.0f) || (ignore && std::find(ignore->begin(), ignore->end(), items[i]) != ignore->end())) {
            continue;
        }
        fallback = i;
        if (i == count - 1) {
            break;
        }
        r -= weight;
        if (r <= 0.0f) {
            return i;
        }
    }
    return fallback;
}

template <class E>
E WeightedRandom::GetRandomItem(const std::vector<E>& items) {
    if (items.empty()) {
        return E{};
    }
    const int index = GetRandomIndex<E>(items, nullptr, GetSum(items));
    return index < 0 ? E{} : items[static_cast<std::size_t>(index)];
}

template <class E>
void WeightedRandom::GetRandomItems(const std::vector<E>& items, std::vector<E>& result, int minCount, int maxCount) {
    if (minCount < 0) {
        throw Engine::ArgumentOutOfRangeError("minCount");
    }
    if (maxCount < minCount) {
        throw Engine::ArgumentOutOfRangeError("maxCount");
    }
    result.clear();
    if (items.empty()) {
        return;
    }
    // maxCount + 1 would overflow at the top of the range.
    const int n = HRandom::Range(minCount, maxCount < INT_MAX ? maxCount + 1 : maxCount);
    if (n >= static_cast<int>(items.size())) {
        result.assign(items.begin(), items.end());
        return;
    }
    float sum = GetSum(items);
    for (int picked = 0; picked < n; ++picked) {
        const int drawn = GetRandomIndex(items, &result, sum);
        if (drawn < 0) {
            return;
        }
        const auto index = static_cast<std::size_t>(drawn);
        result.push_back(items[index]);
        sum -= WeightOf(items[index]);
    }
}

} // namespace Vellgate::Core::Util
