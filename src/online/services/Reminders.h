#pragma once
// The reminders: local notifications that bring the player back to what
// became ready or is about to happen while they are away. After Init they
// are built and scheduled each time the application loses focus and all
// withdrawn each time it gains focus. Built in this order: daily gift,
// vault, missions, research, daily surprise, energy, season expiring,
// unclaimed season rewards, new season, events (bonus, then challenge);
// then thinned by the proximity limit and the priority list, and only
// those still ahead of now are scheduled. Times are the device clock's
// local time; most reminders are moved out of the night's quiet time.
//
// A pass does nothing while the age gate is incomplete. A reminder the
// platform refuses (an empty text key gives it no title or body) is logged
// with its kind and skipped; the pass goes on with the others.
//
// Fails: an absent service throws ArgumentNullError naming it.

#include "engine/base/DateTime.h"
#include "engine/base/Subscription.h"
#include "engine/base/TimeSpan.h"
#include "online/GameNotification.h"
#include "online/ReminderKind.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class IClock;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Economy {
class IEnergyService;
}
namespace Vellgate::Hideout {
class ResearchRoom;
}
namespace Vellgate::Hideout::Missions {
class MissionService;
}
namespace Vellgate::Hideout::Upgrades {
class IVaultService;
}
namespace Vellgate::LiveOps::Events {
class IEventHub;
}
namespace Vellgate::LiveOps::Progression {
class IDailyGiftSystem;
class IDailySurpriseService;
class ISeasonPassService;
} // namespace Vellgate::LiveOps::Progression
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Online {

class IAgeGate;
class IGameNotificationsPlatform;
struct NotificationSettings;
struct SettingsData;
template <class T>
class IOnlineSettings;

class Reminders final {
public:
    static constexpr const char* DefaultIcon = "notification_icon";

    struct Reminder {
        ReminderKind kind;
        GameNotification notification;
    };

    Reminders(std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
              std::shared_ptr<IGameNotificationsPlatform> notifications,
              std::shared_ptr<IOnlineSettings<SettingsData>> onlineSettings,
              std::shared_ptr<Hideout::Upgrades::IVaultService> vaultService,
              std::shared_ptr<Hideout::Missions::MissionService> missionService,
              std::shared_ptr<Hideout::ResearchRoom> researchRoom,
              std::shared_ptr<LiveOps::Progression::IDailyGiftSystem> dailyGiftSystem,
              std::shared_ptr<Localization::IStrings> strings, std::shared_ptr<IAgeGate> ageGate,
              std::shared_ptr<LiveOps::Progression::IDailySurpriseService> dailySurprise,
              std::shared_ptr<Economy::IEnergyService> energyService,
              std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPassService,
              std::shared_ptr<LiveOps::Events::IEventHub> eventHub, std::shared_ptr<Engine::IClock> deviceClock);
    ~Reminders();

    // First call only: withdraws what an earlier run left, then hooks the
    // focus events.
    void Init();
    bool initialized() const { return _initialized; }
    bool scheduleRemindersOnMinimize() const { return _scheduleRemindersOnMinimize; }
    void setScheduleRemindersOnMinimize(bool value);
    bool cancelRemindersOnRestore() const { return _cancelRemindersOnRestore; }
    void setCancelRemindersOnRestore(bool value);
    bool remindersAreScheduled() const { return _remindersAreScheduled; }

    void ScheduleReminders();
    void CancelReminders();

    // Every reminder the services call for at now, in build order.
    std::vector<Reminder> BuildReminders(Engine::DateTime now) const;
    // The proximity filter: a reminder near kept ones stays only when its
    // priority is higher than each of theirs, and then replaces them.
    std::vector<Reminder> RemindersToSchedule(std::vector<Reminder> reminders) const;
    int GetReminderPriority(ReminderKind kind) const;
    // t moved out of the quiet time of the settings.
    Engine::DateTime ShiftOutOfQuietTime(Engine::DateTime t) const;

    static void Reflect(Engine::TypeBuilder<Reminders>& t);

private:
    const NotificationSettings* settings() const;
    Reminder Make(ReminderKind kind, std::optional<Engine::DateTime> time, std::optional<std::string> title,
                  std::optional<std::string> body, bool badge, bool threadSummary, const char* channel) const;
    std::optional<std::string> Text(const std::string& key) const;
    void AddDailyGift(std::vector<Reminder>& out, Engine::DateTime now) const;
    void AddVault(std::vector<Reminder>& out, Engine::DateTime now) const;
    void AddMissions(std::vector<Reminder>& out, Engine::DateTime now) const;
    void AddResearch(std::vector<Reminder>& out, Engine::DateTime now) const;
    void AddDailySurprise(std::vector<Reminder>& out) const;
    void AddEnergy(std::vector<Reminder>& out) const;
    void AddSeasonExpiring(std::vector<Reminder>& out, Engine::DateTime now) const;
    void AddSeasonRewards(std::vector<Reminder>& out, Engine::DateTime now) const;
    void AddNewSeason(std::vector<Reminder>& out, Engine::DateTime now) const;
    void AddEvents(std::vector<Reminder>& out, Engine::DateTime now) const;

    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<IGameNotificationsPlatform> _notifications;
    std::shared_ptr<IOnlineSettings<SettingsData>> _onlineSettings;
    std::shared_ptr<Hideout::Upgrades::IVaultService> _vaultService;
    std::shared_ptr<Hideout::Missions::MissionService> _missionService;
    std::shared_ptr<Hideout::ResearchRoom> _researchRoom;
    std::shared_ptr<LiveOps::Progression::IDailyGiftSystem> _dailyGiftSystem;
    std::shared_ptr<Localization::IStrings> _strings;
    std::shared_ptr<IAgeGate> _ageGate;
    std::shared_ptr<LiveOps::Progression::IDailySurpriseService> _dailySurprise;
    std::shared_ptr<Economy::IEnergyService> _energyService;
    std::shared_ptr<LiveOps::Progression::ISeasonPassService> _seasonPassService;
    std::shared_ptr<LiveOps::Events::IEventHub> _eventHub;
    std::shared_ptr<Engine::IClock> _deviceClock;
    bool _initialized = false;
    bool _scheduleRemindersOnMinimize = false;
    bool _cancelRemindersOnRestore = false;
    bool _remindersAreScheduled = false;
    Engine::Subscription _focusLost;
    Engine::Subscription _focusGained;

    static const std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Online
