// The platform stand-ins: tasks completed on another thread, the SDK's
// scripted start-up, remote configuration, the journal, and the URL gate.

#include "engine/base/Errors.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/PlatformTask.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/TrackingConsentPrompt.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/VirtualClock.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using namespace Engine;

TEST(PlatformTaskTest, ContinuationRunsOnTheCompletingThreadOrAtOnceWhenFinished) {
    PlatformTask<int> task;
    std::promise<std::thread::id> ranOn;
    // ContinueWith returns a task of its own, which completes after the callback has run. It is
    // still open here because the source has no result yet.
    PlatformAction chained = task.ContinueWith([&](const PlatformTask<int>& t) {
        EXPECT_EQ(t.result(), 7);
        ranOn.set_value(std::this_thread::get_id());
    });
    EXPECT_FALSE(chained.isCompleted());

    // A plain variable is enough: the other thread writes it before SetResult and this one reads
    // it only after the join.
    std::thread::id worker;
    std::thread completer([&] {
        worker = std::this_thread::get_id();
        task.SetResult(7);
    });
    completer.join();
    EXPECT_EQ(ranOn.get_future().get(), worker);
    EXPECT_EQ(chained.status(), PlatformTaskStatus::Completed);

    // Already finished: the callback runs inline, here.
    std::optional<std::thread::id> inline_;
    task.ContinueWith([&](const PlatformTask<int>&) { inline_ = std::this_thread::get_id(); });
    EXPECT_EQ(inline_, std::this_thread::get_id());
}

TEST(PlatformTaskTest, FailuresAndMisuse) {
    PlatformTask<int> canceled;
    canceled.SetCanceled();
    EXPECT_THROW(canceled.result(), InvalidOperationError);
    // A canceled task is finished for good, so a result arriving late is an error and does not
    // overwrite the outcome.
    EXPECT_THROW(canceled.SetResult(1), InvalidOperationError);

    PlatformTask<int> faulted;
    faulted.SetException(std::make_exception_ptr(IOError("disk gone")));
    EXPECT_THROW(faulted.result(), IOError);

    // A throwing continuation faults the task it returns, not the source.
    PlatformAction chained = PlatformTask<int>::FromResult(1).ContinueWith(
        [](const PlatformTask<int>&) { throw std::runtime_error("boom"); });
    // The source was already finished, so the callback ran inside ContinueWith and the fault can
    // be checked without waiting.
    EXPECT_TRUE(chained.isFaulted());

    PlatformTask<int> a;
    // A copy refers to the same task, and equality tests that identity: two fresh tasks differ
    // although both are equally unfinished.
    PlatformTask<int> copy = a;
    EXPECT_TRUE(copy == a);
    EXPECT_FALSE(PlatformTask<int>() == a);
}

// Members are constructed in the order they are declared, and the SDK is built from the four
// before it, so it has to stay last.
class SdkTest : public ::testing::Test {
protected:
    PlatformJournal journal;
    PlatformScript script;
    ManualExecutor executor;
    VirtualClock clock{DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc)};
    AppPlatformSdk sdk{journal, script, executor, clock};
};

