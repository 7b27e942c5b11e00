// The reminders on a fixed device clock (what is built, shifted out of the
// quiet time, thinned by proximity and scheduled through the phone
// platform over the local-notification stand-in) and the redirect of the
// reminder the game was opened from.

#include "online/services/Reminders.h"

#include "../../hideout/RoomStandIns.h"
#include "../../hideout/missions/MissionKit.h"
#include "AgeGateFixture.h"
#include "NoBonusXpWeekend.h"
#include "ServicesFixture.h"
#include "economy/IEnergyService.h"
#include "engine/platform/IClock.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "hideout/ResearchRoom.h"
#include "hideout/upgrades/IVault.h"
#include "hideout/upgrades/IVaultService.h"
#include "liveops/events/ChangeableEventHubSaveData.h"
#include "liveops/events/IBonusEvent.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "liveops/events/IEventHub.h"
#include "liveops/progression/IDailyGiftSystem.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/services/events/BonusEventReward.h"
#include "liveops/services/progression/DailySurpriseReward.h"
#include "liveops/services/progression/SeasonParameters.h"
#include "liveops/services/progression/SeasonPassService.h"
#include "online/AndroidNotificationsPlatform.h"
#include "online/IAgeGate.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "online/services/IAppRunState.h"
#include "online/services/RemindersRedirect.h"

#include <gtest/gtest.h>

