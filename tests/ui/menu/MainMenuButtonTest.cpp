// The main page's feature-button base: a tap reports the button under its
// object's name without the engine's "(Clone)" suffixes and then runs the
// button's own action, unless the button is inactive or its input is
// blocked; a required unlock that is still locked keeps the button hidden;
// the unlock animation is wanted until it has played.

#include "../core/UIFixture.h"
#include "StatusBarFixture.h"
#include "TestUnlocks.h"
#include "economy/records/IUnlock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/MainMenuButtonBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

// Stands in for a concrete feature button: its action only counts, so a test can tell whether the
// base class let the tap through.
class CountingButton final : public UI::Menu::MainMenuButtonBase {
public:
    void OnClicked() override { ++clicks; }
    int clicks = 0;
};

// An unlock with a fixed key. The button test opens it by putting the same string into the unlock
// set.
class Key final : public Economy::IUnlock {
public:
    std::string unlockKey() const override { return "DailiesUnlock"; }
    void OnUnlocked() override {}
};

class MainMenuButtonTest : public UI::Core::Testing::UIFixture {
protected:
    MainMenuButtonTest() {
        UI::Menu::MainMenuButtonBase::InitializeType([this] { return analytics; }, [this] { return unlocks; });
    }
    // The providers registered above belong to the class and capture this fixture, so they are
    // removed before it is destroyed.
    ~MainMenuButtonTest() override { UI::Menu::MainMenuButtonBase::ResetTypeForTests(); }

    CountingButton& Make(const std::string& name) {
        Engine::SceneObject* object = Engine::RectTransform::Create(name);
        auto* button = object->AddComponent<CountingButton>();
        // The engine button is assigned before Init, so that it is in place when the feature
        // button is set up. Taps are then sent through it, not by calling OnClicked directly.
        button->_button = object->AddComponent<Engine::Button>();
        button->Init(ui.get());
        return *button;
    }

    std::shared_ptr<UI::Menu::Testing::RecordingUIAnalytics> analytics =
        std::make_shared<UI::Menu::Testing::RecordingUIAnalytics>();
    std::shared_ptr<TestUnlocks> unlocks = std::make_shared<TestUnlocks>();
};

TEST_F(MainMenuButtonTest, ATapIsReportedWithoutCloneSuffixesThenHandledUnlessBlockedOrInactive) {
    struct Row {
        const char* name;
        bool active;
        bool inputDisabled;
        const char* reported; // nullptr: nothing
    };
    // The second row has a suffix in the middle as well as at the end, and both are removed:
    // "Piggy(Clone)Bank(Clone)" is reported as "PiggyBank". In the last two rows a blocked or
    // inactive button must produce neither a report nor an action.
    for (const Row& row : {Row{"DailiesButton(Clone)", true, false, "DailiesButton"},
                           Row{"Piggy(Clone)Bank(Clone)", true, false, "PiggyBank"},
                           Row{"SettingsButton", true, false, "SettingsButton"},
                           Row{"Sliding(Clone)", true, true, nullptr}, Row{"Hidden", false, false, nullptr}}) {
        SCOPED_TRACE(row.name);
        // The recorder is shared by the rows, so names from the previous row are dropped first.
        analytics->mainMenuButtons.clear();
        CountingButton& button = Make(row.name);
        button.inputDisabled = row.inputDisabled;
        button.SetActive(row.active);
        button._button->Click();
        if (row.reported) {
            EXPECT_EQ(analytics->mainMenuButtons, std::vector<std::string>{row.reported});
            EXPECT_EQ(button.clicks, 1);
        } else {
            EXPECT_TRUE(analytics->mainMenuButtons.empty());
            EXPECT_EQ(button.clicks, 0);
        }
    }
}

TEST_F(MainMenuButtonTest, ALockedRequiredUnlockHidesTheButtonAndTheAnimationIsWantedUntilPlayed) {
    CountingButton& button = Make("DailiesButton");
    Key key;
    button._requiredUnlock = &key;
    EXPECT_FALSE(button.shouldButtonBeShown());
    // Nothing else is done to the button, yet its answer changes: the lock is looked up on the
    // call, not remembered from Init.
    unlocks->keys.insert("DailiesUnlock");
    EXPECT_TRUE(button.shouldButtonBeShown());

    EXPECT_TRUE(button.showUnlockAnimation());
    button.hasPlayedUnlockAnimation = true;
    EXPECT_FALSE(button.showUnlockAnimation());
}

} // namespace
} // namespace Vellgate::Tests
