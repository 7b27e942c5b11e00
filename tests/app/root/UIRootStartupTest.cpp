// The UI root and the UI system through the real composition root: the
// loading state starts the root (status bar, one frame) and preloads the
// views, the low-memory trigger reports through the performance analytics,
// a price the player cannot pay opens the shop or the not-enough-currency
// popup by its priority missing currency, a key-priced purchase without
// keys opens the shop at its keys over the blurred menu until Escape, the
// room-upgrade popup opens with its room and closes by its toggle, and a
// UI root template without its cameras keeps the game from starting.
#include "StartupHarness.h"
#include "analytics/PerformanceAnalytics.h"
#include "app/device/PerformanceHelper.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/CurrencyParameters.h"
#include "economy/PurchaseData.h"
#include "economy/Wallet.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hideout/MissionRoom.h"
#include "rendering/cameras/CameraCallbacks.h"
#include "shop/NotEnoughCurrencyPopup.h"
#include "shop/views/ShopPopup.h"
#include "ui/core/BackBarManager.h"
#include "ui/core/BackgroundTint.h"
#include "ui/core/LowMemoryTrigger.h"
#include "ui/core/PopupResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/BottomBarBackButton.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/RoomUpgradePopup.h"
#include "ui/menu/StatusBarManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Economy::CurrencyItem;

UI::Core::UISystem& Ui() { return dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>()); }

// Finds a currency by its name, walking the whole table because it is keyed by id. An unknown name
// records a failure and gives null, so the test itself runs on.
Economy::CurrencyParameters* Currency(const std::string& name) {
    for (const auto& [id, kind] : Economy::CurrencyParameters::allCurrencies())
        if (kind->name() == name) return kind.get();
    ADD_FAILURE() << "no currency " << name;
    return nullptr;
}

// In the menu, every popup closed and its hide run out.
void BackToTheMenu(StartupHarness& game) {
    // Closing only starts the hide. The steps let it finish, which matters to callers that compare
    // the number of live render textures afterwards.
    Ui().CloseAllPopups();
    game.Step(60);
}

TEST(UIRootStartup, TheLoadingStateStartsTheRootAndPreloadsItsViews) {
    StartupHarness game("ui-root");
    game.Start();
    // A positive result means the menu came up within 600 steps; the broken-template test at the
    // end expects a negative one.
    ASSERT_GT(game.StepUntilMenu(600), 0);
    const auto checkpoints = game.Checkpoints();
    // Gives a checkpoint's position, or the list's size when it is missing: with 5 checkpoints an
    // unknown name gives 5. The second comparison below therefore proves that Preload was reached,
    // and the first then proves the same for UIRoot.
    auto at = [&checkpoints](const char* name) {
        return std::find(checkpoints.begin(), checkpoints.end(), name) - checkpoints.begin();
    };
    EXPECT_LT(at("UIRoot"), at("Preload"));
    EXPECT_LT(at("Preload"), static_cast<long>(checkpoints.size()));

    UI::Core::UIRoot* root = Ui().root();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->statusBarManager()->initialized());
    EXPECT_EQ(Service::Get<UI::Menu::StatusBarManager>().get(), root->statusBarManager()) << "the root's, bound";
    EXPECT_EQ(Ui().currentScreen(), static_cast<UI::Core::View*>(&Ui().mainScreen()));
    for (auto* callbacks : {root->uiCameraCallbacks(), root->uiCamera1Callbacks(), root->uiCamera2Callbacks()})
        ASSERT_NE(callbacks, nullptr);
    // The expected layers are looked up by name in the project settings, so renumbering them there
    // does not break the test.
    EXPECT_EQ(root->cameraUI1()->sceneObject()->layer(), game.database->projectSettings().NameToLayer("UI+1"));
    EXPECT_EQ(root->cameraUI2()->sceneObject()->layer(), game.database->projectSettings().NameToLayer("UI+2"));
    EXPECT_FALSE(root->backBarManager()->_backBar->sceneObject()->activeSelf()) << "hidden by the UI system's start";
    for (const char* property : {"shopPopup", "notEnoughCurrencyPopup", "roomUpgradePopup"}) {
        SCOPED_TRACE(property);
        // Preloading has to leave each popup made and parented under the root's popups, but
        // inactive, so nothing shows before it is asked for.
        UI::Core::PopupBase& popup = Ui().popups().Read(property);
        EXPECT_TRUE(popup.isLoaded()) << "preloaded";
        EXPECT_EQ(popup.transform()->parent(), static_cast<Engine::Transform*>(root->popups()));
        EXPECT_FALSE(popup.sceneObject()->activeSelf());
    }

    // The low-memory trigger made during loading dropped the read-out and
    // reports a warning, then nothing for 10 s.
    EXPECT_EQ(root->lowMemoryReferences(), nullptr);
    // Both casts give null if another class is bound, which the assertion below catches before
    // either is used.
    auto helper =
        std::dynamic_pointer_cast<App::Device::PerformanceHelper>(Service::Get<App::Device::IPerformanceHelper>());
    auto analytics =
        std::dynamic_pointer_cast<Analytics::PerformanceAnalytics>(Service::Get<Analytics::IPerformanceAnalytics>());
    ASSERT_TRUE(helper && analytics);
    // The first notice is counted, the one 60 steps later falls into the quiet time, and the one
    // after 600 more steps is past it: 1 warning, still 1, then 2.
    helper->NotifyLowMemory();
    game.Step(60);
    helper->NotifyLowMemory();
    EXPECT_EQ(analytics->memoryWarnings(), 1);
    game.Step(600);
    helper->NotifyLowMemory();
    EXPECT_EQ(analytics->memoryWarnings(), 2);
}

