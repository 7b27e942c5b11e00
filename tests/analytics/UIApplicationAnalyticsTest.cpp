// The interface and application reports as the SDKs receive them: timed
// screen and page events and the tracked-page rule, popups without their
// empty parameters, the buttons, the settings changes, the tutorial's
// counts (to attribution under its own id), the notification that opened
// the app (once), the update-state changes and the benchmark's figures.

#include "AnalyticsFixture.h"
#include "analytics/AttributionAnalytics.h"
#include "analytics/BenchmarkAnalytics.h"
#include "analytics/InAppUpdatesAnalytics.h"
#include "analytics/NarrativeAnalytics.h"
#include "analytics/NotificationAnalytics.h"
#include "analytics/SettingsAnalytics.h"
#include "analytics/TutorialAnalytics.h"
#include "analytics/UIAnalytics.h"
#include "engine/base/DateTime.h"
#include "online/IGameNotificationsPlatform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Vellgate::Analytics::Testing {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// GoogleTest builds a new fixture for each test, so the journal, log capture, settings and gate
// start fresh. The tests drive one analytics object and then compare the complete list of what the
// SDKs received, so an extra, missing or reordered report fails them.
class UIApplicationAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdks.StartEventSdk();
        AttributionAnalytics::Init("user", settings, gate);
        // Whatever the two starts recorded is dropped here. The tests compare whole call lists and
        // would otherwise have to include the startup calls.
        sdks.journal.Clear();
    }
    // "id {k=v, ...}" per event the event analytics SDK received.
    std::vector<std::string> Events() const {
        // Parameters are written in the order received, so these rows check their order too. An
        // empty value still prints as "key=", which tells an empty parameter apart from one that
        // was left out.
        std::vector<std::string> rows;
        for (const auto& event : sdks.EventSdkEvents()) {
            std::string row = event.eventId + (event.timed ? " timed" : "");
            for (const auto& [key, value] : event.parameters)
                row += " " + key + "=" + value;
            rows.push_back(row);
        }
        return rows;
    }

    TestSupport::AnalyticsJournal sdks;
    LogLines logs;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    Gate gate;
};

TEST_F(UIApplicationAnalyticsTest, PagesStartOnEveryChangeButEndOnlyTheTrackedOne) {
    UIAnalytics analytics;
    analytics.ScreenShown("MainScreen(Clone)", std::string("ShopPage(Clone)"));
    // The second argument is the page being left. HideoutPage is not the tracked page, which is
    // still ShopPage from ScreenShown, so CrewPage gets a start but does not become tracked and
    // never gets an end. The next change does name ShopPage as the page left, so ShopPage ends and
    // RunPage takes its place, to be ended when the screen closes.
    analytics.MainMenuPageChanged("CrewPage", "HideoutPage") /* not the tracked page */;
    analytics.MainMenuPageChanged("RunPage(Clone)", "ShopPage(Clone)");
    analytics.ScreenClosed("MainScreen(Clone)");
    EXPECT_EQ(sdks.Calls("EventSdk"), (std::vector<std::string>{
                                          "logEvent(UIScreenMainScreen, true)",
                                          "logEvent(UIPageShopPage, true)",
                                          "logEvent(UIPageCrewPage, true)",
                                          "logEvent(UIPageRunPage, true)",
                                          "endTimedEvent(UIPageShopPage)",
                                          "endTimedEvent(UIScreenMainScreen)",
                                          "endTimedEvent(UIPageRunPage)",
                                      }));
    // The four are the starts of MainScreen, ShopPage, CrewPage and RunPage.
    EXPECT_TRUE(sdks.Calls("Attribution").size() == 4u) << "the starts go to attribution, the ends do not";
}

