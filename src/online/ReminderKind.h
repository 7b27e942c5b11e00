#pragma once
// The kinds of reminders: a member type of the remote configuration (the
// priority list) and the thread id of every reminder. Stored by name; a
// document may also give a defined number.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vellgate::Online {

enum class ReminderKind : std::int32_t {
    VaultReady = 0,
    MissionComplete = 1,
    ResearchComplete = 2,
    DailyGift = 3,
    CityJourney = 4,
    NewCityJourney = 5,
    Workshop = 6,
    CityReward = 7,
    DailySurprise = 8,
    Energy = 9,
    SeasonPassExpiring = 10,
    SeasonPassRewardAvailable = 11,
    BonusXpWeekend = 12,
    Event = 13,
    SeasonPassNewSeason = 14,
};

// The kind's name: the thread id of its reminders.
inline const char* ReminderKindName(ReminderKind kind) {
    static constexpr std::array<const char*, 15> names{
        "VaultReady",     "MissionComplete", "ResearchComplete",   "DailyGift",
        "CityJourney",    "NewCityJourney",  "Workshop",           "CityReward",
        "DailySurprise",  "Energy",          "SeasonPassExpiring", "SeasonPassRewardAvailable",
        "BonusXpWeekend", "Event",           "SeasonPassNewSeason"};
    const auto index = static_cast<std::size_t>(kind);
    return index < names.size() ? names[index] : "";
}

// The kind of that exact name; none for any other text.
inline std::optional<ReminderKind> ParseReminderKind(std::string_view name) {
    for (std::int32_t i = 0; i <= static_cast<std::int32_t>(ReminderKind::SeasonPassNewSeason); ++i)
        if (name == ReminderKindName(static_cast<ReminderKind>(i))) return static_cast<ReminderKind>(i);
    return std::nullopt;
}

template <class Builder>
void ReflectReminderKind(Builder& t) {
    t.Name("ReminderKind")
        .Value("VaultReady", ReminderKind::VaultReady)
        .Value("MissionComplete", ReminderKind::MissionComplete)
        .Value("ResearchComplete", ReminderKind::ResearchComplete)
        .Value("DailyGift", ReminderKind::DailyGift)
        .Value("CityJourney", ReminderKind::CityJourney)
        .Value("NewCityJourney", ReminderKind::NewCityJourney)
        .Value("Workshop", ReminderKind::Workshop)
        .Value("CityReward", ReminderKind::CityReward)
        .Value("DailySurprise", ReminderKind::DailySurprise)
        .Value("Energy", ReminderKind::Energy)
        .Value("SeasonPassExpiring", ReminderKind::SeasonPassExpiring)
        .Value("SeasonPassRewardAvailable", ReminderKind::SeasonPassRewardAvailable)
        .Value("BonusXpWeekend", ReminderKind::BonusXpWeekend)
        .Value("Event", ReminderKind::Event)
        .Value("SeasonPassNewSeason", ReminderKind::SeasonPassNewSeason);
}

} // namespace Vellgate::Online
