/*
 * Flattens the daily menu's lists into semicolon-joined strings and sends one event per report
 * through Send. All three reports build their lists with Append, which keeps positions intact, so
 * entries of "Progress" and "Items" can be paired by index. A report with nothing to describe
 * returns early and sends no event.
 */
#include "analytics/DailyMenuAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::Analytics {

DailyMenuAnalytics::DailyMenuAnalytics() : RecordingAnalyticsLogger("DailyMenuAnalytics") {}

namespace {

// Joined with ";"; an empty item keeps its place.
void Append(std::string& list, bool first, const std::string& item) {
    // The flag decides, not whether the list is still empty: an empty first item followed by "a"
    // must give ";a", or the second item would move into first place.
    if (!first) list += ';';
    list += item;
}

} // namespace

void DailyMenuAnalytics::LogDailyGoalsReport(const std::vector<std::string>& completedGoals,
                                             const std::vector<std::string>& incompleteGoals) {
    if (completedGoals.empty() && incompleteGoals.empty()) return;
    auto joined = [](const std::vector<std::string>& ids) {
        std::string list;
        for (std::size_t i = 0; i < ids.size(); ++i)
            Append(list, i == 0, ids[i]);
        // Decided by the number of ids, not by the joined text: a single empty id yields an empty
        // string, not "n/a".
        return ids.empty() ? std::string(NoGoals) : list;
    };
    Send("DailyGoalsReport", AnalyticsParameters{{"CompletedIDs", joined(completedGoals)},
                                                 {"IncompleteIDs", joined(incompleteGoals)},
                                                 {"CompletedCount", std::to_string(completedGoals.size())}});
}

void DailyMenuAnalytics::LogDroneDeliveryReport(const std::vector<bool>& openedDeliveries,
                                                const std::vector<std::optional<std::string>>& currentLoot,
                                                int hammersLeft) {
    if (openedDeliveries.empty() || currentLoot.empty()) return;
    std::string gifts;
    // Tracks the first opened crate, which need not be crate 0. Testing the index instead would
    // start the text with ";" whenever crate 0 is unopened.
    bool firstGift = true;
    int unopened = 0;
    // A crate counts only where both lists hold it.
    const std::size_t crates = std::min(openedDeliveries.size(), currentLoot.size());
    // With opened, unopened, opened and loot "a", none, none, the gifts become "a;EmptyReward" and
    // one box counts as unopened.
    for (std::size_t i = 0; i < crates; ++i) {
        if (!openedDeliveries[i]) {
            ++unopened;
            continue;
        }
        Append(gifts, firstGift, currentLoot[i] ? *currentLoot[i] : std::string(EmptyReward));
        firstGift = false;
    }
    Send("DroneDeliveryReport", AnalyticsParameters{{"GiftsObtained", gifts},
                                                    {"HammersLeft", std::to_string(hammersLeft)},
                                                    {"UnopenedBoxCount", std::to_string(unopened)}});
}

void DailyMenuAnalytics::LogDailyGiftClaimed(int dayIndex, const std::vector<DailyGiftDay>& dailyGiftData,
                                             int currentDayIndex, bool usedAd) {
    if (dailyGiftData.empty()) return;
    std::string progress;
    std::string items;
    for (std::size_t day = 0; day < dailyGiftData.size(); ++day) {
        const DailyGiftDay& gift = dailyGiftData[day];
        // The future test comes first, so a later day's claimed flag is ignored. With three days,
        // today at index 1 and only day 0 claimed, the text is "1;0;-1".
        Append(progress, day == 0, static_cast<int>(day) > currentDayIndex ? "-1" : (gift.claimed ? "1" : "0"));
        Append(items, day == 0, gift.item);
    }
    Send("DailyGiftClaimed", AnalyticsParameters{{"GiftNumber", std::to_string(dayIndex + 1)},
                                                 {"UsedAd", usedAd ? "True" : "False"},
                                                 {"Progress", progress},
                                                 {"Items", items}});
}

void DailyMenuAnalytics::Reflect(Engine::TypeBuilder<DailyMenuAnalytics>& t) {
    t.Name("DailyMenuAnalytics").Implements<IDailyMenuAnalytics>();
}

} // namespace Vellgate::Analytics
