// The premium popup's two buttons and the season countdown's time format:
// what the keys button shows and spends (one unlock for one payment, none
// when the service refuses), what the store button starts and hears
// (registered once however often the popup refreshes, only the season pass
// product), and the one-unit time text.

#include "SeasonPassViewsFixture.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "liveops/views/PremiumButtonCurrency.h"
#include "liveops/views/PremiumButtonIAP.h"
#include "liveops/views/SeasonPassTimeFormatter.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::Tests {
namespace {

using LiveOps::Views::PremiumButtonCurrency;
using LiveOps::Views::PremiumButtonIAP;
using LiveOps::Views::SeasonPassTimeFormatter;

TEST(SeasonPassTimeFormatterTest, ShowsTheLargestNonZeroUnitAlone) {
    TestStrings strings;
    strings.texts = {
        {"ShorthandDays", "d"}, {"ShorthandHours", "h"}, {"ShorthandMinutes", "m"}, {"ShorthandSeconds", "s"}};
    using Engine::TimeSpan;
    // The smaller units are cut off, not rounded: 23 hours 59 minutes stay "23h" and 1 day 23
    // hours stay "1d". A unit changes exactly at its boundary, so 59 s is "59s" and 60 s is "1m".
    // A negative span reads like zero.
    struct Row {
        TimeSpan span;
        const char* text;
    } rows[] = {
        {TimeSpan::Zero, "0s"},
        {TimeSpan::FromSeconds(-5), "0s"},
        {TimeSpan::FromSeconds(1), "1s"},
        {TimeSpan::FromSeconds(59), "59s"},
        {TimeSpan::FromSeconds(60), "1m"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "59m"},
        {TimeSpan::FromHours(1), "1h"},
        {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "23h"},
        {TimeSpan::FromDays(1), "1d"},
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(23), "1d"},
        {TimeSpan::FromDays(27) + TimeSpan::FromHours(5), "27d"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SeasonPassTimeFormatter::Format(row.span, &strings), row.text) << row.text;
}

class PremiumButtonsTest : public SeasonPassViewsFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because it provides the services and the journal that the
        // buttons and subscriptions below rely on.
        SeasonPassViewsFixture::SetUp();
        keysButton = MakeKeysButton();
        storeObject = Engine::RectTransform::Create("StoreButton");
        store = storeObject->AddComponent<PremiumButtonIAP>();
        store->_text = storeObject->AddComponent<Engine::Label>();
        store->_button = storeObject->AddComponent<Engine::Button>();
        subscriptions.push_back(
            keysButton->onPremiumPurchased().Subscribe([this] { journal.push_back("celebrated"); }));
        subscriptions.push_back(store->onPremiumPurchased().Subscribe([this] { journal.push_back("store bought"); }));
    }
    PremiumButtonCurrency* MakeKeysButton() {
        Engine::SceneObject* o = Engine::RectTransform::Create("KeysButton");
        auto* button = o->AddComponent<PremiumButtonCurrency>();
        button->_buttonEffect = o->AddComponent<UI::Core::ButtonEffect>();
        button->_buttonEffect->_button = o->AddComponent<Engine::Button>();
        button->_text = Engine::RectTransform::Create("Label", o->transform())->AddComponent<Engine::Label>();
        white._value = Engine::Color::White;
        red._value = Engine::Color::Red;
        // The setups hold addresses of fixture members, so the colours must live as long as the
        // button. It also lets a test tell the looks apart by comparing pointers.
        button->_availableSetup = {&availableColors, &white};
        button->_unavailableSetup = {&unavailableColors, &red};
        return button;
    }

    UI::Core::ButtonColors availableColors, unavailableColors;
    UI::Core::ColorAsset white, red;
    PremiumButtonCurrency* keysButton = nullptr;
    Engine::SceneObject* storeObject = nullptr;
    PremiumButtonIAP* store = nullptr;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(PremiumButtonsTest, TheKeysButtonShowsThePriceInTheLookTheWalletAllows) {
    // The price is 150, so 149 and 150 are the two sides of the limit: having exactly the price is
    // enough.
    struct Row {
        int balance;
        bool available;
    } rows[] = {{0, false}, {149, false}, {150, true}, {900, true}};
    for (const Row& row : rows) {
        // The balance is set before Setup, which is the call that has to bring text, colours and
        // canAfford in line with the wallet.
        wallet->keys = row.balance;
        keysButton->Setup(price);
        EXPECT_EQ(keysButton->_text->text(), "150") << row.balance;
        EXPECT_EQ(keysButton->canAfford(), row.available) << row.balance;
        EXPECT_EQ(keysButton->_buttonEffect->colors(), row.available ? &availableColors : &unavailableColors)
            << row.balance;
        EXPECT_EQ(keysButton->_text->color(), row.available ? Engine::Color::White : Engine::Color::Red) << row.balance;
    }
}