TEST_F(UIApplicationAnalyticsTest, ButtonsAndPopupsLeaveOutEmptyParametersAndTemplateMarks) {
    UIAnalytics analytics;
    analytics.PopupClosed("LeavePopup(Clone)", "", "");
    analytics.PopupClosed("ShopPopup(Clone)", "NotEnoughCoins", "Bought");
    // Both template marks must go, the one in the middle as well as the one at the end, giving
    // "MissionsButton". The plain space in "Shop Button" below is kept.
    analytics.MainMenuButtonClicked("Missions(Clone)Button(Clone)");
    analytics.StatusBarButtonClicked("Shop Button");
    analytics.PlayersProfileHighscoreButtonClicked();
    analytics.ShopShown(false);
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "Pop-UpShown PopupID=LeavePopup",
                            "Pop-UpShown PopupID=ShopPopup CauseOfPopUp=NotEnoughCoins Action=Bought",
                            "MainScreenButton ButtonId=MissionsButton",
                            "TopBarButton ButtonId=Shop Button",
                            "StatsPaneButtons ButtonId=Highscore",
                            "ShopShown PurchasingInitialized=False",
                        }));
}

TEST_F(UIApplicationAnalyticsTest, SettingsChangedNamesOnlyWhatChangedAndIsSentAtEveryHide) {
    SettingsAnalytics analytics;
    // The values are positional: music is second and frame rate fourth. Frame rate starts off
    // here, so that flipping everything reports one True among three False values.
    const SettingsSnapshot on{true, true, true, false};
    SettingsSnapshot musicOff = on;
    musicOff.music = false;
    SettingsSnapshot allFlipped{false, false, false, true};
    // Equal snapshots still send an event, with NA in every place. Where a setting differs, the
    // value reported is the one from the second snapshot.
    analytics.LogSettings(on, on);
    analytics.LogSettings(on, musicOff);
    analytics.LogSettings(on, allFlipped);
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "SettingsChanged SoundEffects=NA Music=NA HDGraphics=NA FrameRate=NA",
                            "SettingsChanged SoundEffects=NA Music=False HDGraphics=NA FrameRate=NA",
                            "SettingsChanged SoundEffects=False Music=False HDGraphics=False FrameRate=True",
                        }));
}

TEST_F(UIApplicationAnalyticsTest, TutorialCountsRepeatedCheckpointsAndAttributionGetsItsOwnEvent) {
    TutorialAnalytics analytics;
    analytics.ClearLog();
    // The float identifies the checkpoint, and entering the same value again counts as a repeat.
    // Entries at 10, 20, 20 and 30 give one number per checkpoint, "0;1;0". The entry at 10 comes
    // before LogTutorialStarted and is still counted, so the start must not reset the counts.
    // Nothing is sent until completion.
    analytics.LogTutorialStepEntered(10.0f);
    analytics.LogTutorialStarted();
    analytics.LogTutorialStepEntered(20.0f);
    analytics.LogTutorialStepEntered(20.0f);
    analytics.LogTutorialStepEntered(30.0f);
    analytics.LogTutorialCompleted();
    EXPECT_EQ(Events(), (std::vector<std::string>{"TutorialProgress CompletedState=0;1;0"}));
    EXPECT_EQ(sdks.Calls("Attribution"),
              (std::vector<std::string>{"trackEvent(std_tutorial_completion, {std_content=0;1;0, std_success=True})"}));

    // Two separate resets: the journal forgets the calls already checked, and ClearLog forgets the
    // checkpoint counts. With no checkpoint entered, completion still sends its event, with an
    // empty list.
    sdks.journal.Clear();
    analytics.ClearLog();
    analytics.LogTutorialCompleted();
    EXPECT_EQ(Events(), (std::vector<std::string>{"TutorialProgress CompletedState="}))
        << "a new tutorial level starts its counts afresh";
}

