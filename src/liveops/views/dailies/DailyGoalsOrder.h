#pragma once
// Which goal cells the daily goals tab shows and in what order, over the
// cells' objectives in list order.
//
// Shown: a locked goal never; a claimable or completed one always; an
// in-progress goal without a group always; of the in-progress goals of one
// group only one, the one needing the least progress (progressMax), the
// first of the list on ties.
//
// Order: claimable goals first (the last one met first), then the
// in-progress goals by progress fraction (current / max), largest first,
// keeping the list order on ties, then the completed goals in list order;
// a locked cell keeps its place among what is left.

#include "economy/DailyGoalsObjective.h"

#include <vector>

namespace Vellgate::Economy {
class DailyGoalsObjectiveGroup;
}

namespace Vellgate::LiveOps::Views::Dailies {

struct DailyGoalsOrder {
    struct Entry {
        Economy::DailyGoalsObjective::State state = Economy::DailyGoalsObjective::State::InProgress;
        const Economy::DailyGoalsObjectiveGroup* group = nullptr;
        int progressCurrent = 0;
        int progressMax = 1;
    };

    // One flag per entry: whether its cell is shown.
    static std::vector<bool> Shown(const std::vector<Entry>& entries);
    // The entries' indices in the order of their cells.
    static std::vector<int> Sorted(const std::vector<Entry>& entries);
};

} // namespace Vellgate::LiveOps::Views::Dailies