namespace Vellgate::Online::Testing {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// Every date in the reminder tests lies in May 2030, so a test names just the day, hour and
// minute. The kind is Local because the expected delivery times are device times.
DateTime Local(int day, int hour, int minute = 0) {
    return DateTime(2030, 5, day, hour, minute, 0, DateTimeKind::Local);
}

// A clock that stands still until a test writes now, which makes the expected times exact rather
// than approximate.
class DeviceClock final : public Engine::IClock {
public:
    // Relabels the same reading as UTC instead of converting it, so device time and UTC show the
    // same hour here. 14:00 local is also 14:00 UTC, and a period given in UTC can be compared
    // with Local() values without an offset.
    DateTime utcNow() const override { return DateTime::SpecifyKind(now, DateTimeKind::Utc); }
    DateTime localNow() const override { return now; }
    TimeSpan uptime() const override { return TimeSpan::FromHours(1); }
    // Tests that leave this alone run at 14:00 on the 6th. Expected times such as "now plus one
    // hour is 15:00" depend on it, so changing the default shifts the results of several tests.
    DateTime now = Local(6, 14);
};

// Answers as an adult who has finished the age gate. The flow itself can't be started, so complete
// is the one thing a test can vary.
class Gate final : public IAgeGate {
public:
    bool StartAgeGateFlow(std::function<void()>) override { return false; }
    bool isUserAdult() const override { return true; }
    bool targetedAdsAllowed() const override { return true; }
    bool gamePersonalizationAllowed() const override { return true; }
    void SetUserAge(int) override {}
    int userAge() const override { return 30; }
    bool ageGateShown() const override { return false; }
    void SetUserConsent(bool, bool, std::optional<ConsentEventPayload>) override {}
    bool ageGateComplete() const override { return complete; }
    int restrictionAge() const override { return 13; }
    void DelayedLogging() override {}
    std::string appTrackingTransparencyStatus() const override { return "NOT_DETERMINED"; }
    bool appTrackingTransparencyAllowTargetedAds() const override { return true; }
    // True by default so that the gate doesn't hold back the reminder or redirect tests. One test
    // clears it to show that scheduling stops there.
    bool complete = true;
};

// A vault whose opening time is given as a remaining span, not as a date. The reminder's delivery
// time therefore comes from adding remaining to the clock's now.
class Vault final : public Hideout::Upgrades::IVault {
public:
    Hideout::Upgrades::VaultType type() const override { return Hideout::Upgrades::VaultType::Tier1; }
    TimeSpan timeRemaining() const override { return remaining; }
    double packetsLeftToOpen() const override { return 0; }
    TimeSpan remaining;
};

class Vaults final : public Hideout::Upgrades::IVaultService {
public:
    void AddVault(Hideout::Upgrades::VaultType, std::string_view) override {}
    Engine::EventView<> onActivatedVault() override { return _e.view(); }
    Engine::EventView<> onOpenedVault() override { return _e.view(); }
    Hideout::Upgrades::IVault* CurrentActiveVault() const override { return active; }
    // Null stands for "no vault is being opened" and is the default, so tests that don't set it
    // get no vault reminder. The pointer is borrowed: the vault belongs to the test fixture.
    Hideout::Upgrades::IVault* active = nullptr;

private:
    Engine::Event<> _e;
};

// Locked by default, which keeps gift reminders out of tests that aren't about them. A test has to
// set both unlocked and payout to get one.
class DailyGift final : public LiveOps::Progression::IDailyGiftSystem {
public:
    bool isUnlocked() const override { return unlocked; }
    bool isDailyGiftAvailable() const override { return false; }
    bool firstDailyGiftCollected() const override { return false; }
    bool isTodayDailyGiftAvailable() const override { return false; }
    bool todayDailyGiftSeen() const override { return false; }
    Engine::EventView<> onCurrentDayClaimed() override { return _e.view(); }
    DateTime nextPayout() const override { return payout; }
    bool unlocked = false;
    DateTime payout;

private:
    Engine::Event<> _e;
};

// One flag drives both isActive() and isUnlocked(), so the surprise is either fully available or
// absent. There is no state where it is unlocked but not running.
class Surprise final : public LiveOps::Progression::IDailySurpriseService {
public:
    bool isActive() const override { return active; }
    DateTime endTime() const override { return end; }
    const LiveOps::Progression::DailySurpriseReward* GetNextReward() const override { return &reward; }
    bool newSurprise() const override { return false; }
    bool isUnlocked() const override { return active; }
    const LiveOps::Progression::DailySurpriseReward* TryClaim() override { return nullptr; }
    const std::vector<const LiveOps::Progression::DailySurpriseReward*>& dailySurpriseRewards() const override {
        return series;
    }
    bool IsSurpriseClaimed(const LiveOps::Progression::DailySurpriseReward&) const override { return false; }
    bool IsSurpriseClaimed(std::string_view) const override { return false; }
    int GetNextRewardIndex() const override { return 0; }
    int GetDayFromParameter(const Economy::LootParameters*) const override { return -1; }
    void RefreshUnlockStatus() override {}
    bool active = false;
    DateTime end;
    LiveOps::Progression::DailySurpriseReward reward{"SurpriseTitle", "SurpriseBody"};
    // Holds the address of this object's own reward, which is why reward is declared first and why
    // a copied Surprise would still point at the reward of the object it was copied from.
    std::vector<const LiveOps::Progression::DailySurpriseReward*> series{&reward};
};

// Energy as two plain values: the current amount and the moment it will be full. Nothing
// regenerates with time, so the two must be set together to describe a sensible state.
class Energy final : public Economy::IEnergyService {
public:
    void Initialize() override {}
    int energyAmount() const override { return amount; }
    int maxEnergyAmount() override { return 5; }
    bool TryConsumeEnergy() override { return false; }
    std::optional<DateTime> regenerationEndTime() const override { return std::nullopt; }
    TimeSpan regenerationTimeRemaining() const override { return TimeSpan::Zero; }
    void FillEnergy() override {}
    bool TryBuyEnergy() override { return false; }
    void TryWatchAdForEnergy(std::function<void(bool)>) override {}
    int amountOfEnergyGainedForAd() const override { return 0; }
    Economy::CurrencyItem energyCost() const override { return {}; }
    Economy::CurrencyItem priceIncreaseForChallengeAttemptWithEnergy() const override { return {}; }
    Economy::CurrencyItem runPrice() const override { return {}; }
    int amountOfEnergyGainedForPurchase() const override { return 0; }
    DateTime GetFullEnergyEndTime() override { return full; }
    void AddEnergyCapacityBoost(const std::string&, int, std::optional<DateTime>) override {}
    bool TryGetEnergyCapacityBoost(const std::string&, int&, std::optional<DateTime>&) const override { return false; }
    bool RemoveEnergyCapacityBoost(const std::string&) override { return false; }
    Engine::EventView<> capacityChanged() override { return _e.view(); }
    // Equals maxEnergyAmount(), so energy starts full and there is nothing to remind about. Tests
    // that want the energy reminder lower it to 1 or 2 and set full.
    int amount = 5;
    DateTime full;

private:
    Engine::Event<> _e;
};

class SeasonPass final : public LiveOps::Progression::ISeasonPassService {
public:
    bool isUnlocked() const override { return true; }
    bool onboardingCompleted() const override { return true; }
    float xpMultiplier() const override { return 1; }
    float GetXpFromDistance(float) const override { return 0; }
    void AccumulateXp(int, float, std::string_view) override {}
    bool isActiveUnlockedAndOnboarded() const override { return false; }
    std::optional<std::string> GetCurrentSeasonId() const override { return std::nullopt; }
    std::optional<LiveOps::Progression::SeasonInfo> GetCurrentSeasonInfo() const override { return std::nullopt; }
    void SetXpMultiplier(float) override {}
    bool TryUnlockPremium() override { return false; }
    std::pair<const LiveOps::Progression::SeasonParameters*, std::optional<Core::Util::TimePeriod>>
    GetNextSeasonParameters() const override {
        // The parameters pointer and the period appear and vanish together: without next the
        // caller gets null and an empty period, with next it gets both. The pointer refers to this
        // object's member and is valid only as long as the object lives.
        return {next ? &parameters : nullptr, next};
    }
    std::optional<Core::Util::TimePeriod> next;
    // Filled once by a lambda that runs when the object is built, because the two string keys have
    // to be assigned one by one. The season test then finds the header key again as the
    // notification title.
    LiveOps::Progression::SeasonParameters parameters = [] {
        LiveOps::Progression::SeasonParameters season;
        season._strings.newSeasonNotificationHeaderKey = Localization::StringIDKey("NewSeasonTitle");
        season._strings.newSeasonNotificationTextKey = Localization::StringIDKey("NewSeasonBody");
        return season;
    }();
};

// A bonus event with a settable period and progress. Without a period it counts as having no
// active time, and a progress of 1 is what the tests use for a completed event.
class BonusEvent final : public LiveOps::Events::IBonusEvent {
public:
    std::optional<Core::Util::TimePeriod> GetActivePeriod() const override { return period; }
    std::string titleKey() const override { return "EventTitle"; }
    std::string startedReminderKey() const override { return "EventStarted"; }
    std::string endsSoonReminderKey() const override { return "EventEndsSoon"; }
    float GetProgress() const override { return progress; }
    const std::vector<LiveOps::Events::BonusEventReward>& rewards() const override { return tiers; }
    std::optional<Core::Util::TimePeriod> period;
    float progress = 0;
    std::vector<LiveOps::Events::BonusEventReward> tiers;
};

// Returns the same list for active and for all events, so an event that has not started yet is
// also reported as active. Whether it runs must then be worked out from its period and the clock.
// The pointers are borrowed from the test.
class Hub final : public LiveOps::Events::IEventHub {
public:
    std::vector<LiveOps::Events::IEvent*> GetActiveEvents() const override { return events; }
    int GetAmountOfUnclaimedBonusEventRewards() const override { return 0; }
    int amountOfClaimableBonusRewardsSeen() const override { return 0; }
    bool isUnlocked() const override { return true; }
    std::vector<LiveOps::Events::IEvent*> GetAllEvents() const override { return events; }
    std::vector<LiveOps::Events::IEvent*> events;
};

class RemindersTest : public ::testing::Test {
protected:
    // The order matters. The save types and the in-memory preferences are global state and are put
    // in place before the save is created, the mission service is fetched after the kit is built,
    // and Reminders comes last because its constructor takes both. The other arguments are fixture
    // members and exist before this body runs.
    RemindersTest() {
        Persistence::Save::SaveTypes::Register(Engine::TypeRegistry::Default());
        Engine::PlayerPrefs::Install(
            std::make_shared<Engine::PlayerPrefs>(std::make_shared<Engine::MemoryPrefsStorage>()));
        save = std::make_shared<Persistence::Save::SaveGame>(
            std::make_shared<NoAccount>(),
            std::make_shared<Persistence::Storage::SafeFileSystem>(folder.path().string()),
            std::make_shared<Persistence::Serialization::Serializer>(), nullptr);
        // The one mission definition the kit can draw from. A mission started from it has two
        // hours left, which is where 16:00 comes from in the first test.
        missionKit.generator->_missionGenerators = {Tests::Missions::Entry("m", 1, 120, {{0, 10}})};
        missionKit.Unlock();
        missionKit.Build();
        missions = missionKit.service;
        reminders =
            std::make_shared<Reminders>(save, platform, settings, vaults, missions, research, dailyGift,
                                        std::make_shared<KeyStrings>(), gate, surprise, energy, seasonPass, hub, clock);
    }
    // The preferences installed by the constructor are global and would otherwise leak into the
    // next test.
    ~RemindersTest() override { Engine::PlayerPrefs::ResetForTests(); }

