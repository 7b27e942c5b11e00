// The review prompt's schedule and the store's review flow, the update
// status and the new-update notice, and the after-run feedback question.

#include "ServicesFixture.h"
#include "core/timing/MainThreadDispatcher.h"
#include "engine/platform/IExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/StoreReviewManager.h"
#include "engine/platform/TaskPool.h"
#include "interactables/PowerupReferences.h"
#include "online/AndroidStoreReviewService.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/InAppUpdateBridgeAndroid.h"
#include "online/InAppUpdateBridgeIOS.h"
#include "online/InAppUpdateBridgeUnsupported.h"
#include "online/InAppUpdateService.h"
#include "online/NoReviewService.h"
#include "online/SettingsData.h"
#include "online/services/IUserFeedbackPopup.h"
#include "online/services/NewUpdateService.h"
#include "online/services/ReviewAppService.h"
#include "online/services/UserFeedbackDataStore.h"
#include "online/services/UserFeedbackService.h"
#include "persistence/save/ChangeableReviewAppData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/DeviceData.h"

#include <atomic>
#include <thread>

namespace Vellgate::Online::Testing {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// Checks when a store review is asked for and how its flow ends, when an update notice is due,
// what the update bridges make of the answers they get, and when a feedback question may follow a
// run. Time stands still until a test assigns it, so days pass by assignment, and the save keeps
// the counts and times that one call leaves for the next. Answers of the store and the Android
// plugin are queued in a script ahead of the call that uses them, and a journal keeps the calls
// made; the iOS lookup asks the local backend.
struct FixedClock final : IDateTimeProvider {
    DateTime time{2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Local};
    // Both readings return the same field, so one assignment moves them together and no time zone
    // shift comes between them.
    DateTime utcNow() const override { return time; }
    DateTime now() const override { return time; }
};

struct CountingReview final : IReviewService {
    // Empty stands for a completed review; a text is an error, and such an attempt must not be
    // counted.
    std::optional<std::string> answer;
    int requests = 0;
    Engine::RoutineHandle RequestReview(ReviewCompleteHandler done) override {
        ++requests;
        // The handler runs before this returns, so the service has recorded the outcome by the
        // time the test looks. The empty handle leaves no routine to wait for.
        done(answer);
        return {};
    }
};

// Jobs run at once, on the caller's thread.
struct InlineExecutor final : Engine::IExecutor {
    void Post(std::function<void()> job) override { job(); }
};

class AppServicesTest : public ServicesTest {
protected:
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
};

TEST_F(AppServicesTest, TheReviewPromptWaitsTwoDaysThen164HoursAndStopsAfterThree) {
    auto store = std::make_shared<CountingReview>();
    ReviewAppService review(save, store, nullptr, clock);
    const DateTime start = clock->time;
    // Constructing the service is enough to set the first date; no prompt has been tried yet.
    EXPECT_EQ(save->reviewApp().nextReviewPopupShow(), start + TimeSpan::FromDays(2));

    // Moves the clock to a time after the start, reports a milestone and tries the prompt. The try
    // must use the milestone up whether or not a request follows, otherwise an early one would
    // linger and fire later.
    auto milestone = [&](TimeSpan at) {
        clock->time = start + at;
        review.setShowReviewAppPopupConditionTriggered(true);
        review.TryShowReviewAppPopup();
        EXPECT_FALSE(review.showReviewAppPopupConditionTriggered());
    };
    // One hour short of the two days.
    milestone(TimeSpan::FromHours(47));
    EXPECT_EQ(store->requests, 0);
    // Without a milestone nothing is asked, even when due.
    clock->time = start + TimeSpan::FromDays(2);
    review.TryShowReviewAppPopup();
    EXPECT_EQ(store->requests, 0);

    milestone(TimeSpan::FromDays(2));
    EXPECT_EQ(store->requests, 1);
    const TimeSpan first = TimeSpan::FromDays(2);
    // The second wait runs from the prompt at hour 48, so hour 211 is too early and hour 212 is
    // due.
    milestone(first + TimeSpan::FromHours(163));
    EXPECT_EQ(store->requests, 1);
    milestone(first + TimeSpan::FromHours(164));
    EXPECT_EQ(store->requests, 2);

    // A failed request counts for nothing and moves nothing.
    store->answer = "ReviewFlowFailed";
    // Hour 376 is due and the store is asked, but the error leaves the count at 2 and the date
    // where it was. That is why the try at the very same time below can succeed.
    milestone(first + TimeSpan::FromHours(2 * 164));
    EXPECT_EQ(save->reviewApp().popupTimesShown(), 2);
    store->answer.reset();
    milestone(first + TimeSpan::FromHours(2 * 164));
    EXPECT_EQ(save->reviewApp().popupTimesShown(), 3);
    milestone(first + TimeSpan::FromHours(10 * 164));
    // Four requests in all: three that counted and the one that failed. The count of three blocks
    // the try at hour 1688, however long the wait has been.
    EXPECT_EQ(store->requests, 4);

    // Built without a store, every due request completes at once and counts.
    save->reviewApp().setPopupTimesShown(0);
    ReviewAppService editor(save, std::make_shared<NoReviewService>(), nullptr, clock);
    clock->time = start + TimeSpan::FromDays(100);
    editor.setShowReviewAppPopupConditionTriggered(true);
    editor.TryShowReviewAppPopup();
    EXPECT_EQ(save->reviewApp().popupTimesShown(), 1);
}

TEST_F(AppServicesTest, TheStoreReviewFlowIsRequestedThenLaunchedAndReportsTheStoreError) {
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    InlineExecutor executor;
    AndroidStoreReviewService review(std::make_shared<Engine::StoreReviewManager>(journal, script, executor));

    std::vector<std::optional<std::string>> outcomes;
    // Starts one request and runs up to ten frames until its routine ends. The handler should add
    // one outcome per run, so the list below reads in the order of the runs.
    auto run = [&] {
        const Engine::RoutineHandle handle =
            review.RequestReview([&](const std::optional<std::string>& error) { outcomes.push_back(error); });
        for (int i = 0; i < 10 && handle.IsRunning(); ++i)
            runtime->RunFrame();
    };
    run();
    // A queued answer serves one call. The first run found none and succeeded; this one makes the
    // second run fail at the request step, and the next one makes the third run fail at the
    // launch.
    script.Enqueue("StoreReview.RequestReviewFlow", Engine::PlatformAnswer::Failure("PLAY_STORE_NOT_FOUND"));
    run();
    script.Enqueue("StoreReview.LaunchReviewFlow", Engine::PlatformAnswer::Failure("INTERNAL_ERROR"));
    run();
    EXPECT_EQ(outcomes,
              (std::vector<std::optional<std::string>>{std::nullopt, "PLAY_STORE_NOT_FOUND", "INTERNAL_ERROR"}));
    // Two launches for three runs: a failed request must end the flow before anything is launched.
    // The launch is handed the info that the request step returned.
    EXPECT_EQ(journal.CallsTo("StoreReview.LaunchReviewFlow"),
              (std::vector<std::vector<std::string>>{{"review-info"}, {"review-info"}}));
}

TEST_F(AppServicesTest, TheNoticeIsDueOncePerAnnouncedNewerVersion) {
    struct Case {
        std::optional<std::string> announced;
        std::string app;
        bool due;
        std::string logged;
    };
    // A part left out ranks below a zero: 2.3.0 is newer than 2.3, but 2.3 is not newer than
    // 2.3.0. A version with a suffix or a letter cannot be read, so it is logged and gives no
    // notice. With no version announced there is neither a notice nor a message.
    const std::vector<Case> cases = {
        {"2.3.0", "2.2.9", true, ""},
        {"2.3", "2.3.0", false, ""},
        {"2.3.0", "2.3", true, ""},
        {"2.3.1-beta", "2.2.9", false, "Could not parse new update version"},
        {"2.3.0", "2.2.x", false, "Could not parse current update version"},
        {std::nullopt, "1.0", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.announced.value_or("(none)") + " over " + c.app);
        messages.clear();
        // The save is shared by the cases, and the first and third both announce 2.3.0; the mark
        // left by the first would otherwise hide the third.
        save->device().newUpdateNotificationVersion = "Unknown";
        NewUpdateSettings section;
        section.version = c.announced;
        section.storeUrl = "https://store.example/app";
        NewUpdateService notice(section, save, c.app);
        EXPECT_EQ(notice.IsNewUpdateNotificationAvailable(), c.due);
        if (!c.logged.empty()) {
            EXPECT_TRUE(Logged(c.logged));
        }
        if (c.due) {
            // The announced version is still newer after this, so what silences the notice is the
            // version remembered in the save.
            notice.MarkNewUpdateNotificationShown();
            EXPECT_FALSE(notice.IsNewUpdateNotificationAvailable());
        }
    }
    EXPECT_FALSE(NewUpdateService(std::nullopt, save, "1.0").storeUrl());
}

TEST_F(AppServicesTest, TheUpdateStatusFollowsItsBridge) {
    InAppUpdateService unsupported(std::make_shared<InAppUpdateBridgeUnsupported>());
    EXPECT_EQ(unsupported.updateStatus().value(), InAppUpdateAvailability::Unsupported);

    // The store lookup: a different version is an update, no results no change.
    auto settings = std::make_shared<FixedSettings>();
    settings->settings.newUpdateData->inAppUpdateUrlIOS = backend->httpsUrl("/lookup");
    auto strict = std::make_shared<Persistence::Serialization::Serializer>();
    strict->strict = true;
    // Scripts one reply and builds a new service for it. The bridge sends its lookup without being
    // told to, and starting afresh keeps the status of one lookup from passing for the result of
    // the next.
    auto Lookup = [&](const std::string& body) {
        Tools::TestBackend::ScriptedAnswer answer;
        answer.contentType = "application/json";
        answer.body = body;
        backend->Script("/lookup", answer);
        // Has to come before the service is built, because the loop below takes a non-empty log as
        // the sign that this lookup has arrived.
        backend->ClearLog();
        auto service = std::make_unique<InAppUpdateService>(
            std::make_shared<InAppUpdateBridgeIOS>(settings, strict, client, "com.example.game", "1.1.0"));
        // Waiting is done in two steps: first for the request to reach the backend, for 600 short
        // sleeps at most, then through 120 frames in which the reply is read and passed on to the
        // status.
        for (int i = 0; i < 600 && backend->RequestLog().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (int i = 0; i < 120; ++i)
            runtime->RunFrame();
        return service->updateStatus().value();
    };
    // Version 1.0.9 is older than the installed 1.1.0 and still counts as an update, because the
    // bridge looks for a difference and not for a higher number.
    EXPECT_EQ(Lookup(R"({"resultCount": 1, "results": [{"version": "1.0.9"}]})"),
              InAppUpdateAvailability::UpdateAvailable);
    EXPECT_EQ(backend->RequestLog().at(0).query, "?bundleId=com.example.game");
    EXPECT_EQ(Lookup(R"({"resultCount": 1, "results": [{"version": "1.1.0"}]})"),
              InAppUpdateAvailability::UpdateNotAvailable);
    EXPECT_EQ(Lookup(R"({"resultCount": 0, "results": []})"), InAppUpdateAvailability::Unknown);
}

TEST_F(AppServicesTest, ThePluginsAnswerReachesTheStatusOnTheMainThreadAndUndefinedOnesAreIgnored) {
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    Engine::TaskPool pluginThread(1);
    // The plugin answers on the pool's thread; the dispatcher is what takes the answer over to the
    // main thread, and it needs frames to do so.
    auto dispatcher = std::make_shared<Core::Timing::MainThreadDispatcher>();
    script.Enqueue("InAppUpdate.checkForUpdate", "3");
    script.Enqueue("InAppUpdate.checkForUpdate", "2");
    auto bridge = std::make_shared<InAppUpdateBridgeAndroid>(journal, script, pluginThread);
    InAppUpdateService service(bridge, dispatcher);
    const std::thread::id mainThread = std::this_thread::get_id();
    // Keeps the thread of each change. The list must end up with the main thread as its single
    // entry, so a change on the pool's thread or a repeated one would both be caught.
    std::vector<std::thread::id> changedOn;
    auto subscription = service.updateStatus().onChanged().Subscribe(
        [&](const InAppUpdateAvailability&) { changedOn.push_back(std::this_thread::get_id()); });

    // The undefined 3 leaves the status; the resume asks again and gets 2.
    for (int i = 0; i < 200 && script.pendingCount("InAppUpdate.checkForUpdate") > 0; ++i) {
        runtime->RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(service.updateStatus().value(), InAppUpdateAvailability::Unknown);
    service.CheckForUpdate();
    // Sleeping gives the pool's thread time to answer, and the frame after it delivers the answer.
    // The 500 turns allow for about a second of sleep.
    for (int i = 0; i < 500 && service.updateStatus().value() == InAppUpdateAvailability::Unknown; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runtime->RunFrame();
    }
    EXPECT_EQ(service.updateStatus().value(), InAppUpdateAvailability::UpdateAvailable);
    EXPECT_EQ(changedOn, std::vector<std::thread::id>{mainThread});
    EXPECT_EQ(journal.CallsTo("InAppUpdate.debugLogsEnabled"), (std::vector<std::vector<std::string>>{{"false"}}));
    // The bridge and the service are declared after the pool and would be destroyed before it, so
    // the pool is shut down while they still exist.
    pluginThread.Shutdown();
}

class FeedbackTest : public AppServicesTest {
protected:
    struct RecordingPopup final : IUserFeedbackPopup {
        std::vector<UserFeedbackPopupPayload> shown;
        void Show(const UserFeedbackPopupPayload& payload) override { shown.push_back(payload); }
    };
    void SetUp() override {
        // An override replaces the base version, so the base set-up has to be called by hand, and
        // before the lines below rely on what it prepares.
        AppServicesTest::SetUp();
        run.version = 1;
        zone._world = Level::LevelWorld::Rooftops;
        zone._zone = Level::LevelZone::Zone2;
        zone._zoneAnalyticsName = "Docks";
        store._feedbackData = {&run};
        // The tests change single fields through this optional, so it must hold a value from the
        // start.
        settings->settings.userFeedbackSettings = UserFeedbackSettings{};
        service = std::make_unique<UserFeedbackService>(
            &store, clock, std::make_shared<Interactables::PowerupReferences>(), save, popup, settings);
        Runs(10);
    }
    // Sets the number and does not add to it, so a test can also go back to 9 after the ten given
    // by the set-up.
    void Runs(int count) { save->stats().characterStats()["runner"].runs = count; }
    // One question's answer as the popup records it.
    void Answered(const UserFeedbackData& question, TimeSpan ago, int version) {
        // Two intervals read this record: the entry under the question's id, with its version,
        // serves the individual one, and the shared time serves the global one.
        auto& record = save->device().userFeedbackData;
        record.feedbackAsked[question.id()] = {clock->time - ago, version};
        record.previousTimeAsked = clock->time - ago;
    }
    // Returns how many popups have been shown so far, not whether this call showed one. An
    // unchanged number therefore means that the question was held back.
    std::size_t Ask(int distance) {
        service->ShowFeedbackPromptIfNeeded("EndOfRun", distance, {}, {});
        return popup->shown.size();
    }

    RunUserFeedbackData run;
    ZoneUserFeedbackData zone;
    UserFeedbackDataStore store;
    std::shared_ptr<FixedSettings> settings = std::make_shared<FixedSettings>();
    std::shared_ptr<RecordingPopup> popup = std::make_shared<RecordingPopup>();
    // Declared last and so destroyed first: the service holds a plain pointer to the store, which
    // in turn points at run and zone.
    std::unique_ptr<UserFeedbackService> service;
};

TEST_F(FeedbackTest, AQuestionNeedsTenRunsALongEnoughRunAndItsIntervals) {
    Runs(9);
    EXPECT_EQ(Ask(500), 0u);
    Runs(10);
    // The run has to be longer than 100: exactly 100 is refused and 101 is enough.
    EXPECT_EQ(Ask(100), 0u);
    EXPECT_EQ(Ask(101), 1u);
    EXPECT_EQ(popup->shown.back().showCause, "EndOfRun");
    EXPECT_EQ(popup->shown.back().feedbackData, &run);
    EXPECT_EQ(run.id(), "Run100");

    // Answered 25 hours ago: the global interval has passed; the individual
    // one of 48 hours has not, until the designers raise the version.
    settings->settings.userFeedbackSettings->userFeedbackIndividualFrequencyHours = TimeSpan::FromHours(48);
    Answered(run, TimeSpan::FromHours(25), 1);
    EXPECT_EQ(Ask(500), 1u);
    // The answer was saved with version 1, so version 2 makes the question count as new and it is
    // asked although 23 of the 48 hours remain.
    run.version = 2;
    EXPECT_EQ(Ask(500), 2u);

    // Within the global interval nothing comes, unless online says 0.
    Answered(run, TimeSpan::FromHours(1), 1);
    EXPECT_EQ(Ask(500), 2u);
    settings->settings.userFeedbackSettings->userFeedbackFrequencyHours = TimeSpan::Zero;
    EXPECT_EQ(Ask(500), 3u);

    settings->settings.userFeedbackSettings->disallowedFeedbackIDs = std::vector<std::string>{"Run100"};
    EXPECT_EQ(Ask(500), 3u);
    // The ban is lifted before the next block is set, so that the last refusal can come from the
    // prompt switch alone.
    settings->settings.userFeedbackSettings->disallowedFeedbackIDs.reset();
    save->device().userFeedbackData.allowedToShowFeedbackPrompt = false;
    EXPECT_EQ(Ask(500), 3u);
}

TEST_F(FeedbackTest, ZoneAndWorldQuestionsAskAboutVisitedAreas) {
    EXPECT_EQ(zone.id(), "Rooftops;Docks");
    // Without an analytics name the id falls back on the zone's own name. The id is also the key
    // of saved answers, so a changed name makes the question look unasked.
    zone._zoneAnalyticsName.clear();
    EXPECT_EQ(zone.id(), "Rooftops;Zone2");
    WorldUserFeedbackData world;
    world._world = Level::LevelWorld::Underground;
    store._feedbackData = {&zone, &world};
    Engine::OrderedMap<Level::LevelWorld, std::set<Level::LevelZone>> visited;
    // Rooftops has been visited, but not its Zone2, and Underground not at all, so neither the
    // zone question nor the world question applies.
    visited[Level::LevelWorld::Rooftops] = {Level::LevelZone::Zone1};
    service->ShowFeedbackPromptIfNeeded("EndOfRun", 0, {}, visited);
    EXPECT_TRUE(popup->shown.empty());
    // Now the zone question fits and the world question still does not. The distance stays 0, so
    // the length a run question asks for does not apply here.
    visited[Level::LevelWorld::Rooftops].insert(Level::LevelZone::Zone2);
    service->ShowFeedbackPromptIfNeeded("EndOfRun", 0, {}, visited);
    ASSERT_EQ(popup->shown.size(), 1u);
    EXPECT_EQ(popup->shown[0].feedbackData, &zone);
}

} // namespace
} // namespace Vellgate::Online::Testing
