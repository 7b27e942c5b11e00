// The consent views in the running game, over their shipped templates: the
// consent screen's choice follows its toggles (untouched or all off again
// means everything accepted), its play button shows its first line only
// while every toggle is off, skip refuses both; later the consent popup
// shows the stored answers, stores nothing and reports nothing without a
// change, and reports only the change made; a row's details button opens
// the consent's long text.

#include "ViewsFlow.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "persistence/save/ISaveGame.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentDetailsPopup.h"
#include "shop/ConsentPopup.h"
#include "shop/ConsentScreen.h"
#include "shop/ConsentToggle.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/VerticalLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Takes a started game through the age gate to the consent screen and, in the second test, on to
// the popup, then reads back what was chosen, saved and sent. ToConsentScreen has to succeed
// before anything touches screen, which is null until then, and the popup is opened only once the
// main screen is in front. The journal records from the start of the game, so ConsentChanges gives
// a running total and not the events of the last step.
struct ConsentFlow {
    ConsentFlow() : flow("consent-views") {
        flow.harness.answerAgeGate = false;
        flow.harness.settings.analyticsJournal = journal;
        flow.Start();
        // Kept as a flag because GoogleTest's fatal assertions cannot be used in a constructor;
        // each test asserts it first.
        started = flow.harness.StepUntilMenu(600) > 0;
    }
    // Answers the age gate with 30 and waits for the consent screen. The screen pointer is set
    // before the second wait, so a non-null pointer does not show that the screen is in front;
    // only the returned true does.
    bool ToConsentScreen() {
        auto age = Service::Get<Shop::AgeGateScreen>();
        if (!flow.StepUntil([&] { return flow.Ui().currentScreen() == age.get() && ViewsFlow::Settled(age.get()); },
                            120))
            return false;
        age->SelectAge(30);
        age->Confirm();
        screen = Service::Get<Shop::ConsentScreen>();
        return flow.StepUntil(
            [&] { return flow.Ui().currentScreen() == screen.get() && ViewsFlow::Settled(screen.get()); }, 120);
    }
    // Looked up by its id on each call. OpenPopup compares addresses, so it relies on getting the
    // same popup back each time.
    Shop::ConsentPopup& Popup() { return flow.Ui().popups().Get<Shop::ConsentPopup>("consentPopup"); }
    bool OpenPopup() {
        Popup().Show();
        return flow.StepUntil([&] { return flow.Ui().currentPopup() == &Popup() && ViewsFlow::Settled(&Popup()); },
                              120);
    }
    // The "ConsentChanged" events sent so far, as their journal lines.
    std::vector<std::string> ConsentChanges() const {
        std::vector<std::string> lines;
        // The empty check has to stand before arguments[0], since a call may have been journalled
        // without arguments.
        for (const Engine::PlatformCall& call : journal->calls())
            if (call.name == "EventSdk.logEvent" && !call.arguments.empty() && call.arguments[0] == "ConsentChanged")
                lines.push_back(call.JsonLine());
        return lines;
    }

    std::shared_ptr<Engine::PlatformJournal> journal = std::make_shared<Engine::PlatformJournal>();
    ViewsFlow flow;
    bool started = false;
    std::shared_ptr<Shop::ConsentScreen> screen;
};