    // What reached the platform, as (thread id, delivery time) pairs.
    std::vector<std::pair<std::string, DateTime>> Scheduled() const {
        std::vector<std::pair<std::string, DateTime>> out;
        for (const auto& s : service->scheduled())
            out.emplace_back(s.notification.group, s.notification.fireTime);
        return out;
    }
    // Makes a reminder with only a kind and a delivery time. That is enough for the proximity
    // filter, which is tested on hand-made lists without texts or channels.
    Reminders::Reminder At(ReminderKind kind, DateTime time) const {
        Reminders::Reminder r{kind, {}};
        r.notification.deliveryTime = time;
        return r;
    }

    // Declared first so that it is built before and destroyed after everything that may react to
    // its focus changes. Tests call Focus() on it to imitate the player leaving and returning.
    EngineHost host;
    ::TestSupport::TestTempFolder folder{"vg-reminders"};
    std::shared_ptr<Persistence::Save::SaveGame> save;
    // The journal and the script have to stay above service, whose initializer uses them, since
    // members are initialized in the order of their declaration. Tests read the journal to see the
    // arguments of the platform calls.
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    std::shared_ptr<Engine::LocalNotifications> service = std::make_shared<Engine::LocalNotifications>(journal, script);
    std::shared_ptr<AndroidNotificationsPlatform> platform = std::make_shared<AndroidNotificationsPlatform>(service);
    std::shared_ptr<FixedSettings> settings = std::make_shared<FixedSettings>();
    std::shared_ptr<Vaults> vaults = std::make_shared<Vaults>();
    // Three mission slots over a clock of their own: the reminders add what is left to their now.
    Tests::Missions::MissionKit missionKit{{3}, {3}, false};
    std::shared_ptr<Hideout::Missions::MissionService> missions;
    Tests::RoomKit rooms;
    // One research slot of 2.5 hours, started at the room's now when a test says so.
    Hideout::ResearchAssignmentData slot = [] {
        Hideout::ResearchAssignmentData data;
        data._id = "Yellow";
        data._levels = {Hideout::ResearchAssignmentLevel(2.5f, 3, {})};
        return data;
    }();
    // Built from rooms and slot, so both must be declared above it. The room data keeps a plain
    // pointer to slot, which must therefore outlive the room; reverse destruction order takes care
    // of that.
    std::shared_ptr<Hideout::ResearchRoom> research = [this] {
        Hideout::ResearchRoomData& data = rooms.Data<Hideout::ResearchRoomData>();
        data._assignments = {&slot};
        return rooms.Make<Hideout::ResearchRoom>(data);
    }();
    std::shared_ptr<DailyGift> dailyGift = std::make_shared<DailyGift>();
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::shared_ptr<Surprise> surprise = std::make_shared<Surprise>();
    std::shared_ptr<Energy> energy = std::make_shared<Energy>();
    std::shared_ptr<SeasonPass> seasonPass = std::make_shared<SeasonPass>();
    std::shared_ptr<DeviceClock> clock = std::make_shared<DeviceClock>();
    std::shared_ptr<Hub> hub = std::make_shared<Hub>();
    std::shared_ptr<Reminders> reminders;
    Vault vault;
};

// Each expected time is 14:00 plus what is left: vault 1 h gives 15:00, mission 2 h gives 16:00,
// research 150 minutes gives 16:30. Energy brings its own end time, 18:00. Missions and research
// at 16:00 and 16:30 both survive, so the default proximity limit doesn't thin out reminders half
// an hour apart.
TEST_F(RemindersTest, WithTheDefaultsEveryFutureReminderIsScheduledWithItsTextsAndChannel) {
    vault.remaining = TimeSpan::FromHours(1);
    vaults->active = &vault;
    // Running with two hours left, not started, finished.
    ASSERT_TRUE(missionKit.Start(missionKit.Slot(0), 0));
    ASSERT_TRUE(missionKit.Start(missionKit.Slot(2), 1));
    missionKit.Slot(2).FinishMission(std::nullopt);
    // Writes the running state straight into the room's save instead of starting the research
    // through the room. It is stamped with the room's now, and the 150 minutes match the 2.5 hours
    // of the slot's level.
    rooms.save->SetResearchAssignmentState(
        "Yellow", Hideout::Upgrades::ResearchAssignmentState(0, rooms.now, rooms.now + TimeSpan::FromMinutes(150)));
    energy->amount = 2;
    energy->full = Local(6, 18);
    reminders->ScheduleReminders();
    EXPECT_TRUE(reminders->remindersAreScheduled());
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<std::string, DateTime>>{{"VaultReady", Local(6, 15)},
                                                                          {"MissionComplete", Local(6, 16)},
                                                                          {"ResearchComplete", Local(6, 16, 30)},
                                                                          {"Energy", Local(6, 18)}}));
    // The journal keeps the arguments as strings in call order, so numbers and booleans are
    // compared as text. This covers what Scheduled() leaves out: channel, texts, number and
    // summary flag.
    const auto sends = journal.CallsTo("LocalNotifications.SendNotification");
    ASSERT_EQ(sends.size(), 4u);
    // channel, title, body, time, number, group, summary, small icon
    EXPECT_EQ(sends[0][0], "reminder_channel1");
    EXPECT_EQ(sends[0][1], "ReminderTitleVaultIsReady");
    EXPECT_EQ(sends[0][2], "ReminderVaultIsReady");
    EXPECT_EQ(sends[0][4], "1");
    EXPECT_EQ(sends[0][6], "false");
    EXPECT_EQ(sends[0][7], "notification_icon");
    // The last send is the energy reminder. It differs from the first in carrying -1 as its number
    // and being marked as the group summary.
    EXPECT_EQ(sends[3][1], "FullEnergyReminderTitle");
    EXPECT_EQ(sends[3][4], "-1");
    EXPECT_EQ(sends[3][6], "true");
}