class Notifications final : public Online::IGameNotificationsPlatform {
public:
    Engine::EventView<const Online::GameNotification&> notificationReceived() override { return _received.view(); }
    void ScheduleNotification(Online::GameNotification*) override {}
    void CancelNotification(std::int32_t) override {}
    void DismissNotification(std::int32_t) override {}
    void CancelAllScheduledNotifications() override {}
    void DismissAllDisplayedNotifications() override {}
    std::optional<Online::GameNotification> GetLastNotification() override {
        // Checked before last is returned, so a failure wins even while a notification is still
        // stored.
        if (broken) throw std::runtime_error("intent unreadable");
        return last;
    }
    std::optional<Online::GameNotification> last;
    bool broken = false;

private:
    Engine::Event<const Online::GameNotification&> _received;
};

Online::GameNotification Notification(int id, std::optional<std::string> title) {
    Online::GameNotification notification;
    notification.id = id;
    notification.title = std::move(title);
    return notification;
}

TEST_F(UIApplicationAnalyticsTest, TheNotificationThatOpenedTheAppIsReportedOnceWithThePhoneTime) {
    auto platform = std::make_shared<Notifications>();
    Engine::Event<> focused;
    Engine::DateTime now(2026, 5, 2, 9, 5, 0, Engine::DateTimeKind::Local);
    // The clock lambda captures now by reference, so assigning now later moves the phone time. The
    // analytics object is declared after now and focused and is therefore destroyed before them.
    NotificationAnalytics analytics(
        platform, [&] { return now; }, focused.view());
    EXPECT_TRUE(Events().empty()) << "no notification opened the app";

    platform->last = Notification(4, std::string("Vault ready"));
    focused.Publish();
    // The second focus finds the same notification, id 4, and must add no row.
    focused.Publish();
    now = Engine::DateTime(2026, 5, 2, 21, 40, 0, Engine::DateTimeKind::Local);
    // A new id is reported even without a title: MessageId becomes NA and one warning is logged.
    platform->last = Notification(5, std::nullopt);
    focused.Publish();
    // The exception must not escape from Publish. It ends up as one error line carrying its text,
    // and no event is sent.
    platform->broken = true;
    focused.Publish();
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "NotificationResponded PhoneTime=9:5 MessageId=Vault ready",
                            "NotificationResponded PhoneTime=21:40 MessageId=NA",
                        }));
    EXPECT_EQ(logs.warnings(), (std::vector<std::string>{"The notification the app was opened from has no title"}));
    EXPECT_EQ(logs.errors(), (std::vector<std::string>{"The notification the app was opened from could not be read: "
                                                       "intent unreadable"}));
}

TEST_F(UIApplicationAnalyticsTest, UpdateStateIsSentOnlyOnAChangeAndBenchmarkFiguresHaveOneDecimal) {
    InAppUpdatesAnalytics updates;
    // Both flags false match the starting state, so this first call sends nothing. Of the four
    // calls only the switch to true and the switch back to false produce rows.
    updates.LogUpdateAvailableState(false, false);
    updates.LogUpdateAvailableState(true, false);
    updates.LogUpdateAvailableState(true, false);
    updates.LogUpdateAvailableState(false, false);
    BenchmarkAnalytics benchmark;
    // Figures are rounded, not cut: 24.96 becomes 25.0 and 59.94 becomes 59.9. 47.25 is exactly
    // halfway in binary and must go up to 47.3, where rounding half to even would give 47.2. The
    // frame count stays a whole number.
    benchmark.LogTutorialBenchmarkResult(24.96f, 41.0f, 47.25f, 59.94f, 50.0f, 812);
    NarrativeAnalytics narrative;
    narrative.LogEndOfNarrativeScene("HideoutIntro");
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "OnlineSettingsMessage UpdateAvailableState=True;False",
                            "OnlineSettingsMessage UpdateAvailableState=False;False",
                            "TutorialBenchmarkResult 1stPercentiles=25.0 5thPercentiles=41.0 10thPercentiles=47.3 "
                            "50thPercentiles=59.9 Threshold=50.0 FrameCount=812",
                            "NarrativeSceneEnd NarrativeID=HideoutIntro",
                        }));
}

} // namespace
} // namespace Vellgate::Analytics::Testing