TEST(ConsentStartup, TheConsentScreensChoiceFollowsItsTogglesAndSkipRefusesBoth) {
    ConsentFlow f;
    ASSERT_TRUE(f.started);
    ASSERT_TRUE(f.ToConsentScreen());
    Shop::ConsentScreen& screen = *f.screen;
    ASSERT_EQ(screen._consentToggles.size(), 2u);
    // Index 0 is the ads toggle and index 1 the personal one; the taps, the number keys and the
    // first two fields of each expected choice below keep this order.
    Shop::ConsentToggle& ads = *screen._consentToggles[0].toggle;
    Shop::ConsentToggle& personal = *screen._consentToggles[1].toggle;
    EXPECT_EQ(ads._consentHeader->text(), "Tailored ads");
    EXPECT_EQ(personal._consentHeader->text(), "Personal game");
    EXPECT_EQ(screen._buttonPlayLine1->text(), "Accept all");
    EXPECT_EQ(screen._buttonPlayLine2->text(), "Play");
    EXPECT_EQ(screen._buttonSkip->text(), "Skip");
    EXPECT_EQ(screen._title->text(), "Your choices");
    EXPECT_EQ(screen._footerText.textLabel->text(), "You can change these at any time in the settings.");

    struct Row {
        const char* name;
        std::vector<int> taps;
        bool byKeys;
        Online::ConsentEventPayload choice;
    };
    // The first two fields of a choice are the answers for ads and personal. Taps {0, 1} and {0,
    // 0} both give true for the two of them, and only the last field tells them apart: it is true
    // when everything was accepted with the toggles off, false when each was switched on by hand.
    const std::vector<Row> rows{
        {"untouched", {}, false, {true, true, false, true}},
        {"first only", {0}, false, {true, false, false, false}},
        {"first only, by its key", {0}, true, {true, false, false, false}},
        {"second only", {1}, false, {false, true, false, false}},
        {"both", {0, 1}, false, {true, true, false, false}},
        {"on and off again", {0, 0}, false, {true, true, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Shown again, the screen starts all off.
        screen.internalCallbacks().showInstant();
        f.flow.Step(2);
        for (int i : row.taps) {
            // The keys must lead to the same choice as the clicks: Alpha1 stands for toggle 0,
            // Alpha2 for toggle 1.
            if (row.byKeys) f.flow.Press(i == 0 ? Engine::KeyCode::Alpha1 : Engine::KeyCode::Alpha2);
            else screen._consentToggles[i].toggle->toggle()->Click();
        }
        EXPECT_EQ(screen.PlayChoice(), row.choice);
        // Read from the toggles and not from the row, so taps {0, 0} count as all off again.
        // isChanged is its exact opposite: it tells how the toggles stand now, not whether they
        // were ever touched.
        const bool allOff = !ads.value() && !personal.value();
        EXPECT_EQ(screen.isChanged(), !allOff);
        EXPECT_EQ(screen._buttonPlayLine1->sceneObject()->activeSelf(), allOff);
        // The top padding is 4 only while the first line is hidden and the second stands alone.
        EXPECT_EQ(screen._buttonPlayLayout->padding().top, allOff ? 0 : 4);
        // With all toggles off both headers aim for the active colour. As soon as one is on, those
        // still off turn inactive: after taps {0} ads is active and personal inactive.
        for (Shop::ConsentToggle* toggle : {&ads, &personal})
            EXPECT_EQ(toggle->headerTargetColor(),
                      allOff || toggle->value() ? toggle->activeColor() : toggle->inactiveColor());
    }
    // The header reaches its colour over a tenth of a second.
    screen.internalCallbacks().showInstant();
    // Ads stays on so that personal, switched on and off again, has to end inactive; with both off
    // it would be active. The checks below read the colour reached, not the target.
    ads.toggle()->Click();
    personal.toggle()->Click();
    personal.toggle()->Click();
    f.flow.Step(12);
    EXPECT_EQ(personal._consentHeader->color(), personal.inactiveColor());
    EXPECT_EQ(ads._consentHeader->color(), ads.activeColor());

    // Ads is still on here, so the refusal saved for it can only come from skip, not from the
    // toggles.
    screen._skipButton->Click();
    ASSERT_TRUE(f.flow.StepUntil([&] { return f.flow.MainScreenInFront(); }, 300)) << "the gate has ended";
    auto& user = Service::Get<Persistence::Save::ISaveGame>()->user();
    EXPECT_EQ(user.targetedAdsAllowed(), false);
    EXPECT_EQ(user.gamePersonalizationAllowed(), false);
}

TEST(ConsentStartup, TheConsentPopupShowsTheStoredAnswersAndReportsOnlyTheChangeMade) {
    ConsentFlow f;
    ASSERT_TRUE(f.started);
    ASSERT_TRUE(f.ToConsentScreen());
    // One toggle on and one off stores two different answers, so a popup that showed the same
    // value for both would fail below.
    f.screen->_consentToggles[0].toggle->toggle()->Click();
    f.screen->_playButton->Click();
    ASSERT_TRUE(f.flow.StepUntil([&] { return f.flow.MainScreenInFront(); }, 300));
    auto& user = Service::Get<Persistence::Save::ISaveGame>()->user();
    ASSERT_EQ(user.targetedAdsAllowed(), true);
    ASSERT_EQ(user.gamePersonalizationAllowed(), false);

    ASSERT_TRUE(f.OpenPopup());
    Shop::ConsentPopup& popup = f.Popup();
    ASSERT_EQ(popup._consentToggles.size(), 2u);
    Shop::ConsentToggle& ads = *popup._consentToggles[0].toggle;
    Shop::ConsentToggle& personal = *popup._consentToggles[1].toggle;
    EXPECT_TRUE(ads.value());
    EXPECT_FALSE(personal.value());
    EXPECT_EQ(personal.headerTargetColor(), personal.inactiveColor());
    // A toggle switched and switched back is no change.
    ads.toggle()->Click();
    ads.toggle()->Click();
    popup._okButton->Click();
    f.flow.Step(5);
    EXPECT_NE(f.flow.Ui().currentPopup(), &popup) << "OK closes it";
    // The journal also covers the consent screen, so this shows that the first answer given there
    // sends no ConsentChanged event either.
    EXPECT_TRUE(f.ConsentChanges().empty()) << "nothing changed, nothing sent";
    EXPECT_EQ(user.targetedAdsAllowed(), true);

    // The references taken at the first opening are used again, so the popup must keep its toggles
    // from one opening to the next.
    ASSERT_TRUE(f.OpenPopup());
    personal.toggle()->Click();
    EXPECT_EQ(personal.headerTargetColor(), personal.activeColor());
    popup._okButton->Click();
    f.flow.Step(5);
    EXPECT_EQ(user.targetedAdsAllowed(), true);
    EXPECT_EQ(user.gamePersonalizationAllowed(), true);
    const std::vector<std::string> changes = f.ConsentChanges();
    // One event in total over both closings, as the first one added none.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(changes[0].find(R"([["GamePersonalizationChangedTo","Allowed"]])"), std::string::npos) << changes[0];
    // Ads is allowed as well, but it was not changed, so its name must stay out of the event.
    EXPECT_EQ(changes[0].find("TargetedAds"), std::string::npos) << changes[0];

    // The details of a consent, over the popup.
    ASSERT_TRUE(f.OpenPopup());
    ads._detailsButton->Click();
    auto& details = f.flow.Ui().popups().Get<Shop::ConsentDetailsPopup>("consentDetailsPopup");
    ASSERT_TRUE(f.flow.StepUntil([&] { return f.flow.Ui().currentPopup() == &details; }, 120));
    EXPECT_EQ(details._headerLabel->text(), "Tailored ads");
    EXPECT_EQ(details._textLabel->text(), "Ads picked for you from how you play");
    details._closeButton->Click();
    // Closing the details has to bring the consent popup back to the front, not close both.
    ASSERT_TRUE(f.flow.StepUntil([&] { return f.flow.Ui().currentPopup() == &popup; }, 120));
}

} // namespace
} // namespace Vellgate::Tests
