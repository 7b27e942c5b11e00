#pragma once
// Chooses among several schedules of one feature: the schedule whose
// current-or-next period starts earliest, with that period. A running
// period therefore beats a future one, and of two running periods the one
// that began earlier wins even if it ends sooner; on equal starts the
// schedule listed first wins. Schedules without a period are skipped; none
// when no schedule has one.
//
// Generic over the element type so that a caller gets its own element back:
// a range of schedule values (Schedule or a record derived from an
// ISchedule) returns a copy of the winner; a range of pointers (raw or
// shared) returns the pointer, and null pointers are skipped. Never throws.

#include "core/util/TimePeriod.h"
#include "engine/base/DateTime.h"
#include "liveops/events/ISchedule.h"

#include <concepts>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

namespace Vellgate::LiveOps::Events {

class ScheduleUtility {
public:
    template <std::ranges::input_range Range>
    static std::optional<std::pair<std::ranges::range_value_t<Range>, Core::Util::TimePeriod>>
    GetCurrentOrNextPeriod(const Range& schedules, Engine::DateTime now) {
        using Element = std::ranges::range_value_t<Range>;
        std::optional<std::pair<Element, Core::Util::TimePeriod>> best;
        for (const auto& element : schedules) {
            const ISchedule* schedule = AsSchedule(element);
            if (schedule == nullptr) continue;
            std::optional<Core::Util::TimePeriod> period = schedule->GetCurrentOrNextPeriod(now);
            if (!period) continue;
            if (!best || period->start() < best->second.start()) best.emplace(element, *period);
        }
        return best;
    }

private:
    static const ISchedule* AsSchedule(const ISchedule& schedule) { return &schedule; }

    template <class P>
    requires(!std::derived_from<P, ISchedule>) && requires(const P& p) {
        { &*p } -> std::convertible_to<const ISchedule*>;
        static_cast<bool>(p);
    }
    static const ISchedule* AsSchedule(const P& pointer) {
        return pointer ? static_cast<const ISchedule*>(&*pointer) : nullptr;
    }
};

} // namespace Vellgate::LiveOps::Events