TEST_F(SdkTest, DependencyCheckAnswersFromTheScriptOnlyWhenTheExecutorRuns) {
    struct Case {
        const char* what;
        std::optional<PlatformAnswer> answer;
        PlatformTaskStatus status;
        std::optional<DependencyStatus> result;
    };
    // Only a failure and a cancellation set the outcome directly; a value is read as a status
    // name. A name that is not known faults the task instead of throwing at the call, so callers
    // meet every one of these errors in the same place.
    const Case cases[] = {
        {"default", std::nullopt, PlatformTaskStatus::Completed, DependencyStatus::Available},
        {"named status", PlatformAnswer::Value("UnavailableUpdateRequired"), PlatformTaskStatus::Completed,
         DependencyStatus::UnavailableUpdateRequired},
        {"failure", PlatformAnswer::Failure("no services"), PlatformTaskStatus::Faulted, std::nullopt},
        {"canceled", PlatformAnswer::Canceled(), PlatformTaskStatus::Canceled, std::nullopt},
        {"unknown name", PlatformAnswer::Value("Maybe"), PlatformTaskStatus::Faulted, std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.answer) script.Enqueue("AppPlatformSdk.CheckAndFixDependenciesAsync", *c.answer);
        PlatformTask<DependencyStatus> task = sdk.CheckAndFixDependenciesAsync();
        // The answer may not show before the executor runs, not even for a failure, so callers can
        // attach a continuation first.
        EXPECT_FALSE(task.isCompleted()) << c.what;
        executor.RunPending();
        EXPECT_EQ(task.status(), c.status) << c.what;
        if (c.result) {
            EXPECT_EQ(task.result(), *c.result) << c.what;
        }
    }
    // A call is journalled whatever its outcome, which makes five entries for the five rows.
    EXPECT_EQ(journal.Count("AppPlatformSdk.CheckAndFixDependenciesAsync"), std::size(cases));

    script.Enqueue("AppPlatformSdk.DefaultInstance", "false");
    EXPECT_FALSE(sdk.defaultInstanceExists());
    EXPECT_TRUE(sdk.defaultInstanceExists()); // the queue is used up: default again
}

TEST_F(SdkTest, JournalKeepsCallsOfAllProductsInOrderWithArguments) {
    Clipboard clipboard(journal);
    sdk.crashReporter().SetCustomKey("BuildType", "release");
    sdk.analytics().SetUserProperty("build_type", "release");
    clipboard.setText("player-1");
    // Setting the key a second time adds another journal entry, while the reporter itself keeps
    // only the newest value, "qa".
    sdk.crashReporter().SetCustomKey("BuildType", "qa");
    EXPECT_EQ(journal.calls(), (std::vector<PlatformCall>{
                                   {"CrashReporter.setCustomKey", {"BuildType", "release"}},
                                   {"AppAnalytics.setUserProperty", {"build_type", "release"}},
                                   {"Clipboard.setText", {"player-1"}},
                                   {"CrashReporter.setCustomKey", {"BuildType", "qa"}},
                               }))
        << journal.Describe();
    EXPECT_EQ(sdk.crashReporter().customKey("BuildType"), "qa");
    EXPECT_EQ(sdk.analytics().userProperty("game_signature"), std::nullopt);
    EXPECT_EQ(clipboard.text(), "player-1");
}

TEST_F(SdkTest, RemoteConfigFetchOutcomesAndActivation) {
    RemoteConfig& config = sdk.remoteConfig();
    // The values go in as b, a and come back from allValues as a, b, ordered by key.
    config.SetServerValues({{"b", "2"}, {"a", "1"}});

    // A successful fetch brings values, but only activation makes them current.
    PlatformAction fetch = config.FetchAsync(TimeSpan::FromHours(12));
    // The journal holds the cache time in whole seconds: 12 hours are 43200.
    EXPECT_EQ(journal.CallsTo("RemoteConfig.FetchAsync").back(), std::vector<std::string>{"43200"});
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Pending);
    executor.RunPending();
    ASSERT_EQ(fetch.status(), PlatformTaskStatus::Completed);
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.info().fetchTime, clock.utcNow());
    EXPECT_TRUE(config.allValues().empty());
    PlatformTask<bool> activate = config.ActivateAsync();
    executor.RunPending();
    // True means that this activation made fetched values current. The one at the end of the test
    // gives false, because nothing new had been fetched by then.
    EXPECT_TRUE(activate.result());
    EXPECT_EQ(config.allValues(), (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "2"}}));

    struct Case {
        PlatformAnswer answer;
        PlatformTaskStatus task;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    // A completed task does not mean that values arrived: Throttled and Failure both complete, and
    // only info() tells what happened. The order of the rows matters, since the last one expects
    // the Pending and Error left behind by the row before it.
    const Case cases[] = {
        {PlatformAnswer::Value("Throttled"), PlatformTaskStatus::Completed, LastFetchStatus::Failure,
         FetchFailureReason::Throttled},
        {PlatformAnswer::Value("Failure"), PlatformTaskStatus::Completed, LastFetchStatus::Failure,
         FetchFailureReason::Error},
        {PlatformAnswer::Value("Pending"), PlatformTaskStatus::Completed, LastFetchStatus::Pending,
         FetchFailureReason::Error},
        // A faulted fetch leaves what the service reports alone.
        {PlatformAnswer::Failure("offline"), PlatformTaskStatus::Faulted, LastFetchStatus::Pending,
         FetchFailureReason::Error},
    };
    // The server now offers only c, yet after four fetches without success the current values must
    // still be the two from before, a and b.
    config.SetServerValues({{"c", "3"}});
    for (const Case& c : cases) {
        script.Enqueue("RemoteConfig.FetchAsync", c.answer);
        PlatformAction task = config.FetchAsync(TimeSpan::Zero);
        executor.RunPending();
        EXPECT_EQ(task.status(), c.task) << c.answer.text;
        EXPECT_EQ(config.info().lastFetchStatus, c.status) << c.answer.text;
        EXPECT_EQ(config.info().lastFetchFailureReason, c.reason) << c.answer.text;
    }
    // None of those fetches brought the new server values.
    PlatformTask<bool> again = config.ActivateAsync();
    executor.RunPending();
    EXPECT_FALSE(again.result());
    EXPECT_EQ(config.allValues().size(), 2u);
}