// Runs one price after another through the same game. Every row starts from balances set afresh
// and ends in the menu with no render texture left over, so the rows do not depend on their order.
TEST(UIRootStartup, APriceThePlayerCannotPayOpensTheShopOrExplainsItsMostImportantCurrency) {
    StartupHarness game("not-enough");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto wallet = Service::Get<Economy::Wallet>();
    auto shop = Service::Get<Shop::ShopPopup>();
    auto explained = Service::Get<Shop::NotEnoughCurrencyPopup>();
    auto* keys = Currency("Keys");
    auto* coins = Currency("Coins");
    auto* skins = Currency("SkinTokens");
    auto* blueprints = Currency("RobotBlueprints");
    auto* research = Currency("ResearchTokens");
    auto* tokens = Currency("TokenBlue");
    // One case: what the player holds, what is asked, and the popup expected. The three payload
    // flags are compared only when toShop is set, the two label texts only when it is not.
    struct Row {
        const char* name;
        std::vector<CurrencyItem> held;
        std::vector<CurrencyItem> cost;
        // The shop's payload, or (explained) the item the popup explains.
        bool toShop;
        bool closeAfterPurchase, scrollToKeys, scrollToCoins;
        std::string current, target;
    };
    // The order within a price does not decide. 500 coins listed before 20 keys still leads to the
    // keys, and 2 blueprints listed last win over coins, keys and tokens. Only what is short
    // counts: with 5 blueprints held against 2 asked, the missing 500 coins are chosen. The labels
    // show the held amount and the asked one, so 4 of 10 research tokens read "4" and "/10".
    const std::vector<Row> rows = {
        {"keys", {}, {{keys, 20}}, true, true, true, false, "", ""},
        {"coins", {}, {{coins, 500}}, true, false, false, true, "", ""},
        {"skin tokens", {{skins, 1}}, {{skins, 3}}, false, false, false, false, "1", "/3"},
        {"keys before coins", {}, {{coins, 500}, {keys, 20}}, true, true, true, false, "", ""},
        {"blueprints before everything",
         {},
         {{coins, 500}, {keys, 20}, {tokens, 10}, {blueprints, 2}},
         false,
         false,
         false,
         false,
         "0",
         "/2"},
        {"research tokens before tokens",
         {{tokens, 20}, {research, 4}},
         {{tokens, 50}, {research, 10}},
         false,
         false,
         false,
         false,
         "4",
         "/10"},
        {"an affordable kind is passed over",
         {{blueprints, 5}},
         {{blueprints, 2}, {coins, 500}},
         true,
         false,
         false,
         true,
         "",
         ""},
        {"an item without a currency", {}, {{nullptr, 3}}, false, false, false, false, "0", "/3"},
    };
    const int textures = Engine::RenderTexture::liveCount();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Zero everything first, then set what the row holds: amounts from the row before would
        // otherwise remain, and the other order would wipe the row's own.
        for (auto* kind : {keys, coins, skins, blueprints, research, tokens})
            wallet->SetCurrencyAmount({kind, 0});
        for (const CurrencyItem& item : row.held)
            wallet->SetCurrencyAmount(item);
        Ui().HandleNotEnoughCurrency(row.cost, nullptr);
        game.Step(2);
        if (row.toShop) {
            // Asserted, not just expected: the payload checks below mean nothing when a different
            // popup is open.
            ASSERT_EQ(Ui().currentPopup(), shop.get());
            EXPECT_EQ(shop->payload().shouldCloseAfterPurchase(), row.closeAfterPurchase);
            EXPECT_EQ(shop->payload().scrollToKeys(), row.scrollToKeys);
            EXPECT_EQ(shop->payload().scrollToCoins(), row.scrollToCoins);
        } else {
            ASSERT_EQ(Ui().currentPopup(), explained.get());
            // The popup explains a single item, but its payload keeps every item of the price.
            EXPECT_EQ(explained->payload().cost, row.cost) << "the whole price";
            EXPECT_EQ(explained->_currentAmountLabel->text(), row.current);
            EXPECT_EQ(explained->_targetAmountLabel->text(), row.target);
            // Nothing has been pressed yet, so this is the result the popup holds when it is
            // simply closed.
            EXPECT_EQ(explained->GetResultString(), "Closed");
        }
        BackToTheMenu(game);
        // Checked after each row, so a texture left behind is reported under the name of the row
        // that caused it.
        EXPECT_EQ(Engine::RenderTexture::liveCount(), textures);
    }
}

