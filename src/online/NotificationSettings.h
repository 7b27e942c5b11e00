#pragma once
// Reminder timing of the remote configuration. Every time member is
// optional: an absent value turns off the rule that needs it. Times of day
// are spans since midnight. The default proximity limit of zero lets no
// two reminders compete; the remote configuration sets a real one.

#include "engine/base/TimeSpan.h"
#include "online/ReminderKind.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct NotificationSettings {
    std::optional<Engine::TimeSpan> proximityLimit = Engine::TimeSpan();
    std::optional<Engine::TimeSpan> quietTimeOfDayStart = Engine::TimeSpan::FromMinutes(30);
    std::optional<Engine::TimeSpan> quietTimeOfDayEnd = Engine::TimeSpan::FromMinutes(8 * 60 + 30);
    std::optional<Engine::TimeSpan> dailyGiftTimeOfDay = Engine::TimeSpan::FromHours(12);
    std::optional<Engine::TimeSpan> bonusEventStartedReminderDelay = Engine::TimeSpan::FromHours(14);
    std::optional<Engine::TimeSpan> bonusEventEndsSoonReminderTimeLeft = Engine::TimeSpan::FromHours(35);
    std::optional<Engine::TimeSpan> challengeEventStartedReminderDelay = Engine::TimeSpan::FromHours(10);
    std::optional<Engine::TimeSpan> challengeEventNewAttemptsReminderTimeOfDay = Engine::TimeSpan::FromHours(10);
    std::int32_t dailyGiftReminders = 1;
    // Highest priority first.
    std::vector<ReminderKind> reminderPriority{ReminderKind::SeasonPassNewSeason,
                                               ReminderKind::VaultReady,
                                               ReminderKind::MissionComplete,
                                               ReminderKind::ResearchComplete,
                                               ReminderKind::Energy,
                                               ReminderKind::Event,
                                               ReminderKind::DailyGift,
                                               ReminderKind::Workshop,
                                               ReminderKind::DailySurprise,
                                               ReminderKind::SeasonPassExpiring,
                                               ReminderKind::SeasonPassRewardAvailable};
    std::optional<Engine::TimeSpan> seasonEndsSoonTime = Engine::TimeSpan::FromHours(35);
    std::optional<Engine::TimeSpan> seasonRewardUnclaimedReminderTime = Engine::TimeSpan::FromMinutes(30);

    static void Reflect(Engine::TypeBuilder<NotificationSettings>& t);
};

} // namespace Vellgate::Online