// Checks the shift alone, without building reminders. The service isn't rebuilt between rows, so
// it has to read the settings anew at each call.
TEST_F(RemindersTest, QuietTimeMovesATimeToItsEnd) {
    struct Row {
        std::optional<TimeSpan> start, end;
        DateTime time, shifted;
    };
    const auto hm = [](int h, int m) { return TimeSpan::FromMinutes(h * 60 + m); };
    // Times strictly inside the window move to its end: 03:10 becomes 08:30, while 00:30 and 08:30
    // themselves stay. A window over midnight has two cases: 23:15 on the 6th ends at 08:00 on the
    // 7th, but 07:15 on the 6th ends at 08:00 the same day. Without a start there is no quiet
    // time, even if an end is set.
    const Row rows[] = {
        {hm(0, 30), hm(8, 30), Local(6, 3, 10), Local(6, 8, 30)},
        {hm(0, 30), hm(8, 30), Local(6, 0, 30), Local(6, 0, 30)},
        {hm(0, 30), hm(8, 30), Local(6, 8, 30), Local(6, 8, 30)},
        {hm(22, 0), hm(8, 0), Local(6, 23, 15), Local(7, 8, 0)},
        {hm(22, 0), hm(8, 0), Local(6, 7, 15), Local(6, 8, 0)},
        {std::nullopt, hm(8, 0), Local(6, 3, 0), Local(6, 3, 0)},
    };
    for (const Row& row : rows) {
        settings->settings.notificationSettings->quietTimeOfDayStart = row.start;
        settings->settings.notificationSettings->quietTimeOfDayEnd = row.end;
        EXPECT_EQ(reminders->ShiftOutOfQuietTime(row.time), row.shifted) << row.time.ToString("o");
    }
}

