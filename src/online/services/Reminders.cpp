/*
 * Turns the current state of the game's services into local notifications and hands them to the
 * notification platform. A loss of focus runs ScheduleReminders: BuildReminders collects
 * candidates through the Add methods, RemindersToSchedule thins them, and those still in the
 * future go to the platform. A gain of focus runs CancelReminders. The Add methods change no
 * member; they read the services and online settings and append to one vector, whose order matters
 * because the thinning compares a candidate with those kept before it. Focus changes have no
 * effect until Init or the two setters have subscribed to them.
 */
#include "online/services/Reminders.h"

#include "core/app/ApplicationState.h"
#include "core/logging/Log.h"
#include "core/streams/TimeUtility.h"
#include "economy/IEnergyService.h"
#include "engine/base/Errors.h"
#include "engine/platform/IClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/ResearchRoom.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "hideout/upgrades/IVault.h"
#include "hideout/upgrades/IVaultService.h"
#include "liveops/events/ChangeableEventHubSaveData.h"
#include "liveops/events/IBonusEvent.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IEventHub.h"
#include "liveops/progression/IDailyGiftSystem.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/DailySurpriseReward.h"
#include "liveops/services/progression/SeasonParameters.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "online/IAgeGate.h"
#include "online/IGameNotificationsPlatform.h"
#include "online/IOnlineSettings.h"
#include "online/NotificationChannelId.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vellgate::Online {

using Core::Streams::TimeUtility;
using Engine::DateTime;
using Engine::TimeSpan;

const std::shared_ptr<Core::Logging::Log> Reminders::_log = Core::Logging::Log::Create("Reminders");

namespace {

// Checks a service while its member is being initialised, so a null pointer throws before later
// members or the constructor body are reached. If several services are absent, the error names the
// first in member order.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> service, const char* name) {
    if (!service) throw Engine::ArgumentNullError(name);
    return service;
}

} // namespace

Reminders::Reminders(std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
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
                     std::shared_ptr<LiveOps::Events::IEventHub> eventHub, std::shared_ptr<Engine::IClock> deviceClock)
    : _saveGame(Required(std::move(saveGame), "saveGame")),
      _notifications(Required(std::move(notifications), "notifications")),
      _onlineSettings(Required(std::move(onlineSettings), "onlineSettings")),
      _vaultService(Required(std::move(vaultService), "vaultService")),
      _missionService(Required(std::move(missionService), "missionService")),
      _researchRoom(Required(std::move(researchRoom), "researchRoom")),
      _dailyGiftSystem(Required(std::move(dailyGiftSystem), "dailyGiftSystem")),
      _strings(Required(std::move(strings), "strings")), _ageGate(Required(std::move(ageGate), "ageGate")),
      _dailySurprise(Required(std::move(dailySurprise), "dailySurprise")),
      _energyService(Required(std::move(energyService), "energyService")),
      _seasonPassService(Required(std::move(seasonPassService), "seasonPassService")),
      _eventHub(Required(std::move(eventHub), "eventHub")),
      _deviceClock(Required(std::move(deviceClock), "deviceClock")) {}

Reminders::~Reminders() = default;

// Both switches start out false, so the setter calls below see a change and subscribe. Nothing is
// scheduled here; the first pass comes with the next loss of focus.
void Reminders::Init() {
    if (_initialized) return;
    _initialized = true;
    // Unconditional, because _remindersAreScheduled starts false in a new object and cannot tell
    // whether notifications from an earlier run are still pending.
    CancelReminders();
    setScheduleRemindersOnMinimize(true);
    setCancelRemindersOnRestore(true);
}

// The early return keeps a repeated true from subscribing again. Switching off concerns later
// focus losses only: reminders already handed to the platform stay until CancelReminders runs.
void Reminders::setScheduleRemindersOnMinimize(bool value) {
    if (value == _scheduleRemindersOnMinimize) return;
    _scheduleRemindersOnMinimize = value;
    // The handler captures this, so the subscription is held in a member and does not outlive the
    // object.
    if (value) _focusLost = Core::App::ApplicationState::unfocused().Subscribe([this] { ScheduleReminders(); });
    else _focusLost = {};
}