TEST(UIRootStartup, AKeyPricedPurchaseWithoutKeysOpensTheShopAtItsKeysOverTheBlurredMenuUntilEscape) {
    StartupHarness game("key-purchase");
    game.Start();
    // The source is declared before the input system that points to it, so it is destroyed after
    // it.
    Engine::ScriptedInputSource keys{100.0f};
    Engine::InputSystem input{game.runtime->loop(), &keys};
    ASSERT_GT(game.StepUntilMenu(600), 0);
    game.Step(30);
    UI::Core::UISystem& ui = Ui();
    auto* main = &ui.mainScreen();
    ASSERT_EQ(ui.currentScreen(), static_cast<UI::Core::View*>(main));
    ASSERT_TRUE(main->inForeground());
    const int textures = Engine::RenderTexture::liveCount();

    auto wallet = Service::Get<Economy::Wallet>();
    const Economy::Purchaseable& slot =
        Service::Get<App::States::AppLoadingStatePayload>()->purchaseData->vaultHackingSlot();
    // Only the first item of the price is emptied below, so the case needs a price with a single
    // item.
    ASSERT_EQ(slot.price().size(), 1u);
    wallet->SetCurrencyAmount({slot.price().front().type(), 0});
    // With a balance of 0 the spend is refused and the whole price goes to the UI. Had it
    // succeeded, no popup would open and the check after the next step would fail.
    if (!wallet->TrySpend("Test", slot.id(), slot.price())) ui.HandleNotEnoughCurrency(slot.price(), nullptr);

    auto shop = Service::Get<Shop::ShopPopup>();
    // A single step catches the transition at its start, where the scale is still 0.5; more steps
    // would already move it towards 1.
    game.Step(1);
    ASSERT_EQ(ui.currentPopup(), shop.get());
    EXPECT_EQ(shop->scrolledTo(), Shop::ShopPopup::ScrollTarget::Keys);
    EXPECT_TRUE(shop->payload().shouldCloseAfterPurchase());
    EXPECT_EQ(shop->transform()->localScale().x, 0.5f) << "the default popup transition: it bounces in";
    UI::Core::UIRoot* root = ui.root();
    EXPECT_TRUE(root->background()->sceneObject()->activeSelf()) << "over the menu's blurred screenshot";
    EXPECT_EQ(root->background()->image()->texture()->name(), "Blurred");
    EXPECT_FALSE(main->inForeground());
    EXPECT_EQ(root->statusBarManager()->currentStatusBarMode(), UI::Menu::StatusBarMode::PopupWithoutShopButton);
    EXPECT_TRUE(root->backBarManager()->_backBar->sceneObject()->activeSelf()) << "the back bar slides in";
    // The one extra texture is the blurred screenshot behind the popup. It has to be gone again
    // once the popup is closed.
    EXPECT_EQ(Engine::RenderTexture::liveCount(), textures + 1);
    game.Step(60);
    EXPECT_EQ(shop->transform()->localScale().x, 1.0f);

    // Scheduled for the next frame, so the steps that follow pick the press up. One press has to
    // undo everything checked above: popup, background, back bar and texture.
    keys.Key(Engine::Time::frameCount() + 1, Engine::KeyCode::Escape);
    game.Step(60);
    EXPECT_FALSE(ui.IsPopupActive());
    EXPECT_TRUE(ui.inputAllowed());
    EXPECT_TRUE(main->inForeground());
    EXPECT_FALSE(root->background()->sceneObject()->activeSelf());
    EXPECT_FALSE(root->backBarManager()->_backBar->sceneObject()->activeSelf()) << "slid out with the last popup";
    EXPECT_EQ(Engine::RenderTexture::liveCount(), textures) << "back to the baseline";
}

