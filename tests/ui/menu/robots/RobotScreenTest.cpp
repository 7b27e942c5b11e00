/*
 * Tests the robot screen in two settings. The first fixture builds a real wallet on the economy
 * fixture's save and lets the power-on press pay into it, so the payment can be read from the
 * balance and from the analytics journal. The second uses the plain UI fixture to check the back
 * button during onboarding. A last test needs no fixture and checks how an efficiency becomes a
 * percentage text.
 */
#include "ui/menu/robots/RobotScreen.h"

#include "../../../economy/EconomyFixture.h"
#include "../../core/UIFixture.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/Wallet.h"
#include "engine/scene/SceneObject.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/presentation/assignees/CrewPageParts.h"

#include <gtest/gtest.h>

// The robot screen's onboarding over the real save game and wallet: the
// power-on press pays the first robot once; the back button waits for the
// onboarding; the ability element's percentages round halves to even.

namespace EconomyTest {
namespace {

using Vellgate::UI::Menu::Robots::RobotScreen;

class RobotScreenPowerOnTest : public EconomyFixture {
protected:
    void SetUp() override {
        // Runs first because the wallet, the loot and the save key hook below are built from the
        // base fixture's save, journal and coins.
        EconomyFixture::SetUp();
        wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
        Eco::CurrencyLootParameters::InitializeType([this] { return wallet; });
        Vellgate::Onboarding::OnboardingSaveKey::InitializeType(
            [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
        robotLoot.setName("FirstRobotLoot");
        robotLoot._currencyType = coins.get();
        key.setName("RobotScreenOnboarding");
    }
    void TearDown() override {
        // Both hooks capture this fixture, so they are removed before the base tears down the save
        // they lead to.
        Eco::CurrencyLootParameters::ResetTypeForTests();
        Vellgate::Onboarding::OnboardingSaveKey::ResetTypeForTests();
        EconomyFixture::TearDown();
    }
    std::shared_ptr<Eco::Wallet> wallet;
    Eco::CurrencyLootParameters robotLoot;
    Vellgate::Onboarding::OnboardingSaveKey key;
};

TEST_F(RobotScreenPowerOnTest, TwoPowerOnPressesPayTheRobotOnceAndCompleteTheKey) {
    auto* screen = Engine::SceneObject::Create("RobotScreen")->AddComponent<RobotScreen>();
    screen->_onboardingSaveKey = &key;
    // One coin per payment, so a second payment would show as a balance of 2.
    screen->_onboardingRobotLoot = Eco::Loot(&robotLoot, 1);
    EXPECT_FALSE(screen->onboardingCompleted());
    // Leaves only the lines written by the two presses to be counted.
    journal.clear();
    screen->OnOnboardingPowerOnClicked();
    screen->OnOnboardingPowerOnClicked();
    EXPECT_EQ(Balance(coins), 1);
    EXPECT_TRUE(screen->onboardingCompleted());
    // Matches the start of the line, so the count does not depend on what follows the source.
    const auto earned = std::count_if(journal.begin(), journal.end(), [](const std::string& line) {
        return line.starts_with("analytics earned RobotScreen-Onboarding");
    });
    EXPECT_EQ(earned, 1) << "one wallet entry with the onboarding's source";
}

} // namespace
} // namespace EconomyTest

namespace Vellgate::UI::Menu::Robots::Testing {
namespace {

// Makes OnShowing callable from the test, so the showing step can run without anything else
// opening the screen.
class ShownRobotScreen final : public RobotScreen {
public:
    void ShowForTests() { OnShowing(); }
};

class RobotScreenTest : public Core::Testing::UIFixture {};

TEST_F(RobotScreenTest, TheBackButtonIsIgnoredWhileTheOnboardingIsQueued) {
    auto* screen = Engine::RectTransform::Create("RobotScreen")->AddComponent<ShownRobotScreen>();
    screen->ShowForTests();
    // Stops the test here if no onboarding runs, because the back press below would then prove
    // nothing.
    ASSERT_TRUE(screen->onboardingRunning()) << "the key is not completed";
    EXPECT_NO_THROW(screen->BackButtonPressed()) << "ignored: the main screen is not asked for";
}

// 0.125, 0.375 and 0.5 are exact as floats, so 12.5 and 37.5 percent are true ties: they go to 12
// and 38, where rounding halves up would give 13 for the first. 0.126 is 12.6 percent, no tie, and
// rounds to 13.
TEST(AbilityElementPercent, HalvesRoundToTheEvenPercent) {
    struct Row {
        float efficiency;
        const char* shown;
    } rows[] = {{0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"}, {0.126f, "13%"}};
    for (const Row& row : rows)
        EXPECT_EQ(Presentation::AbilityElement::PercentOf(row.efficiency), row.shown) << row.efficiency;
}

} // namespace
} // namespace Vellgate::UI::Menu::Robots::Testing