// Independent of the scheduling switch. With this one off and the other on, an old batch is still
// replaced rather than doubled, because ScheduleReminders cancels a scheduled batch before making
// the next.
void Reminders::setCancelRemindersOnRestore(bool value) {
    if (value == _cancelRemindersOnRestore) return;
    _cancelRemindersOnRestore = value;
    if (value) _focusGained = Core::App::ApplicationState::focused().Subscribe([this] { CancelReminders(); });
    else _focusGained = {};
}

// Neither platform call takes a kind or an id, so the withdrawal is not limited to the reminders
// built by this class.
void Reminders::CancelReminders() {
    _notifications->CancelAllScheduledNotifications();
    _notifications->DismissAllDisplayedNotifications();
    _remindersAreScheduled = false;
}

void Reminders::ScheduleReminders() {
    // Returns ahead of the cancel below, so a batch scheduled earlier is left as it is.
    if (!_ageGate->ageGateComplete()) return;
    // Two passes can follow each other without a cancel between them, for instance when cancelling
    // on restore is off. Without this step the second pass would add the same reminders again.
    if (_remindersAreScheduled) CancelReminders();
    // One reading serves the whole pass, so the times built from it and the check against it below
    // agree.
    const DateTime now = _deviceClock->localNow();
    for (Reminder& reminder : RemindersToSchedule(BuildReminders(now))) {
        // The Add methods may produce times that have already passed, such as an event that
        // started yesterday with a delay of two hours. Those end here, as does a delivery time
        // exactly equal to now.
        if (!reminder.notification.deliveryTime || !(*reminder.notification.deliveryTime > now)) continue;
        // One refused reminder (designer data without a text) must not cost
        // the player every reminder after it.
        try {
            _notifications->ScheduleNotification(&reminder.notification);
        } catch (const Engine::ArgumentError& e) {
            _log->Error(
                fmt::format("The {0} reminder was not scheduled: {1}", ReminderKindName(reminder.kind), e.what()));
        }
    }
    // Set even when no reminder got through: it records that a pass was completed, not that
    // something is pending.
    _remindersAreScheduled = true;
}

// Null when the online data has no notification section. The pointer refers into that data, so
// callers fetch it anew instead of storing it. Without the section, daily gift, expiring season,
// unclaimed reward and event reminders are not built; the others are, with their times unshifted.
const NotificationSettings* Reminders::settings() const {
    const auto& section = _onlineSettings->data().notificationSettings;
    return section ? &*section : nullptr;
}

DateTime Reminders::ShiftOutOfQuietTime(DateTime t) const {
    const NotificationSettings* s = settings();
    if (!s) return t;
    // The end of the quiet time is the lower bound and its start the upper one, because the
    // allowed part of the day runs from the morning end to the evening start. Swapping the two
    // would describe the night instead.
    return TimeUtility::ClampTimeOfDay(t, s->quietTimeOfDayEnd, s->quietTimeOfDayStart);
}

std::optional<std::string> Reminders::Text(const std::string& key) const {
    return _strings->Get(std::string_view(key));
}

// Common construction for the Add methods. An absent title or body is passed through as it is; the
// platform decides about it in ScheduleReminders.
Reminders::Reminder Reminders::Make(ReminderKind kind, std::optional<DateTime> time, std::optional<std::string> title,
                                    std::optional<std::string> body, bool badge, bool threadSummary,
                                    const char* channel) const {
    Reminder r{kind, {}};
    r.notification.title = std::move(title);
    r.notification.body = std::move(body);
    r.notification.smallIcon = DefaultIcon;
    r.notification.group = channel;
    // RemindersRedirect parses this name back into a ReminderKind to choose what to open, so the
    // thread id has to stay the plain kind name.
    r.notification.threadId = ReminderKindName(kind);
    r.notification.deliveryTime = time;
    if (badge) r.notification.badgeNumber = 1;
    r.notification.threadSummary = threadSummary;
    return r;
}