// At 11:55 the gift's usual 12:00 is only five minutes away, less than the ten-minute minimum, so
// the first reminder moves to 12:05. The next two days are far enough off and keep 12:00.
TEST_F(RemindersTest, DailyGiftsComeAtTheirTimeOfDayButNeverBeforeTenMinutesFromNow) {
    clock->now = Local(6, 11, 55);
    dailyGift->unlocked = true;
    dailyGift->payout = Local(6, 0);
    settings->settings.notificationSettings->dailyGiftReminders = 3;
    reminders->ScheduleReminders();
    EXPECT_EQ(Scheduled(),
              (std::vector<std::pair<std::string, DateTime>>{
                  {"DailyGift", Local(6, 12, 5)}, {"DailyGift", Local(7, 12)}, {"DailyGift", Local(8, 12)}}));
    // A count of zero turns gift reminders off although the gift is still unlocked. Since nothing
    // else is set up, the whole list must be empty.
    settings->settings.notificationSettings->dailyGiftReminders = 0;
    EXPECT_TRUE(reminders->BuildReminders(clock->now).empty());
}

// The season runs from the 8th at 14:00 to the 11th at 14:00. Steps of two days give the 8th and
// the 10th; the next one, the 12th, would fall after the end and is left out.
TEST_F(RemindersTest, ANewSeasonIsAnnouncedEveryTwoDaysUntilItsEnd) {
    const DateTime start = DateTime::SpecifyKind(Local(8, 14), DateTimeKind::Utc);
    seasonPass->next = Core::Util::TimePeriod(start, start + TimeSpan::FromDays(3));
    const auto built = reminders->BuildReminders(clock->now);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(*built[0].notification.deliveryTime, Local(8, 14));
    EXPECT_EQ(*built[1].notification.deliveryTime, Local(10, 14));
    EXPECT_EQ(built[0].notification.title, "NewSeasonTitle");
}

