// The age gate: the age limit per country and online override, the saved
// answers and their versions, the flow through the age, consent and
// tracking screens, and what it reports.

#include "AgeGateFixture.h"
#include "AnalyticsJournal.h"
#include "analytics/AgeGateAnalytics.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/TrackingConsentPrompt.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "online/AgeRestrictions.h"
#include "online/NoAppTrackingTransparency.h"
#include "online/PromptAppTrackingTransparency.h"
#include "online/services/AgeGateManager.h"
#include "persistence/save/ChangeableUserData.h"
#include "shop/ATTScreen.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentScreen.h"
#include "shop/ConsentToggle.h"

#include <gtest/gtest.h>

namespace Vellgate::Online::Testing {
namespace {

using Analytics::AgeGateAnalytics;
using Event = TestSupport::LoggedEvent;

class AgeGateTest : public ::testing::Test {
protected:
    AgeGateTest() {
        // Age 16 is added for us; fr and de-DE are not added here, and the tests expect 13 for
        // them.
        restrictions._thresholds.push_back({"us", 16, "United States"});
        // Tests go on writing to and reading from record itself after this call, so the user data
        // has to work on this very object and not on a copy.
        user->LoadData(record);
        sdks.StartEventSdk();
    }

    // Replaces the gate of an earlier call. The gate comes first because the age and consent
    // screens are built with it; it gets them through callbacks that look up the members when
    // called, so they may still be unset while it is constructed. Without a prompt, a tracking
    // object that asks nothing is used.
    std::shared_ptr<AgeGateManager> Make(std::shared_ptr<IAppTrackingTransparency> prompt = nullptr) {
        tracking = prompt ? prompt : std::make_shared<NoAppTrackingTransparency>();
        gate = std::make_shared<AgeGateManager>(
            user, settings, &restrictions, ui, locale, analytics, initializer, tracking,
            AgeGateManager::Screens{[this] { return ageScreen.get(); }, [this] { return consentScreen.get(); },
                                    [this] { return attScreen.get(); }});
        ageScreen = std::make_shared<Shop::AgeGateScreen>(gate);
        consentScreen = std::make_shared<Shop::ConsentScreen>(gate);
        return gate;
    }
    // Starts the flow; the post action counts.
    bool Start() {
        // A false result means no routine was needed and the post action has already run inside
        // this call; on true it runs in a later frame.
        return gate->StartAgeGateFlow([this] { ++postActions; });
    }
    std::vector<std::string> EventIds() const {
        std::vector<std::string> ids;
        for (const Event& e : sdks.EventSdkEvents())
            ids.push_back(e.eventId);
        return ids;
    }
    std::vector<Event> SentEvents() const { return sdks.EventSdkEvents(); }