// The order of the calls decides ties: when two close reminders have equal priority, the one added
// first is kept.
std::vector<Reminders::Reminder> Reminders::BuildReminders(DateTime now) const {
    std::vector<Reminder> out;
    AddDailyGift(out, now);
    AddVault(out, now);
    AddMissions(out, now);
    AddResearch(out, now);
    AddDailySurprise(out);
    AddEnergy(out);
    AddSeasonExpiring(out, now);
    AddSeasonRewards(out, now);
    AddNewSeason(out, now);
    AddEvents(out, now);
    return out;
}

void Reminders::AddDailyGift(std::vector<Reminder>& out, DateTime now) const {
    const NotificationSettings* s = settings();
    if (!s || !s->dailyGiftTimeOfDay || s->dailyGiftReminders <= 0 || !_dailyGiftSystem->isUnlocked()) return;
    // Combines the day of the next payout with the configured time of day. If that day is already
    // past, the next line moves it forward by whole days to today and keeps the time.
    DateTime first = TimeUtility::WithTimeOfDay(_dailyGiftSystem->nextPayout(), *s->dailyGiftTimeOfDay);
    if (first.date() < now.date()) first += now.date() - first.date();
    const DateTime earliest = now + TimeSpan::FromMinutes(10);
    for (int i = 0; i < s->dailyGiftReminders; ++i) {
        // No daily gift reminder comes sooner than ten minutes from now. With a time of 10:00,
        // three reminders and a payout due today, leaving at 14:00 gives 14:10 today, then 10:00
        // on each of the next two days. These times are not passed through ShiftOutOfQuietTime.
        const DateTime t = std::max(first.AddDays(i), earliest);
        out.push_back(Make(ReminderKind::DailyGift, t, Text(Localization::StringID::ReminderTitleDailyGift),
                           Text(Localization::StringID::ReminderDailyGift), true, false,
                           NotificationChannelId::ReminderChannelId));
    }
}

void Reminders::AddVault(std::vector<Reminder>& out, DateTime now) const {
    const Hideout::Upgrades::IVault* vault = _vaultService->CurrentActiveVault();
    // A vault with no time left gets no reminder, since there is nothing left to wait for.
    if (!vault || !(vault->timeRemaining() > TimeSpan())) return;
    out.push_back(Make(ReminderKind::VaultReady, ShiftOutOfQuietTime(now + vault->timeRemaining()),
                       Text(Localization::StringID::ReminderTitleVaultIsReady),
                       Text(Localization::StringID::ReminderVaultIsReady), true, false,
                       NotificationChannelId::ReminderChannelId));
}

// Adds one reminder for each started mission that still has time left. They share a kind and so a
// priority, which means that missions ending within the proximity limit of each other do not
// displace one another: the first in the list keeps its place and the later one is dropped.
void Reminders::AddMissions(std::vector<Reminder>& out, DateTime now) const {
    for (const auto& mission : _missionService->currentMissions()) {
        if (!mission || !mission->hasBeenStarted()) continue;
        const TimeSpan left = mission->timeRemaining();
        if (!(left > TimeSpan())) continue;
        out.push_back(Make(ReminderKind::MissionComplete, ShiftOutOfQuietTime(now + left),
                           Text(Localization::StringID::ReminderTitleMissionComplete),
                           Text(Localization::StringID::ReminderMissionComplete), true, false,
                           NotificationChannelId::ReminderChannelId));
    }
}