// The room-upgrade popup of the registry, shown with a real room: the
// payload is there when it shows, it bounces in over the menu, and its
// toggle closes it again.
TEST(UIRootStartup, TheRoomUpgradePopupOfTheRegistryOpensWithItsRoomAndItsToggleClosesIt) {
    StartupHarness game("room-upgrade");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    game.Step(30);
    UI::Core::UISystem& ui = Ui();
    // The popup is handed a plain pointer; this shared pointer keeps the room alive for as long as
    // the test uses it.
    auto room = Service::Get<Hideout::MissionRoom>();
    auto& popup = ui.popups().Get<UI::Menu::RoomUpgradePopup>("roomUpgradePopup");
    EXPECT_EQ(Service::Get<UI::Menu::RoomUpgradePopup>().get(), &popup) << "the registry's, bound";
    popup.ToggleShow({room.get()});
    game.Step(1);
    ASSERT_EQ(ui.currentPopup(), &popup);
    EXPECT_EQ(popup.payload().room, room.get());
    EXPECT_EQ(popup.transform()->localScale().x, 0.5f) << "the default popup transition: it bounces in";
    game.Step(30);
    EXPECT_EQ(popup.transform()->localScale().x, 1.0f);
    // The same call with the same room: while the popup is open it closes it instead of showing it
    // again.
    popup.ToggleShow({room.get()});
    game.Step(30);
    EXPECT_FALSE(ui.IsPopupActive());
    EXPECT_FALSE(popup.sceneObject()->activeSelf());
}

// Breaks one field in a private copy of the content, starts the game on that copy, and expects it
// to stop short of the menu with an error that names the field.
TEST(UIRootStartup, AUIRootTemplateWithoutItsLayerCameraKeepsTheGameFromStarting) {
    StartupHarness game("broken-ui-root");
    const auto content = game.dataFolder / "content";
    // The copy goes into this game's own data folder, so the edit below never touches the content
    // that other tests read.
    std::filesystem::copy(TestSupport::ContentRoot(), content, std::filesystem::copy_options::recursive);
    std::stringstream text;
    // The temporary stream closes the file at the end of this statement, before it is written
    // again below. A file that could not be read gives no text, and the search for the field then
    // fails the test.
    text << std::ifstream(content / "UI/UIRoot.json").rdbuf();
    std::string json = text.str();
    // The quotes are part of the search, so a longer name that merely contains this one does not
    // match.
    const std::string field = "\"_uiCamera2\"";
    ASSERT_NE(json.find(field), std::string::npos);
    // Renaming the key keeps the JSON well formed: the template still parses, and the camera is
    // simply never set.
    json.replace(json.find(field), field.size(), "\"_briefPoster\"");
    // The temporary stream is flushed and closed at the semicolon, so the game reads the finished
    // file when it starts.
    std::ofstream(content / "UI/UIRoot.json") << json;
    game.contentRoot = content;
    std::vector<std::string> errors;
    // Subscribed before the start so that errors from loading are caught, and held in a variable
    // so that the subscription lasts through the steps. The list is declared first because the
    // callback writes into it.
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
        [&errors](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error || type == Engine::LogType::Exception) errors.push_back(message);
        });
    game.Start();
    EXPECT_LT(game.StepUntilMenu(300), 0) << "no menu on a half-built UI";
    bool named = false;
    // Other errors may be logged around it, so any message containing the text will do. It must
    // name the file, the component and the field.
    for (const std::string& error : errors)
        named = named || error.find("UIRoot.json: UIRoot: _uiCamera2: is not set") != std::string::npos;
    EXPECT_TRUE(named) << (errors.empty() ? std::string("no error") : errors.front());
}

} // namespace
} // namespace Vellgate::Tests
