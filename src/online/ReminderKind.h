#pragma once
// The kinds of reminders: a member type of the remote configuration (the
// priority list) and the thread id of every reminder. Stored by name; a
// document may also give a defined number.

#include <cstdint>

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