void Reminders::AddResearch(std::vector<Reminder>& out, DateTime now) const {
    const Hideout::ResearchRoom::AssignmentInfo* research = _researchRoom->GetActiveResearch();
    if (!research) return;
    const TimeSpan left = research->timeLeft();
    if (!(left > TimeSpan())) return;
    out.push_back(Make(ReminderKind::ResearchComplete, ShiftOutOfQuietTime(now + left),
                       Text(Localization::StringID::ReminderTitleResearchComplete),
                       Text(Localization::StringID::ReminderResearchComplete), true, false,
                       NotificationChannelId::ReminderChannelId));
}

// One reminder at the end time and one at noon on each of the three following days. An end on
// Monday at 20:00 gives Monday 20:00, then Tuesday, Wednesday and Thursday at 12:00. All four
// carry the texts of the same next reward.
void Reminders::AddDailySurprise(std::vector<Reminder>& out) const {
    if (!_dailySurprise->isActive()) return;
    const LiveOps::Progression::DailySurpriseReward* reward = _dailySurprise->GetNextReward();
    if (!reward) return;
    const DateTime end = _dailySurprise->endTime();
    std::vector<DateTime> times{end};
    for (int day = 1; day <= 3; ++day)
        times.push_back(TimeUtility::WithTimeOfDay(end.AddDays(day), TimeSpan::FromHours(12)));
    for (DateTime t : times)
        out.push_back(Make(ReminderKind::DailySurprise, ShiftOutOfQuietTime(t), Text(reward->notificationHeaderKey),
                           Text(reward->notificationTextKey), false, true, NotificationChannelId::ReminderChannelId));
}

void Reminders::AddEnergy(std::vector<Reminder>& out) const {
    // With energy already at its maximum there is no refill to announce.
    if (!_energyService->enabled() || !(_energyService->energyAmount() < _energyService->maxEnergyAmount())) return;
    out.push_back(Make(ReminderKind::Energy, ShiftOutOfQuietTime(_energyService->GetFullEnergyEndTime()),
                       Text(Localization::StringID::FullEnergyReminderTitle),
                       Text(Localization::StringID::FullEnergyReminderDescription), false, true,
                       NotificationChannelId::ReminderChannelId));
}

void Reminders::AddSeasonExpiring(std::vector<Reminder>& out, DateTime now) const {
    const NotificationSettings* s = settings();
    if (!s || !s->seasonEndsSoonTime || !_seasonPassService->isUnlocked()) return;
    const auto info = _seasonPassService->GetCurrentSeasonInfo();
    if (!info) return;
    const TimeSpan remaining = info->remainingTime();
    // The reminder falls the configured lead time before the season's end. With five days
    // remaining and a lead of two, it is set three days from now; with two days or less remaining,
    // that moment has come or gone and none is added.
    if (!(remaining > *s->seasonEndsSoonTime)) return;
    const LiveOps::Progression::SeasonPassStrings strings =
        info->parameters() ? info->parameters()->strings() : LiveOps::Progression::SeasonPassStrings{};
    out.push_back(Make(
        ReminderKind::SeasonPassExpiring, ShiftOutOfQuietTime(now + (remaining - *s->seasonEndsSoonTime)),
        Text(strings.seasonExpiringNotificationHeaderKey.key()), Text(strings.seasonExpiringNotificationTextKey.key()),
        true, false, NotificationChannelId::ReminderChannelId));
}

// The delay counts from the moment of the pass, not from when the reward was earned, so each new
// pass starts the wait again.
void Reminders::AddSeasonRewards(std::vector<Reminder>& out, DateTime now) const {
    const NotificationSettings* s = settings();
    if (!s || !s->seasonRewardUnclaimedReminderTime || !_seasonPassService->isUnlocked() ||
        !_seasonPassService->hasAccumulatedRewards())
        return;
    out.push_back(Make(ReminderKind::SeasonPassRewardAvailable,
                       ShiftOutOfQuietTime(now + *s->seasonRewardUnclaimedReminderTime),
                       Text(Localization::StringID::ReminderSeasonRewardAvailableTitle),
                       Text(Localization::StringID::ReminderSeasonRewardAvailable), true, false,
                       NotificationChannelId::ReminderChannelId));
}