    // The journal and the host are declared first and therefore destroyed last, after the gate and
    // screens that report to the one and run their routines on the other.
    TestSupport::AnalyticsJournal sdks;
    EngineHost host;
    Persistence::Save::UserData record;
    std::shared_ptr<Persistence::Save::ChangeableUserData> user =
        std::make_shared<Persistence::Save::ChangeableUserData>();
    AgeGateSettings settings;
    AgeRestrictions restrictions;
    std::shared_ptr<RecordingUI> ui = std::make_shared<RecordingUI>();
    std::shared_ptr<FixedLocale> locale = std::make_shared<FixedLocale>("en-US");
    std::shared_ptr<AgeGateAnalytics> analytics = std::make_shared<AgeGateAnalytics>();
    std::shared_ptr<CountingInitializer> initializer = std::make_shared<CountingInitializer>();
    std::shared_ptr<IAppTrackingTransparency> tracking;
    std::shared_ptr<AgeGateManager> gate;
    std::shared_ptr<Shop::AgeGateScreen> ageScreen;
    std::shared_ptr<Shop::ConsentScreen> consentScreen;
    // Takes no gate, unlike the other two screens, so one instance serves however often Make is
    // called.
    std::shared_ptr<Shop::ATTScreen> attScreen = std::make_shared<Shop::ATTScreen>();
    int postActions = 0;
};

TEST_F(AgeGateTest, TheLimitComesFromTheOnlineThresholdOrTheCountryOfTheLocale) {
    struct Row {
        const char* locale;
        std::optional<int> threshold;
        int age;
        int limit;
        bool adult;
    };
    // The online threshold wins over the country: with 18 set, a user of 16 in en-US is a child,
    // though the country's own limit would make the same user an adult. An age equal to the limit
    // counts as adult, as 16 of 16 and 13 of 13 show.
    const Row rows[] = {
        {"en-US", std::nullopt, 15, 16, false}, {"en-US", std::nullopt, 16, 16, true},
        {"en-US", 18, 16, 18, false},           {"en-US", 18, 15, 18, false},
        {"fr", std::nullopt, 13, 13, true},     {"fr", std::nullopt, 12, 13, false},
        {"de-DE", std::nullopt, 13, 13, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " age " + std::to_string(row.age));
        locale->locale = row.locale;
        settings.ageGateRestrictionThreshold = row.threshold;
        // A new gate for each row, so that the limit is worked out from this row's locale and
        // threshold.
        Make()->SetUserAge(row.age);
        EXPECT_EQ(gate->restrictionAge(), row.limit);
        EXPECT_EQ(gate->isUserAdult(), row.adult);
    }
    // The age report is judged with the new age and carries the locale.
    EXPECT_EQ(SentEvents().front(), (Event{"AgeGate", {{"Age", "15"}, {"IsChild", "True"}, {"Locale", "en-US"}}}));
    // The second row's report: age 16 meets the limit of 16, so IsChild, the second parameter, is
    // False.
    EXPECT_EQ(SentEvents()[1].parameters[1].second, "False");
}

TEST_F(AgeGateTest, AChildIsNeverAskedForConsentAndItsReportHasThreeEmptyParameters) {
    Make();
    EXPECT_TRUE(Start());
    EXPECT_TRUE(gate->ageGateShown());
    EXPECT_EQ(ui->screen, ageScreen.get());
    EXPECT_EQ(ageScreen->ages().front(), 3);
    EXPECT_EQ(ageScreen->ages().back(), 110);
    // No age has been picked yet, so the screen must not let the player go on.
    EXPECT_FALSE(ageScreen->confirmEnabled());
    ageScreen->SelectAge(12);
    ageScreen->Confirm();
    EXPECT_TRUE(gate->ageGateComplete());
    // Confirm stores the answer, but the flow itself goes on in a routine, which needs frames to
    // reach the post action.
    host.Frames(3);
    // Age 12 is below the 16 of en-US, so the consent screen is passed over. The consent report is
    // sent all the same, with its values empty instead of NotAllowed.
    EXPECT_EQ(ui->shownScreens, (std::vector<UI::Core::View*>{ageScreen.get()}));
    EXPECT_EQ(postActions, 1);
    EXPECT_EQ(initializer->late, 1);
    EXPECT_EQ(EventIds(), (std::vector<std::string>{"AgeGate", "ConsentGiven"}));
    EXPECT_EQ(SentEvents().back(),
              (Event{"ConsentGiven", {{"TargetedAds", ""}, {"GamePersonalization", ""}, {"QuickSelectOption", ""}}}));
}

TEST_F(AgeGateTest, AnAdultIsAskedForConsentAndTheScreenSaysHowItWasGiven) {
    struct Row {
        const char* name;
        std::function<void(Shop::ConsentScreen&)> answer;
        bool targetedAds, personalization;
        const char* option;
        bool trackingScreen;
    };
    // Pressing play with nothing changed accepts both consents and is reported as SelectAll. Once
    // a toggle change has been signalled, the toggles decide and the option becomes Custom.
    const Row rows[] = {
        {"skip", [](Shop::ConsentScreen& s) { s.OnSkipPressed(); }, false, false, "Skip", false},
        {"accept untouched", [](Shop::ConsentScreen& s) { s.OnPlayPressed(); }, true, true, "SelectAll", true},
        {"custom",
         [](Shop::ConsentScreen& s) {
             // The two consent rows as the template holds them; the
             // second switched on.
             for (int i = 0; i < 2; ++i) {
                 Engine::SceneObject* object = Engine::SceneObject::Create("ConsentRow");
                 auto* row = object->AddComponent<Shop::ConsentToggle>();
                 row->_toggle = object->AddComponent<Engine::Toggle>();
                 s._consentToggles.push_back({row});
             }
             // The position in the list decides the meaning: the first row is targeted ads, the
             // second personalization. Only the second is on, which gives the expected false and
             // true.
             s._consentToggles[1].toggle->toggle()->setIsOn(true);
             s.OnConsentChanged();
             s.OnPlayPressed();
         },
         false, true, "Custom", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture, so the answers, events, screens and count of the row before
        // are cleared. The record is emptied in place because the user data keeps working on it.
        record = {};
        sdks.journal.Clear();
        ui->shownScreens.clear();
        postActions = 0;
        Make();
        Start();
        ageScreen->SelectAge(30);
        ageScreen->Confirm();
        host.Frames(1);
        // Stops here if the frame did not bring up the consent screen, since answering a screen
        // that is not showing would prove nothing.
        ASSERT_EQ(ui->screen, consentScreen.get());
        row.answer(*consentScreen);
        // These frames carry the flow to its post action. Age and consent make two shown screens;
        // allowing targeted ads adds the tracking screen as a third.
        host.Frames(3);
        EXPECT_EQ(record.targetedAdsAllowed, row.targetedAds);
        EXPECT_EQ(record.gamePersonalizationAllowed, row.personalization);
        EXPECT_EQ(postActions, 1);
        // Targeted ads allowed: the tracking screen, for a frame here.
        EXPECT_EQ(ui->shownScreens.size(), row.trackingScreen ? 3u : 2u);
        EXPECT_EQ(SentEvents().back(), (Event{"ConsentGiven",
                                              {{"TargetedAds", row.targetedAds ? "Allowed" : "NotAllowed"},
                                               {"GamePersonalization", row.personalization ? "Allowed" : "NotAllowed"},
                                               {"QuickSelectOption", row.option}}}));
    }
}

TEST_F(AgeGateTest, EverythingAnsweredRunsThePostActionAtOnceWithoutARoutine) {
    record.userAge = 30;
    // A refusal is an answer too: the field is empty when consent is still to be asked, so a
    // stored false does not bring the screen back.
    record.targetedAdsAllowed = false;
    record.gamePersonalizationAllowed = true;
    Make();
    EXPECT_FALSE(Start());
    EXPECT_FALSE(gate->ageGateShown());
    EXPECT_EQ(postActions, 1);
    EXPECT_EQ(initializer->late, 1);
    EXPECT_TRUE(ui->shownScreens.empty());
    // A routine started by mistake would show up in these frames as a second post action.
    host.Frames(2);
    EXPECT_EQ(postActions, 1);
    EXPECT_TRUE(SentEvents().empty());
}

TEST_F(AgeGateTest, ARaisedVersionAsksTheAgeAgainAndANewAgeEmptiesTheConsent) {
    record.userAge = 30;
    record.targetedAdsAllowed = true;
    record.gamePersonalizationAllowed = true;
    // The record's version is left at its default, which is behind 2, so the saved age of 30 no
    // longer completes the gate.
    settings.ageGateRestrictionVersion = 2;
    Make();
    EXPECT_FALSE(gate->ageGateComplete());
    EXPECT_TRUE(Start());
    EXPECT_EQ(ui->screen, ageScreen.get());
    ageScreen->SelectAge(31);
    ageScreen->Confirm();
    EXPECT_EQ(record.ageGateVersion, 2);
    // Both consents must become empty and not false. Empty means not asked, and that is what
    // brings up the consent screen in the next frame for a user of 31.
    EXPECT_FALSE(record.targetedAdsAllowed.has_value());
    EXPECT_FALSE(record.gamePersonalizationAllowed.has_value());
    host.Frames(1);
    EXPECT_EQ(ui->screen, consentScreen.get());
}

TEST_F(AgeGateTest, ASavedConsentUnderTheLimitIsResetWhenTheGateIsMade) {
    record.userAge = 15;
    record.targetedAdsAllowed = true;
    record.gamePersonalizationAllowed = true;
    // Making the gate is enough; no flow is started. At 15, under the limit of 16, both saved
    // permissions turn to false, and no event is sent for it.
    Make();
    EXPECT_EQ(record.targetedAdsAllowed, false);
    EXPECT_EQ(record.gamePersonalizationAllowed, false);
    EXPECT_TRUE(SentEvents().empty());
}

TEST_F(AgeGateTest, WithAPromptTheFlowRunsEveryStartAndReportsItsAnswer) {
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    Engine::ManualExecutor executor;
    auto prompt = std::make_shared<Engine::TrackingConsentPrompt>(journal, script, executor);
    script.Enqueue("TrackingConsent.RequestAuthorization", "DENIED");
    record.userAge = 30;
    // Age and consent are settled, so without a prompt Start would return false here. With one,
    // the flow runs regardless and opens the tracking screen straight away.
    record.targetedAdsAllowed = false;
    record.gamePersonalizationAllowed = false;
    Make(std::make_shared<PromptAppTrackingTransparency>(prompt));
    EXPECT_TRUE(Start());
    EXPECT_EQ(ui->screen, attScreen.get());
    // The answer is still held by the executor, so the flow has to wait on it through these frames
    // without running the post action. RunPending then releases it.
    host.Frames(3);
    EXPECT_EQ(postActions, 0);
    executor.RunPending();
    host.Frames(2);
    EXPECT_EQ(postActions, 1);
    EXPECT_EQ(gate->appTrackingTransparencyStatus(), "DENIED");
    EXPECT_FALSE(gate->appTrackingTransparencyAllowTargetedAds());
    EXPECT_EQ(EventIds(), (std::vector<std::string>{"AppTransparencyTrackingPopUp"}));
    EXPECT_EQ(SentEvents()[0].parameters[0], (std::pair<std::string, std::string>{"AuthorizationStatus", "DENIED"}));
}

TEST(AgeGateAnalyticsTest, AConsentChangeNamesOnlyTheChoicesThatChanged) {
    TestSupport::AnalyticsJournal sdks;
    sdks.StartEventSdk();
    AgeGateAnalytics analytics;
    // The arguments come in pairs, a changed flag followed by the new value, first for ads and
    // then for personalization. Here ads changed to false, while personalization is true but
    // unchanged and so goes unnamed.
    analytics.TrackConsentUpdate(true, false, false, true);
    analytics.TrackConsentUpdate(true, true, true, false);
    analytics.TrackUserAgeDelayed(40, false, "fr");
    EXPECT_EQ(sdks.EventSdkEvents()[0], (Event{"ConsentChanged", {{"TargetedAdsChangedTo", "NotAllowed"}}}));
    EXPECT_EQ(sdks.EventSdkEvents()[1],
              (Event{"ConsentChanged",
                     {{"TargetedAdsChangedTo", "Allowed"}, {"GamePersonalizationChangedTo", "NotAllowed"}}}));
    EXPECT_EQ(sdks.EventSdkEvents()[2],
              (Event{"AgeGateDelayed", {{"Age", "40"}, {"IsChild", "False"}, {"Locale", "fr"}}}));
}

} // namespace
} // namespace Vellgate::Online::Testing