TEST(UrlOpenerTest, OnlyHttpAndHttpsWithAHostAreHandedOn) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/help?x=1", true},
        {"HTTP://example.com", true},
        {"http://127.0.0.1:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--version", false},
        {"--help", false},
        {"example.com", false},
        {"", false},
    };
    PlatformJournal journal;
    UrlOpener opener(journal);
    for (const Case& c : cases) {
        EXPECT_EQ(opener.OpenUrl(c.url), c.allowed) << c.url;
        // Refused addresses are journalled too, so the last entry tells both what was asked for
        // and how it was decided.
        EXPECT_EQ(journal.calls().back(),
                  (PlatformCall{"UrlOpener.OpenUrl", {c.url, c.allowed ? "recorded" : "refused"}}))
            << c.url;
    }
}

TEST(PlatformScriptTest, AnswersAreTakenPerCallOldestFirst) {
    PlatformScript script;
    script.Enqueue("A", "1");
    script.Enqueue("B", "x");
    script.Enqueue("A", PlatformAnswer::Failure("2"));
    // Answers are queued by call name. Taking both of A's leaves B's single answer in place, and a
    // third Take for A yields nothing instead of repeating the last one.
    EXPECT_EQ(script.Take("A")->text, "1");
    EXPECT_EQ(script.Take("A")->kind, PlatformAnswer::Kind::Failure);
    EXPECT_FALSE(script.Take("A").has_value());
    EXPECT_EQ(script.pendingCount("B"), 1u);
}

} // namespace