void Reminders::AddNewSeason(std::vector<Reminder>& out, DateTime now) const {
    if (!_seasonPassService->isUnlocked()) return;
    const auto [parameters, period] = _seasonPassService->GetNextSeasonParameters();
    if (!parameters || !period) return;
    // The season's UTC times on the device's clock.
    const DateTime utcNow = _deviceClock->utcNow();
    // Adds the distance between the UTC start and UTC now to local now, which avoids handling the
    // time zone directly. If it is 10:00 UTC and 13:00 on the device, a start at 12:00 UTC becomes
    // 15:00 local.
    const DateTime start = now + (period->start() - utcNow);
    const bool ends = period->end().has_value();
    const DateTime end = ends ? now + (*period->end() - utcNow) : DateTime::MaxValue;
    // Up to five reminders, two days apart, beginning at the season's start: 0, 2, 4, 6 and 8 days
    // after it. If the season ends five days after its start, the loop stops at day 6 and three
    // remain. The end is compared with the time before the quiet-time shift.
    for (int i = 0; i < 5; ++i) {
        const DateTime t = start + TimeSpan::FromHours(48.0 * i);
        if (ends && t > end) break;
        out.push_back(Make(ReminderKind::SeasonPassNewSeason, ShiftOutOfQuietTime(t),
                           Text(parameters->strings().newSeasonNotificationHeaderKey.key()),
                           Text(parameters->strings().newSeasonNotificationTextKey.key()), true, false,
                           NotificationChannelId::ReminderChannelId));
    }
}

// Bonus and challenge events share the start reminder and differ in the second one: ending soon
// for bonus events, new attempts for challenges. Event times come from the settings and are not
// passed through ShiftOutOfQuietTime, and they use the news channel.
void Reminders::AddEvents(std::vector<Reminder>& out, DateTime now) const {
    if (!_eventHub->isUnlocked()) return;
    const NotificationSettings* s = settings();
    if (!s) return;
    const std::optional<DateTime> lastShown = _saveGame->eventHubSave().hubLastShownTime();
    // A running period takes precedence over a coming one, so an event yet to begin can have its
    // reminders planned ahead.
    auto periodOf = [](const LiveOps::Events::IEvent& e) {
        auto period = e.GetActivePeriod();
        return period ? period : e.GetUpcomingPeriod();
    };
    auto add = [&](const LiveOps::Events::IEvent& e, DateTime t, const std::string& bodyKey) {
        out.push_back(Make(ReminderKind::Event, t, Text(e.titleKey()), Text(bodyKey), true, false,
                           NotificationChannelId::NewsChannelId));
    };
    auto started = [&](const LiveOps::Events::IEvent& e, const Core::Util::TimePeriod& period,
                       const std::optional<TimeSpan>& delay) {
        // A hub opened after the event began means the player has had the chance to see it, so the
        // start reminder is left out. An opening at the very moment of the start does not count as
        // later.
        if (delay && (!lastShown || *lastShown <= period.start()))
            add(e, period.start() + *delay, e.startedReminderKey());
    };
    for (const LiveOps::Events::IBonusEvent* e : _eventHub->GetAllEvents<LiveOps::Events::IBonusEvent>()) {
        const auto period = periodOf(*e);
        if (!period) continue;
        started(*e, *period, s->bonusEventStartedReminderDelay);
        if (!s->bonusEventEndsSoonReminderTimeLeft || !period->end()) continue;
        const DateTime end = *period->end();
        const bool running = period->start() < now && !(end < now);
        // Completed progress suppresses the ending reminder only while the event runs; for a
        // coming event the progress is not looked at.
        if (running && e->GetProgress() >= 1.0f) continue;
        const DateTime t = end - *s->bonusEventEndsSoonReminderTimeLeft;
        if (t < now) continue;
        // Compares with the start of the reminder's day. For a reminder due today at 18:00, a hub
        // shown today at 09:00 suppresses it, while one last shown yesterday does not.
        if (lastShown && *lastShown > t.date()) continue;
        add(*e, t, e->endsSoonReminderKey());
    }
    for (const LiveOps::Events::IChallengeEvent* e : _eventHub->GetAllEvents<LiveOps::Events::IChallengeEvent>()) {
        const auto period = periodOf(*e);
        if (!period) continue;
        started(*e, *period, s->challengeEventStartedReminderDelay);
        if (!s->challengeEventNewAttemptsReminderTimeOfDay) continue;
        const DateTime t = TimeUtility::WithTimeOfDay(now.AddDays(1), *s->challengeEventNewAttemptsReminderTimeOfDay);
        const bool begun = period->start() < now;
        const bool lastsUntil = !period->end() || !(*period->end() < t);
        // Adds a reminder for tomorrow only if the event has begun, lasts at least until that
        // time, and today's free attempts are used up. With attempts still open there is nothing
        // new to wait for.
        if (begun && lastsUntil && e->attemptsMadeToday() >= e->freeAttemptsAmount())
            add(*e, t, e->newAttemptsReminderKey());
    }
}