TEST_F(PremiumButtonsTest, WithoutEnoughKeysTheTapHandsTheOneItemPriceToTheNotEnoughCurrencyFlow) {
    wallet->keys = 149;
    keysButton->Setup(price);
    keysButton->_buttonEffect->_button->Click();
    // One line in the journal means that the unlock was never asked for: the button turns to the
    // other flow before it reaches the season pass service.
    EXPECT_EQ(journal, (Journal{"not enough: 150 at the button"}));
    EXPECT_FALSE(pass->premium);
    EXPECT_EQ(wallet->keys, 149);
}

TEST_F(PremiumButtonsTest, WithKeysPremiumUnlocksOnceAndOnlyAnUnlockIsCelebrated) {
    wallet->keys = 400;
    keysButton->Setup(price);
    keysButton->_buttonEffect->_button->Click();
    // The order matters here: the service is asked, it spends the keys, and the celebration comes
    // after the payment.
    EXPECT_EQ(journal, (Journal{"unlock for keys asked", "spent 150 SeasonPassService", "celebrated"}));
    EXPECT_TRUE(pass->premium);

    // A second tap: the service refuses (premium owned), nothing spent, nothing celebrated.
    journal.clear();
    // The first unlock left 400 - 150 = 250 keys, still enough for the price. The tap therefore
    // gets as far as the service, and the refusal comes from there and not from the balance.
    keysButton->_buttonEffect->_button->Click();
    EXPECT_EQ(journal, (Journal{"unlock for keys asked"}));
    EXPECT_EQ(wallet->keys, 250);
}

TEST_F(PremiumButtonsTest, ASeasonEndedMeanwhileSpendsNothingAndCelebratesNothing) {
    wallet->keys = 400;
    keysButton->Setup(price);
    // The season ends after Setup, so the button still shows an affordable price. Only the
    // service's answer at the time of the purchase can stop it.
    pass->seasonRunning = false;
    keysButton->TryPurchasePremium();
    EXPECT_EQ(journal, (Journal{"unlock for keys asked"}));
    EXPECT_EQ(wallet->keys, 400);
}

TEST_F(PremiumButtonsTest, TheStoreButtonIsRegisteredOnceHoweverOftenItRefreshesAndHearsOnlyItsProduct) {
    // If each Setup registered again, the one matching purchase below would write ten lines
    // instead of one.
    for (int i = 0; i < 10; ++i)
        store->Setup();
    EXPECT_TRUE(store->subscribed());
    purchases->succeeded.Publish(std::string("vellgate.keys.small"));
    EXPECT_TRUE(journal.empty());
    purchases->succeeded.Publish(std::string("vellgate.seasonpass.gold"));
    EXPECT_EQ(journal, (Journal{"store bought"}));
    // Failures and restores are not purchases of this button.
    purchases->failed.Publish(std::string("vellgate.seasonpass.gold"));
    purchases->restored.Publish(std::string("vellgate.seasonpass.gold"));
    EXPECT_EQ(journal.size(), 1u);

    // After this call even the right product must leave the journal at its one line.
    store->UnSubscribeEvents();
    EXPECT_FALSE(store->subscribed());
    purchases->succeeded.Publish(std::string("vellgate.seasonpass.gold"));
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(PremiumButtonsTest, TheStoreButtonStartsTheSeasonPassProductWithAnEmptySource) {
    store->Setup();
    store->_button->Click();
    EXPECT_EQ(journal, (Journal{"store purchase vellgate.seasonpass.gold from ''"}));
}

TEST_F(PremiumButtonsTest, TheStorePriceIsRefreshedWhenTheStoreReportsItsProducts) {
    store->Setup();
    EXPECT_EQ(store->_text->text(), "UnknownPrice");
    catalogue->seasonPassInAppItem.setIsValidated(true);
    catalogue->seasonPassInAppItem.setLocalizedPrice("4.99 EUR");
    catalogue->seasonPassInAppItem.setPrice(std::string("4.99"));
    catalogue->seasonPassInAppItem.setCurrency(std::string("EUR"));
    // There is no second Setup here, so the new text can only come from the button listening to
    // the store's update.
    purchases->updated.Publish();
    EXPECT_EQ(store->_text->text(), "4.99 EUR");
}

} // namespace
} // namespace Vellgate::Tests