namespace {

using namespace Engine;

TEST(LocalNotificationsTest, SendsUnderScriptedOrCountedIdsAndWithdrawsAll) {
    PlatformJournal journal;
    PlatformScript script;
    LocalNotifications service(journal, script);
    service.RegisterChannel({"c0", "Channel", "About", 4, true, false, true, false, 1});
    LocalNotification n;
    n.title = "T";
    n.text = "B";
    n.fireTime = DateTime(2030, 1, 2, 3, 4, 5, DateTimeKind::Local);
    EXPECT_EQ(service.SendNotification(n, "c0"), 1);
    // A scripted id also moves the counter: after 40 the next unscripted notification gets 41, not
    // 2.
    script.Enqueue("LocalNotifications.SendNotification", "40");
    EXPECT_EQ(service.SendNotification(n, "c0"), 40);
    EXPECT_EQ(service.SendNotification(n, "c0"), 41);
    // An explicit id replaces what was scheduled under it.
    service.SendNotification(n, "c1", 40);
    // Ids 1, 41 and 40 remain. The replacement for 40 sits at the end of the list, which is why
    // back() shows channel c1.
    ASSERT_EQ(service.scheduled().size(), 3u);
    EXPECT_EQ(service.scheduled().back().channel, "c1");
    service.CancelScheduledNotification(1);
    EXPECT_EQ(service.scheduled().size(), 2u);
    service.CancelAllScheduledNotifications();
    service.CancelAllDisplayedNotifications();
    EXPECT_TRUE(service.scheduled().empty());

    const auto sends = journal.CallsTo("LocalNotifications.SendNotification");
    ASSERT_EQ(sends.size(), 4u);
    EXPECT_EQ(sends[0],
              (std::vector<std::string>{"c0", "T", "B", n.fireTime.ToString("o"), "-1", "", "false", "", ""}));
    // The last recorded argument is the explicit id, and it is empty for a send that left the id
    // to the service, as in the first entry.
    EXPECT_EQ(sends[3].back(), "40");
    EXPECT_EQ(journal.CallsTo("LocalNotifications.RegisterChannel")[0],
              (std::vector<std::string>{"c0", "Channel", "About", "4", "true", "false", "true", "false", "1"}));
    EXPECT_EQ(journal.Count("LocalNotifications.CancelAllDisplayedNotifications"), 1u);
}

TEST(LocalNotificationsTest, HandsBackTheOpeningIntentAndRaisesReceived) {
    PlatformJournal journal;
    PlatformScript script;
    LocalNotifications service(journal, script);
    EXPECT_FALSE(service.GetLastNotificationIntent());
    LocalNotificationIntent intent{7, "c0", {}};
    service.SetLastNotificationIntent(intent);
    // Reading the intent does not use it up: the next line asks again and gets the same one.
    ASSERT_TRUE(service.GetLastNotificationIntent());
    EXPECT_EQ(service.GetLastNotificationIntent()->id, 7);
    int received = 0;
    Subscription s =
        service.notificationReceived().Subscribe([&](const LocalNotificationIntent& i) { received += i.id; });
    service.Receive(intent);
    // The handler adds up ids, so being raised twice would give 14.
    EXPECT_EQ(received, 7);
    // The player taps a scheduled one.
    LocalNotification tapped;
    tapped.group = "VaultReady";
    const int id = service.SendNotification(tapped, "c0");
    // The scripted answer is the id of a scheduled notification, and the service returns that
    // notification's content as the intent in place of the one set earlier. The answer is used up
    // by the first read below, so the second shows that the new intent stays.
    script.Enqueue("LocalNotifications.GetLastNotificationIntent", std::to_string(id));
    ASSERT_TRUE(service.GetLastNotificationIntent());
    EXPECT_EQ(service.GetLastNotificationIntent()->notification.group, "VaultReady");
    // Reads that find nothing count as well: one before the intent was set, two after it and two
    // after the tap.
    EXPECT_EQ(journal.Count("LocalNotifications.GetLastNotificationIntent"), 5u);
}

TEST(TrackingConsentPromptTest, CompletesOnTheExecutorWithTheScriptedStatus) {
    PlatformJournal journal;
    PlatformScript script;
    ManualExecutor executor;
    TrackingConsentPrompt prompt(journal, script, executor);
    // Two answers are queued for three requests. The scripted text is passed on as it stands, a
    // cancellation is reported as DENIED, and the third request, with nothing queued, gets
    // AUTHORIZED.
    script.Enqueue("TrackingConsent.RequestAuthorization", "RESTRICTED");
    script.Enqueue("TrackingConsent.RequestAuthorization", PlatformAnswer::Canceled());
    std::vector<std::string> answers;
    prompt.RequestAuthorization([&](const std::string& s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    // Asking does not change the status; it moves only when the executor delivers the answer.
    EXPECT_EQ(prompt.status(), "NOT_DETERMINED");
    executor.RunPending();
    prompt.RequestAuthorization([&](const std::string& s) { answers.push_back(s); });
    prompt.RequestAuthorization([&](const std::string& s) { answers.push_back(s); });
    // Both open requests are answered in the order they were made, so the status ends on the later
    // one, AUTHORIZED.
    executor.RunPending();
    EXPECT_EQ(answers, (std::vector<std::string>{"RESTRICTED", "DENIED", "AUTHORIZED"}));
    EXPECT_EQ(prompt.status(), "AUTHORIZED");
    EXPECT_EQ(journal.Count("TrackingConsent.RequestAuthorization"), 3u);
}

} // namespace