// Feeds pairs of reminders straight into the filter with a limit of one hour. Pairs 30 minutes
// apart lose one member: the higher priority stays whether it comes first or second, and between
// equals the earlier one stays.
TEST_F(RemindersTest, TheProximityFilterKeepsTheHigherPriorityAndTheFirstOfEquals) {
    settings->settings.notificationSettings->proximityLimit = TimeSpan::FromHours(1);
    using K = ReminderKind;
    struct Row {
        const char* name;
        std::vector<Reminders::Reminder> in;
        std::vector<K> out;
    };
    // The last row fixes the boundary: 15:00 and 16:00 are exactly one limit apart and both
    // remain, so only a gap shorter than the limit counts as too close.
    const Row rows[] = {
        {"vault replaces the daily gift",
         {At(K::DailyGift, Local(6, 15)), At(K::VaultReady, Local(6, 15, 30))},
         {K::VaultReady}},
        {"energy beside a vault is dropped",
         {At(K::VaultReady, Local(6, 15)), At(K::Energy, Local(6, 15, 30))},
         {K::VaultReady}},
        {"equal priority never wins",
         {At(K::MissionComplete, Local(6, 15)), At(K::MissionComplete, Local(6, 15, 30))},
         {K::MissionComplete}},
        {"exactly an hour apart",
         {At(K::VaultReady, Local(6, 15)), At(K::Energy, Local(6, 16))},
         {K::VaultReady, K::Energy}},
    };
    for (const Row& row : rows) {
        std::vector<K> kinds;
        const auto kept = reminders->RemindersToSchedule(row.in);
        for (const auto& r : kept)
            kinds.push_back(r.kind);
        EXPECT_EQ(kinds, row.out) << row.name;
        // Both reminders in this row have the same kind, so the list of kinds can't tell which one
        // survived. The delivery time can: 15:00 means the first.
        if (std::string(row.name) == "equal priority never wins") {
            EXPECT_EQ(*kept[0].notification.deliveryTime, Local(6, 15));
        }
    }
}

// Filtering by proximity comes before dropping past times. The gift's 12:00 is already over at
// 14:00, so it moves to 14:10, 15 minutes after the energy reminder of 13:55. Energy wins, is
// itself in the past and isn't sent, so nothing is scheduled. Swapping the two steps would let the
// gift through.
TEST_F(RemindersTest, APastReminderStillDisplacesALowerOneAndIsNotScheduled) {
    settings->settings.notificationSettings->proximityLimit = TimeSpan::FromHours(1);
    dailyGift->unlocked = true;
    dailyGift->payout = Local(6, 0);
    energy->amount = 1;
    energy->full = Local(6, 13, 55);
    reminders->ScheduleReminders();
    EXPECT_TRUE(service->scheduled().empty());
    // The flag says that the scheduling pass was carried out, not that something was sent. Compare
    // the age gate test, where the pass is refused and the flag stays false.
    EXPECT_TRUE(reminders->remindersAreScheduled());
}

// The energy values alone would produce a reminder at 18:00, so the empty result can only come
// from the gate.
TEST_F(RemindersTest, AnIncompleteAgeGateSchedulesNothingAndLeavesTheFlag) {
    gate->complete = false;
    energy->amount = 1;
    energy->full = Local(6, 18);
    reminders->ScheduleReminders();
    EXPECT_TRUE(service->scheduled().empty());
    EXPECT_FALSE(reminders->remindersAreScheduled());
}

