// The level-up price button, the title with levels and the power count-up.

#include "ui/presentation/assignees/LevelUpElement.h"

#include "AssigneeElementsFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/presentation/assignees/DefaultUpgradeElement.h"
#include "ui/presentation/assignees/PowerElement.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"

namespace Vellgate::UI::Presentation::Testing {
namespace {

// Checks the elements of the upgrade screen against a wallet whose balances the tests set, and
// against a journal that records spending, refusals and errors in order. SetUpgrade takes the
// price, the callback and a label for the purchase, and works out the price texts and button
// colours from the balances. OnPurchaseTapped then spends or refuses, and runs the callback when
// the purchase goes through. The title and default upgrade elements are tested on the same
// fixture, whereas the power count-up has its own and depends on the advancing clock.
class LevelUpElementTest : public AssigneeElementsFixture {
protected:
    LevelUpElementTest() {
        normal._value = Engine::Color(1.0f, 1.0f, 1.0f);
        missing._value = Engine::Color(1.0f, 0.0f, 0.0f);
        needed._value = Engine::Color(0.0f, 0.0f, 1.0f);
        Engine::SceneObject* root = Object("LevelUp");
        Engine::SceneObject* container = Object("LevelUpContainer", root->transform());
        Engine::SceneObject* buttonObject = Object("Button", container->transform());
        button = buttonObject->AddComponent<Core::ButtonEffect>();
        button->_button = buttonObject->AddComponent<Engine::Button>();
        // The two colour sets are told apart by address, not by content, so they can stay at their
        // defaults.
        button->_colors = &enabledColors;
        button->_disabledColors = &disabledColors;
        element = root->AddComponent<LevelUpElement>();
        element->_levelUpContainer = container;
        element->_levelUpButton = button;
        element->_levelUpButtonLabel = LabelUnder("Caption", buttonObject->transform());
        element->_levelUpButtonStringIDKey = Localization::StringIDKey("AssigneeStatusLevelUp");
        element->_coinAmountLabel = LabelUnder("Coins", buttonObject->transform());
        element->_tokenAmountsLabel = LabelUnder("Tokens", buttonObject->transform());
        element->_tokenImage = Object("TokenIcon", buttonObject->transform())->AddComponent<Engine::Image>();
        element->_fullyUpgradedContainer = Object("FullyUpgraded", root->transform());
        element->_fullyUpgradedLabel = LabelUnder("FullyUpgradedLabel", element->_fullyUpgradedContainer->transform());
        element->_fullyUpgradedStringIDKey = Localization::StringIDKey("FullyUpgradedButton");
        element->_normalCurrencyColor = &normal;
        element->_missingCurrencyColor = &missing;
        element->_neededCurrencyColor = &needed;
        // Comes last, because Init writes the captions into the labels and takes over the button's
        // colour sets wired above.
        element->Init(strings, ui, wallet, nullptr, nullptr);
    }

    // A negative count leaves the currency out of the price, while 0 adds an item that costs
    // nothing. The two are different inputs, although both show coins as free.
    std::vector<Economy::CurrencyItem> Price(int coinCount, int keyCount) {
        std::vector<Economy::CurrencyItem> price;
        if (coinCount >= 0) price.emplace_back(&coins, coinCount);
        if (keyCount >= 0) price.emplace_back(&keys, keyCount);
        return price;
    }

