// The settings popup through the real composition root: the main page's
// settings button opens it in the compact view (the four switches, no
// footer, bottom padding 20, no separator under the last switch); a tap
// stores the setting first and then moves the knob over 0.3 s; hiding hands
// the settings at showing and at hiding to the settings analytics; the
// footer counts taps within one showing; the stored choice survives a
// restart.
#include "SettingsPopupFlow.h"
#include "analytics/ISettingsAnalytics.h"
#include "analytics/SettingsAnalytics.h"
#include "debug/SettingsContent.h"
#include "debug/SettingsEntry.h"
#include "debug/SettingsPopup.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/VerticalLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

struct SettingsFlow : SettingsPopupFlow {
    SettingsFlow() : SettingsPopupFlow("settings-popup") {}

    // Valid only after Start has fetched the popup; before that the pointer is null.
    Debug::SettingsContent& Content() { return *popup->_settingsContent; }
    // Keeps the order of settingsEntries, so in the compact list index 0 is sound effects, 1
    // music, 2 graphics and 3 frame rate. The tests below pick entries by these positions.
    std::vector<Debug::SettingsEntry*> Active() {
        std::vector<Debug::SettingsEntry*> out;
        for (Debug::SettingsEntry* e : Content().settingsEntries())
            if (e->sceneObject()->activeSelf()) out.push_back(e);
        return out;
    }
    // Asks Service at each call instead of keeping a reference, so after a restart it reads the
    // new game's save.
    Persistence::Save::ChangeablePreferencesSaveData& Preferences() {
        return Service::Get<Persistence::Save::ISaveGame>()->preferences();
    }
    Analytics::SettingsAnalytics& Analytics() {
        // The log of snapshots belongs to the concrete class, not the interface. Casting to a
        // reference throws std::bad_cast if something else is bound, so a wrong binding cannot
        // pass unnoticed.
        return dynamic_cast<Analytics::SettingsAnalytics&>(*Service::Get<Analytics::ISettingsAnalytics>());
    }
};

TEST(SettingsPopupStartup, TheMenuOpensTheCompactListOfTheFourSwitches) {
    SettingsFlow s;
    s.Start();
    // A fatal assertion inside Start returns only from Start, so the test has to stop itself here
    // before it uses a popup that may be null.
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    std::vector<std::string> titles;
    for (Debug::SettingsEntry* e : s.Active())
        titles.push_back(e->_title->text());
    EXPECT_EQ(titles, (std::vector<std::string>{"Sound effects", "Music", "High-quality graphics", "High frame rate"}));
    EXPECT_EQ(s.Content().settingsEntries().size(), 7u) << "support, privacy and, for an adult, consent are kept";
    EXPECT_FALSE(s.Content()._footerContainer->activeSelf());
    EXPECT_EQ(s.Content()._entriesLayout->padding().bottom, 20);
    const auto active = s.Active();
    // With four active entries the edge is expected at indices 0, 1 and 2, where i + 1 is below 4,
    // and not at 3.
    for (std::size_t i = 0; i < active.size(); ++i)
        EXPECT_EQ(active[i]->_bottomEdge->activeSelf(), i + 1 < active.size()) << titles[i];
    EXPECT_EQ(active[1]->_subtitle->sceneObject()->activeSelf(), false) << "music has no subtitle";
    EXPECT_EQ(active[2]->_subtitle->text(), "Sharper picture, more battery");
}

TEST(SettingsPopupStartup, ATapStoresFirstThenMovesTheKnobAndHidingLogsBothSnapshots) {
    SettingsFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    Debug::SettingsEntry* sound = s.Active()[0];
    const bool before = s.Preferences().soundEffects();
    // The slider stands at 1 for on and 0 for off, so the checks work from either stored state.
    ASSERT_EQ(sound->_slider->value(), before ? 1.0f : 0.0f) << "shown at the stored state";
    // Clicked directly, with no frame stepped before the next two checks, so they see the state
    // between storing and moving.
    sound->_slideButton->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(s.Preferences().soundEffects(), !before) << "the setting is stored at the tap";
    EXPECT_EQ(sound->_slider->value(), before ? 1.0f : 0.0f) << "the knob has not moved yet";
    // At 60 frames a second three frames are 0.05 s of the 0.3 s move, so the knob is between its
    // ends; the 30 frames below add 0.5 s and finish it.
    s.flow.Step(3);
    EXPECT_GT(sound->_slider->value(), 0.0f);
    EXPECT_LT(sound->_slider->value(), 1.0f) << "on its way";
    s.flow.Step(30);
    EXPECT_EQ(sound->_slider->value(), before ? 0.0f : 1.0f);

    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(s.Analytics().loggedSettings().size(), 1u);
    // Each logged pair holds the settings at showing first and those at hiding second. Only the
    // sound switch was tapped, so music must be equal in both.
    const auto& [shown, hidden] = s.Analytics().loggedSettings().back();
    EXPECT_EQ(shown.soundEffects, before);
    EXPECT_EQ(hidden.soundEffects, !before);
    EXPECT_EQ(shown.music, hidden.music);

    // Closed without a change: two equal snapshots.
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    // The same entry object is used after closing and reopening, which works because the popup
    // keeps its entries between showings.
    EXPECT_EQ(sound->_slider->value(), before ? 0.0f : 1.0f) << "reopened at the stored state";
    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(s.Analytics().loggedSettings().size(), 2u);
    EXPECT_EQ(s.Analytics().loggedSettings().back().first, s.Analytics().loggedSettings().back().second);

    // The choice is the save's: written, it is there at the next start.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    s.flow.harness.Restart();
    ASSERT_GT(s.flow.harness.StepUntilMenu(600), 0);
    // Entry pointers such as sound belong to the game before the restart, so only the freshly
    // fetched save is read here.
    EXPECT_EQ(s.Preferences().soundEffects(), !before);
}

TEST(SettingsPopupStartup, FooterTapsCountWithinOneShowing) {
    SettingsFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    s.Content().FooterTitleClicked();
    s.Content().FooterTitleClicked();
    EXPECT_EQ(s.Content().footerClicks(), 2);
    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    s.Content().FooterTitleClicked();
    // The two earlier taps were dropped between the showings, so this one counts from 0 to 1.
    EXPECT_EQ(s.Content().footerClicks(), 1) << "two, a close and one more are not three";
    s.Content().FooterTitleClicked();
    s.Content().FooterTitleClicked();
    // The count goes from 1 to 2, and the third tap, which reaches the threshold, leaves 0 instead
    // of 3.
    EXPECT_EQ(s.Content().footerClicks(), 0) << "the third tap within a showing starts again";
    EXPECT_EQ(s.Content()._footerTitle->text(), "Vellgate 1.0.0 (DefaultStore)");
}

} // namespace
} // namespace Vellgate::Tests