// The surprise is active and has an end time, yet only energy arrives. A reminder that can't be
// built drops out by itself: it neither stops the others nor keeps the flag from being set.
TEST_F(RemindersTest, AnEmptyDesignerKeySkipsOnlyItsReminder) {
    surprise->active = true;
    surprise->end = Local(6, 20);
    surprise->reward.notificationHeaderKey = "";
    energy->amount = 1;
    energy->full = Local(6, 18);
    reminders->ScheduleReminders();
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<std::string, DateTime>>{{"Energy", Local(6, 18)}}));
    EXPECT_TRUE(reminders->remindersAreScheduled());
}

// Losing focus schedules and gaining focus withdraws, but only after Init(): the first
// Focus(false) sends nothing although an energy reminder is due.
TEST_F(RemindersTest, InitWithdrawsLeftoversThenFocusSchedulesAndWithdraws) {
    energy->amount = 1;
    energy->full = Local(6, 18);
    host.Focus(false);
    EXPECT_EQ(journal.Count("LocalNotifications.SendNotification"), 0u);
    reminders->Init();
    // Calling Init() again must have no effect. The counts of 1 below show that it doesn't
    // withdraw a second time.
    reminders->Init();
    EXPECT_EQ(journal.Count("LocalNotifications.CancelAllScheduledNotifications"), 1u);
    EXPECT_EQ(journal.Count("LocalNotifications.CancelAllDisplayedNotifications"), 1u);
    host.Focus(true);
    host.Focus(false);
    EXPECT_EQ(service->scheduled().size(), 1u);
    EXPECT_TRUE(reminders->remindersAreScheduled());
    host.Focus(true);
    EXPECT_TRUE(service->scheduled().empty());
    EXPECT_FALSE(reminders->remindersAreScheduled());
    // One withdrawal from Init() plus one for each of the two times focus came back. A second
    // subscription from the repeated Init() would push the count higher.
    EXPECT_EQ(journal.Count("LocalNotifications.CancelAllDisplayedNotifications"), 3u);
}

// The running event lasts from the 5th to the 9th at 12:00: 14 h after its start is the 6th at
// 02:00, 35 h before its end the 8th at 01:00. The upcoming one, the 7th to the 10th, gives the
// 8th at 02:00 and the 9th at 01:00. The 6th at 02:00 is already past at the clock's now but still
// expected, because BuildReminders() doesn't remove past times.
TEST_F(RemindersTest, BonusEventsAnnounceTheirStartAndEndOnTheNewsChannel) {
    const auto utc = [](int day, int hour) { return DateTime(2030, 5, day, hour, 0, 0, DateTimeKind::Utc); };
    BonusEvent running, upcoming;
    running.period = Core::Util::TimePeriod(utc(5, 12), utc(9, 12));
    upcoming.period = Core::Util::TimePeriod(utc(7, 12), utc(10, 12));
    // Full progress on an event that hasn't started must not cost it its ending reminder. The 9th
    // at 01:00 therefore stays in every row.
    upcoming.progress = 1;
    hub->events = {&running, &upcoming};
    struct Row {
        const char* name;
        float runningProgress;
        std::optional<DateTime> hubShown;
        std::vector<DateTime> times;
    };
    // Started: start + 14 h; ends soon: end - 35 h.
    const Row rows[] = {
        {"never shown", 0, std::nullopt, {utc(6, 2), utc(8, 1), utc(8, 2), utc(9, 1)}},
        {"completed while running", 1, std::nullopt, {utc(6, 2), utc(8, 2), utc(9, 1)}},
        {"hub shown the same day", 0, utc(8, 0) + TimeSpan::FromMinutes(30), {utc(9, 1)}},
    };
    for (const Row& row : rows) {
        running.progress = row.runningProgress;
        // Written to the same save that Reminders was given, which is how it learns when the
        // player last saw the hub.
        save->eventHubSave().setHubLastShownTime(row.hubShown);
        std::vector<DateTime> times;
        for (const auto& r : reminders->BuildReminders(clock->now)) {
            EXPECT_EQ(r.kind, ReminderKind::Event);
            EXPECT_EQ(r.notification.group, "news_channel2");
            EXPECT_EQ(r.notification.title, "EventTitle");
            times.push_back(*r.notification.deliveryTime);
        }
        EXPECT_EQ(times, row.times) << row.name;
    }
}

