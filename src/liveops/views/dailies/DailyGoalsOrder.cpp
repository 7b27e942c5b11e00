/*
 * Decides which goals are visible and in what order, working only on the entries passed in. Both
 * results refer to positions in that input: Shown gives a flag per entry, and Sorted gives entry
 * indices that still include the hidden ones.
 */
#include "liveops/views/dailies/DailyGoalsOrder.h"

#include <algorithm>
#include <map>

namespace Vellgate::LiveOps::Views::Dailies {

using State = Economy::DailyGoalsObjective::State;

// Of a group's in-progress entries, only the one with the smallest maximum stays visible, and a
// tie keeps the earlier. Maxima 10, 5, 5 in one group give false, true, false.
std::vector<bool> DailyGoalsOrder::Shown(const std::vector<Entry>& entries) {
    std::vector<bool> shown(entries.size(), false);
    // The kept in-progress entry of each group so far.
    std::map<const Economy::DailyGoalsObjectiveGroup*, std::size_t> kept;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.state == State::Locked) continue;
        if (e.state != State::InProgress || !e.group) {
            shown[i] = true;
            continue;
        }
        auto it = kept.find(e.group);
        if (it == kept.end()) {
            kept.emplace(e.group, i);
            shown[i] = true;
        } else if (e.progressMax < entries[it->second].progressMax) {
            shown[it->second] = false;
            shown[i] = true;
            it->second = i;
        }
    }
    return shown;
}

// Example: 0 in progress 1/4, 1 completed, 2 claimable, 3 in progress 3/4, 4 claimable, 5 locked
// gives 4, 2, 3, 0, 5, 1. Later claimable entries come before earlier ones.
std::vector<int> DailyGoalsOrder::Sorted(const std::vector<Entry>& entries) {
    // A claimable cell moves to the front, a completed one to the back; the
    // in-progress ones are then put after the claimable ones by fraction.
    std::vector<int> order;
    for (std::size_t i = 0; i < entries.size(); ++i)
        order.push_back(static_cast<int>(i));
    std::vector<int> inProgress;
    int claimable = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = static_cast<int>(i);
        const auto at = std::find(order.begin(), order.end(), index);
        switch (entries[i].state) {
        case State::Claimable:
            order.erase(at);
            order.insert(order.begin(), index);
            ++claimable;
            break;
        case State::Completed:
            order.erase(at);
            order.push_back(index);
            break;
        case State::InProgress:
            inProgress.push_back(index);
            break;
        case State::Locked:
            break;
        }
    }
    const auto fraction = [&entries](int i) {
        const Entry& e = entries[static_cast<std::size_t>(i)];
        // A zero maximum counts as no progress. The fraction is not clamped, so 7/5 sorts ahead of
        // 5/5.
        return e.progressMax == 0 ? 0.0 : static_cast<double>(e.progressCurrent) / static_cast<double>(e.progressMax);
    };
    // Stable, so equal fractions keep their input order.
    std::stable_sort(inProgress.begin(), inProgress.end(), [&](int a, int b) { return fraction(a) > fraction(b); });
    for (std::size_t k = 0; k < inProgress.size(); ++k) {
        const int index = inProgress[k];
        order.erase(std::find(order.begin(), order.end(), index));
        order.insert(order.begin() + std::min<std::ptrdiff_t>(claimable + static_cast<std::ptrdiff_t>(k),
                                                              static_cast<std::ptrdiff_t>(order.size())),
                     index);
    }
    return order;
}

} // namespace Vellgate::LiveOps::Views::Dailies