// A lower number means a higher priority. A kind missing from the list gets the list's size, which
// places it behind all listed kinds and level with other missing ones. Without settings the enum
// value serves as the number.
int Reminders::GetReminderPriority(ReminderKind kind) const {
    const NotificationSettings* s = settings();
    if (!s) return static_cast<int>(kind);
    const auto& list = s->reminderPriority;
    const auto at = std::find(list.begin(), list.end(), kind);
    return static_cast<int>(at - list.begin());
}

// Works in one pass over the candidates, so the outcome depends on their order: a dropped reminder
// is not reconsidered when the one that beat it is itself replaced later.
std::vector<Reminders::Reminder> Reminders::RemindersToSchedule(std::vector<Reminder> reminders) const {
    const NotificationSettings* s = settings();
    if (!s || !s->proximityLimit) return reminders;
    const TimeSpan limit = *s->proximityLimit;
    std::vector<Reminder> result;
    for (Reminder& r : reminders) {
        std::vector<std::size_t> rivals;
        for (std::size_t i = 0; i < result.size(); ++i) {
            const auto& a = result[i].notification.deliveryTime;
            const auto& b = r.notification.deliveryTime;
            if (!a || !b) continue;
            // Candidates are not sorted by time, so the gap is taken in whichever direction is
            // positive. The limit is exclusive: at 30 minutes, reminders at 10:00 and 10:30 both
            // stay, while 10:00 and 10:29 are rivals.
            const TimeSpan gap = *a > *b ? *a - *b : *b - *a;
            if (gap < limit) rivals.push_back(i);
        }
        if (rivals.empty()) {
            result.push_back(std::move(r));
            continue;
        }
        const int priority = GetReminderPriority(r.kind);
        // The newcomer must beat every rival, and a tie counts as a loss. At priority 2 against
        // rivals at 3 and 5 it replaces both; against 1 and 5 it is dropped and both stay.
        const bool wins = std::all_of(rivals.begin(), rivals.end(),
                                      [&](std::size_t i) { return priority < GetReminderPriority(result[i].kind); });
        if (!wins) continue;
        // The indices were collected in ascending order, so erasing from the back keeps the
        // remaining ones valid.
        for (auto it = rivals.rbegin(); it != rivals.rend(); ++it)
            result.erase(result.begin() + static_cast<std::ptrdiff_t>(*it));
        result.push_back(std::move(r));
    }
    return result;
}

// Init is the one method registered by name.
void Reminders::Reflect(Engine::TypeBuilder<Reminders>& t) { t.Name("Reminders").Method("Init", &Reminders::Init); }

} // namespace Vellgate::Online