// Despite its name it can report a run too: inRun is false by default and a test may switch it on.
class NotInRun final : public IAppRunState {
public:
    bool isRunStateCurrent() const override { return inRun; }
    bool inRun = false;
};

class RedirectTest : public ::testing::Test {
protected:
    // Imitates the game being opened from a notification. The reminder's kind travels as text in
    // the notification's group, and the redirect has to recover it from there. Tests pass a new id
    // for each opening, so that it isn't taken for one already handled.
    void OpenedFrom(int id, const char* kind) {
        Engine::LocalNotificationIntent intent{id, "reminder_channel1", {}};
        intent.notification.group = kind;
        service->SetLastNotificationIntent(intent);
    }

    EngineHost host;
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    std::shared_ptr<Engine::LocalNotifications> service = std::make_shared<Engine::LocalNotifications>(journal, script);
    std::shared_ptr<RecordingUI> ui = std::make_shared<RecordingUI>();
    std::shared_ptr<NotInRun> run = std::make_shared<NotInRun>();
    // Empty views used only for their addresses, to recognize which one was shown. They stand
    // above redirect because its callbacks return pointers to them.
    UI::Core::View missionScreen, seasonPassPopup, openPopup;
    // The views are given by position: the second is the mission screen and the sixth the season
    // pass popup, the rest are left empty. Adding or moving a field in Views silently shifts
    // these, so this list must follow.
    RemindersRedirect redirect{
        std::make_shared<AndroidNotificationsPlatform>(service),
        ui,
        std::make_shared<Gate>(),
        run,
        std::make_shared<TestSupport::NoBonusXpWeekend>(),
        std::make_shared<LiveOps::Progression::SeasonPassService>(),
        RemindersRedirect::Views{
            {}, [this] { return &missionScreen; }, {}, {}, {}, [this] { return &seasonPassPopup; }, {}, {}}};
};

// An opening is used up by its first redirect. After screen is reset, neither a focus change nor a
// direct call may show the mission screen again for the same intent.
TEST_F(RedirectTest, AMissionReminderClosesPopupsAndShowsTheMissionScreenOnce) {
    ui->popups.push_back(&openPopup);
    OpenedFrom(5, "MissionComplete");
    EXPECT_TRUE(redirect.RedirectIfNeeded());
    EXPECT_TRUE(ui->popups.empty());
    EXPECT_EQ(ui->main.currentPage(), 1);
    EXPECT_EQ(ui->screen, &missionScreen);
    ui->screen = nullptr;
    host.Focus(false);
    host.Focus(true);
    EXPECT_EQ(ui->screen, nullptr);
    EXPECT_FALSE(redirect.RedirectIfNeeded());
}

// A refused redirect also uses up the opening: once the run is over, the same intent still opens
// nothing, so the player isn't thrown to a screen later. Onboarding follows the same rule, tested
// with a fresh id because the first is spent.
TEST_F(RedirectTest, DuringARunOrOnboardingNothingOpensThenOrLater) {
    run->inRun = true;
    OpenedFrom(6, "VaultReady");
    EXPECT_FALSE(redirect.RedirectIfNeeded());
    run->inRun = false;
    EXPECT_FALSE(redirect.RedirectIfNeeded());
    ui->onboarding = true;
    OpenedFrom(7, "MissionComplete");
    EXPECT_FALSE(redirect.RedirectIfNeeded());
    ui->onboarding = false;
    EXPECT_FALSE(redirect.RedirectIfNeeded());
    EXPECT_TRUE(ui->shownScreens.empty());
}

// The season pass service is built without a season, so even the new-season reminder has no popup
// to show. The other kinds, including text that names no kind, must be turned down quietly.
TEST_F(RedirectTest, ASeasonReminderWithoutASeasonAndOtherKindsOpenNothing) {
    for (const char* kind : {"SeasonPassNewSeason", "DailySurprise", "Energy", "SeasonPassExpiring", "NotAKind", ""}) {
        // The id is derived from the text's length, for example 119 for SeasonPassNewSeason and
        // 106 for Energy, so that these openings count as new ones and a refusal is due to the
        // kind, not to a repeated id.
        OpenedFrom(static_cast<int>(std::string(kind).size()) + 100, kind);
        EXPECT_FALSE(redirect.RedirectIfNeeded()) << kind;
    }
    EXPECT_TRUE(ui->shownScreens.empty());
    EXPECT_TRUE(ui->popups.empty());
}

} // namespace
} // namespace Vellgate::Online::Testing