    Core::ColorAsset normal, missing, needed;
    Core::ButtonColors enabledColors, disabledColors;
    Core::ButtonEffect* button = nullptr;
    LevelUpElement* element = nullptr;
    // Counts how often the purchase callback ran, independently of what was spent.
    int purchased = 0;
};

TEST_F(LevelUpElementTest, InitWritesTheCaptionsAndTakesTheButtonsColourSets) {
    EXPECT_EQ(element->_levelUpButtonLabel->text(), "AssigneeStatusLevelUp");
    EXPECT_EQ(element->_fullyUpgradedLabel->text(), "FullyUpgradedButton");
    EXPECT_EQ(element->buttonRectTransform(), Engine::RectTransform::Of(button->sceneObject()));
}

// Coin and token parts and the button colours, by price and balances; the
// thousands separator starts at five digits.
TEST_F(LevelUpElementTest, PriceLabelsAndButtonColoursFollowTheBalances) {
    // The price and balances to set, then the expected texts and whether the button has its
    // enabled colours.
    struct Row {
        int coinPrice, keyPrice, coinBalance, keyBalance;
        std::string coinLabel, tokenLabel;
        bool enabled;
    };
    // A thin space separates the thousands: 9999 stays unbroken, and 10000 has it after the 10.
    const std::string thin = "\u2009";
    // Tokens read as balance/price, with the balance in the missing colour when it is too low. A
    // balance equal to the price is enough, as with 100 coins for 100. Both currencies must
    // suffice: in the third row the coins do, but 2 of 3 keys still gives the disabled colours.
    const Row rows[] = {
        {-1, 3, 0, 5, "<color=#FFFFFF>PurchaseCostFree</color>", "<color=#FFFFFF>5</color>/<color=#0000FF>3</color>",
         true},
        {0, 3, 0, 1, "<color=#FFFFFF>PurchaseCostFree</color>", "<color=#FF0000>1</color>/<color=#0000FF>3</color>",
         false},
        {100, 3, 100, 2, "<color=#FFFFFF>100</color>", "<color=#FF0000>2</color>/<color=#0000FF>3</color>", false},
        {100, -1, 99, 0, "<color=#FF0000>100</color>", "", false},
        {9999, -1, 9999, 0, "<color=#FFFFFF>9999</color>", "", true},
        {10000, 12000, 10000, 12000, "<color=#FFFFFF>10" + thin + "000</color>",
         "<color=#FFFFFF>12" + thin + "000</color>/<color=#0000FF>12" + thin + "000</color>", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.coinLabel + " " + row.tokenLabel);
        // Cleared so that a token text from the row before cannot be taken for the result of this
        // one.
        element->_tokenAmountsLabel->setText("");
        // The balances are set before SetUpgrade, which compares them with the price when it
        // writes the labels.
        wallet.balances[&coins] = row.coinBalance;
        wallet.balances[&keys] = row.keyBalance;
        element->SetUpgrade(
            Price(row.coinPrice, row.keyPrice), [this] { ++purchased; }, "Robot Level 2");
        EXPECT_EQ(element->_coinAmountLabel->text(), row.coinLabel);
        EXPECT_EQ(element->_tokenAmountsLabel->text(), row.tokenLabel);
        EXPECT_EQ(button->colors(), row.enabled ? &enabledColors : &disabledColors);
        // A price without keys says nothing about the icon, so the sprite is compared only when
        // keys are part of it.
        if (row.keyPrice >= 0) EXPECT_EQ(element->_tokenImage->sprite(), "Icons/Key");
    }
}

TEST_F(LevelUpElementTest, UnaffordableTokensOpenTheNotEnoughFlowAndSpendNothing) {
    // The coins are plenty and only the keys fall short, 1 of 3. The coin label keeps its normal
    // colour although the button as a whole is shown as disabled.
    wallet.balances[&coins] = 500;
    wallet.balances[&keys] = 1;
    element->SetUpgrade(
        Price(100, 3), [this] { ++purchased; }, "Robot Level 2");
    EXPECT_EQ(element->_coinAmountLabel->text(), "<color=#FFFFFF>100</color>");
    EXPECT_EQ(button->colors(), &disabledColors);
    EXPECT_TRUE(button->interactable()); // never blocked: the tap opens the flow

    element->OnPurchaseTapped();

    // The refusal is recorded first and the flow opens after it. The flow gets the whole price of
    // 100 coins and 3 keys, not the two missing keys, along with the button as its place on
    // screen.
    EXPECT_EQ(journal, (Journal{"refused Upgrade Element Robot Level 2", "not enough 100 3 at button"}));
    EXPECT_EQ(ui.lastButtonRect, element->buttonRectTransform());
    // A refused purchase is not split: the affordable coins stay in the wallet too, and the
    // callback does not run.
    EXPECT_EQ(wallet.Balance(&coins), 500);
    EXPECT_EQ(wallet.Balance(&keys), 1);
    EXPECT_EQ(purchased, 0);
}

TEST_F(LevelUpElementTest, WithoutHandlingThePurchaseATapOnlyReportsIt) {
    wallet.balances[&coins] = 500;
    // The last argument false leaves the payment to the owner, so the element only passes the tap
    // on.
    element->SetUpgrade(
        Price(100, -1), [this] { ++purchased; }, "Robot Level 2", false);
    element->OnPurchaseTapped();
    element->OnPurchaseTapped();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(wallet.Balance(&coins), 500);
    // Both taps reach the callback. The limit of one purchase per set-up does not hold here, as
    // the element spends nothing itself.
    EXPECT_EQ(purchased, 2);
}

// One spend per purchase: taps while the owner's level-up runs (before it
// sets the element up again) cost nothing more.
TEST_F(LevelUpElementTest, APriceIsSpentOncePerSetUp) {
    wallet.balances[&coins] = 500;
    element->SetUpgrade(
        Price(100, -1), [this] { ++purchased; }, "Robot Level 2");
    element->OnPurchaseTapped();
    // The first tap took 100 of the 500 coins. The two that follow find the purchase still pending
    // and neither spend nor call back.
    element->OnPurchaseTapped();
    element->OnPurchaseTapped();
    EXPECT_EQ(journal, (Journal{"spent Upgrade Element Robot Level 2"}));
    EXPECT_EQ(wallet.Balance(&coins), 400);
    EXPECT_EQ(purchased, 1);
    EXPECT_TRUE(element->purchasePending());

    // A new SetUpgrade ends the pending state and makes the next tap count again: 400 less 150
    // leaves 250.
    element->SetUpgrade(
        Price(150, -1), [this] { ++purchased; }, "Robot Level 3");
    element->OnPurchaseTapped();
    EXPECT_EQ(journal, (Journal{"spent Upgrade Element Robot Level 2", "spent Upgrade Element Robot Level 3"}));
    EXPECT_EQ(wallet.Balance(&coins), 250);
    EXPECT_EQ(purchased, 2);
}

TEST_F(LevelUpElementTest, FullyUpgradedSwapsTheContainers) {
    // The callback may be null here because the button is not tapped. This call also brings up the
    // level-up container, so the swap below starts from a known state.
    element->SetUpgrade(Price(100, -1), nullptr, "x");
    EXPECT_TRUE(element->_levelUpContainer->activeSelf());
    element->SetFullyUpgraded();
    EXPECT_FALSE(element->_levelUpContainer->activeSelf());
    EXPECT_TRUE(element->_fullyUpgradedContainer->activeSelf());
}

TEST_F(LevelUpElementTest, TitleShowsTheMaxedColourOnlyAtTheMaximum) {
    Engine::SceneObject* root = Object("Title");
    auto* title = root->AddComponent<TitleWithLevelElement>();
    title->_currentLevelLabel = LabelUnder("Current", root->transform());
    title->_maxLevelLabel = LabelUnder("Max", root->transform());
    title->_levelTextLabel = LabelUnder("Level", root->transform());
    title->_levelTextIDKey = Localization::StringIDKey("StatLevel");
    // Borrows the fixture's white and red as the in-progress and maxed colours, which gives
    // #FFFFFF and #FF0000 in the texts.
    title->_currentLevelInProgressColor = &normal;
    title->_currentLevelMaxedColor = &missing;
    title->Init(strings);
    EXPECT_EQ(title->_levelTextLabel->text(), "StatLevel");

    title->SetLevels(10, 10);
    EXPECT_EQ(title->_currentLevelLabel->text(), "<color=#FF0000>10</color>");
    EXPECT_EQ(title->_maxLevelLabel->text(), "/10");
    // Going back from 10 to 9 of 10 must also return the colour, so the maxed state does not
    // stick.
    title->SetLevels(9, 10);
    EXPECT_EQ(title->_currentLevelLabel->text(), "<color=#FFFFFF>9</color>");
}

TEST_F(LevelUpElementTest, ADefaultUpgradeElementWithoutAPriceLogsAndShowsNothing) {
    auto* upgrade = Object("Upgrade")->AddComponent<DefaultUpgradeElement>();
    upgrade->_upgradeButtonText = LabelUnder("Caption", upgrade->transform());
    // An empty price cannot be shown: the element logs one error and leaves the caption empty,
    // without throwing.
    upgrade->SetPurchase(std::vector<Economy::CurrencyItem>{}, nullptr, "Upgrade");
    EXPECT_EQ(
        journal,
        (Journal{"error [DefaultUpgradeElement] Unable to refresh upgrade element - has everything been setup?"}));
    EXPECT_EQ(upgrade->_upgradeButtonText->text(), "");
}

// A power display with a count-up of one second, so the times in the tests are also fractions of
// the count.
class PowerElementTest : public AssigneeElementsFixture {
protected:
    PowerElementTest() {
        Engine::SceneObject* root = Object("Power");
        power = root->AddComponent<PowerElement>();
        power->_currentPowerLabel = LabelUnder("Current", root->transform());
        power->_nextPowerContainer = Object("Next", root->transform());
        power->_nextPowerLabel = LabelUnder("NextLabel", power->_nextPowerContainer->transform());
        power->_countUpTime = 1.0f;
        green._value = Engine::Color(0.0f, 1.0f, 0.0f);
        power->_nextTextColor = &green;
        // {0} takes the colour as hex digits and {1} the number, which turns 15 in green into
        // "next <color=#00FF00>15</color>".
        strings.texts["ColoredNextFormat"] = "next <color={0}>{1}</color>";
        power->Init(strings);
    }
    Core::ColorAsset green;
    PowerElement* power = nullptr;
};

TEST_F(PowerElementTest, SetupShowsTheNextValueOnlyWhenGiven) {
    power->Setup(12, 15);
    EXPECT_EQ(power->_currentPowerLabel->text(), "12");
    EXPECT_EQ(power->_nextPowerLabel->text(), "next <color=#00FF00>15</color>");
    EXPECT_TRUE(power->_nextPowerContainer->activeSelf());
    // Without a second value the container from the call before must be hidden again, not left
    // with the old number.
    power->Setup(15);
    EXPECT_FALSE(power->_nextPowerContainer->activeSelf());
}

// The second level-up stops the first count-up early and counts from the
// power shown before the first straight to the first's new next power.
TEST_F(PowerElementTest, TwoQuickLevelUpsCountFromTheOldPowerToTheFirstsNextPower) {
    power->Setup(10, 20);
    // The argument is the next power to show afterwards, not the target of the count: the label
    // runs from 10 to 20, and 30 becomes the new next value.
    power->StartCountUpAndUpdatePower(30);
    Advance(0.5f);
    // Halfway through the second the label holds a whole number strictly between the two ends,
    // which shows that it counts and does not jump.
    const int midway = std::stoi(power->_currentPowerLabel->text());
    EXPECT_GT(midway, 10);
    EXPECT_LT(midway, 20);

    power->StartCountUpAndUpdatePower(40);
    // The first call's 30 is now the target. The 40 just passed in appears as the next power only
    // once this count has finished.
    EXPECT_EQ(power->nextPower(), 30);
    // A short step of 0.05 s, so a count that starts from 10 is still below 20. One that had
    // continued from 20 could not be.
    Advance(0.05f);
    EXPECT_LT(std::stoi(power->_currentPowerLabel->text()), 20); // counting from 10 again, not from 20
    // Brings the second count to 1.55 s, well past its full second, so the values below are final.
    Advance(1.5f);
    EXPECT_EQ(power->_currentPowerLabel->text(), "30");
    EXPECT_EQ(power->currentPower(), 30);
    EXPECT_EQ(power->nextPower(), 40);
    EXPECT_EQ(power->_nextPowerLabel->text(), "next <color=#00FF00>40</color>");
}

} // namespace
} // namespace Vellgate::UI::Presentation::Testing
