// A promo code redeemed end to end through the real composition root,
// pointed at the local backend's https listener as --backend does: the
// payload request, the loot it pays (once, by the service, in the wallet
// under "ItemsRestoredPopup" before the confirmation goes out), and the
// items-restored popup, which presents the rewards and pays nothing more
// however often it is shown.

#include "PromoCodeBackend.h"
#include "StartupHarness.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/Wallet.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "online/services/ItemsRestoredPopup.h"
#include "online/services/PromoCodeLootLookup.h"
#include "online/services/PromoCodeService.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/PromoCodeSaveData.h"
#include "test-backend/TestBackend.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Tools::TestBackend::ScriptedAnswer;

// Runs a whole game frame by frame and compares the wallet, the save and the backend's request log
// with what the scripted answers allow. Each test starts the backend, scripts its answers and
// points the game's settings at it before the game starts, since the address in the settings comes
// from the backend. ActivateCode reports through callbacks, so the tests step with a frame limit
// until a flag or the log shows the result. The second test keeps one backend across Restart, so
// its log counts the confirmations of both runs together.
TEST(PromoCodeStartup, ACodeIsRedeemedAgainstTheBackendAndItsLootReachesThePayload) {
    Tools::TestBackend::TestBackend backend;
    backend.Start();
    ServeLaunchCode(backend);

    StartupHarness game("promo");
    PointAtBackend(game, backend);
    game.Start();
    ASSERT_GT(game.StepUntilMenu(60 * 60), 0);

    auto service = App::Root::Service::Get<Online::PromoCodeService>();
    auto lookup = App::Root::Service::Get<Online::PromoCodeLootLookup>();
    auto wallet = App::Root::Service::Get<Economy::Wallet>();
    auto currencies = App::Root::Service::Get<Economy::CurrencyData>();
    auto balances = [&] {
        return std::pair{wallet->GetCurrencyAmount(*currencies->coinParameters()),
                         wallet->GetCurrencyAmount(*currencies->keyParameters())};
    };
    const auto before = balances();
    std::vector<std::string> sources;
    // Records one source per wallet change. The subscription lives to the end of the test, so a
    // payment made later by the popup would add a third entry and fail the last size check.
    auto earned = wallet->onChanged().Subscribe([&](const std::string& source) { sources.push_back(source); });
    std::vector<std::pair<Economy::LootParameters*, int>> loot;
    std::optional<std::string> error;
    Online::PromoCodePayload kept;
    service->ActivateCode(
        "LAUNCH",
        [&](Online::PromoCodePayload& p) {
            // Copied because the payload comes by reference for the callback, and the popup is
            // shown with it many frames later.
            kept = p;
            for (const auto& l : p.lootItems.value_or(std::vector<Economy::Loot>{}))
                loot.emplace_back(l.parameters(), l.baseAmount());
        },
        [&](const std::string& e) { error = e; });
    // Ends at the first loot or error, or after 3600 frames; in that last case error is still
    // empty and the loot comparison below fails instead.
    for (int i = 0; i < 60 * 60 && loot.empty() && !error; ++i)
        game.Step();
    ASSERT_FALSE(error) << *error;
    // The content's lookup asset paid them.
    EXPECT_EQ(loot, (std::vector<std::pair<Economy::LootParameters*, int>>{{lookup->Find("coins")->lootParameter, 250},
                                                                           {lookup->Find("keys")->lootParameter, 2}}));
    // Without this, a lookup entry with no parameter would pass the comparison above, null being
    // equal to null.
    EXPECT_NE(lookup->Find("coins")->lootParameter, nullptr);
    EXPECT_TRUE(
        App::Root::Service::Get<Persistence::Save::ISaveGame>()->promoCode().savedPromoCodes().contains("launch"));
    // Paid by the service: no popup has been shown, nor may ever be.
    const auto paid = std::pair{before.first + 250, before.second + 2};
    EXPECT_EQ(balances(), paid);
    EXPECT_EQ(sources, (std::vector<std::string>{"ItemsRestoredPopup", "ItemsRestoredPopup"}));

    // The registry's popup, shown twice, rebuilds its boxes and pays nothing.
    auto ui = App::Root::Service::Get<UI::Core::IUISystem>();
    auto* popup = &ui->popups().Get<Online::ItemsRestoredPopup>("restoredPopup");
    // The second showing is the one that tells: boxes left over from the first would make four
    // instead of two.
    for (int showing = 0; showing < 2; ++showing) {
        popup->Show(kept);
        game.StepUntil([&] { return ui->currentPopup() == popup; }, 120);
        game.Step(30);
        EXPECT_EQ(popup->boxes().size(), 2u);
        EXPECT_FLOAT_EQ(popup->_baseRectTransform->sizeDelta().y, 488.0f);
        EXPECT_EQ(popup->_buttonText->text(), "Great!");
        popup->OkClicked();
        game.StepUntil([&] { return ui->currentPopup() != popup; }, 120);
    }
    EXPECT_EQ(balances(), paid);
    EXPECT_EQ(sources.size(), 2u);

    bool confirmedSent = false;
    for (int i = 0; i < 60 * 60 && !confirmedSent; ++i) {
        game.Step();
        for (const auto& r : backend.RequestLog())
            confirmedSent |= r.path == "/api/v1/code/confirm-payout";
    }
    EXPECT_TRUE(confirmedSent);
    // Without this flag, a log with no payload request would skip the checks in the loop and pass.
    bool asked = false;
    for (const auto& r : backend.RequestLog())
        if (r.path == "/api/v1/code/payload") {
            asked = true;
            // The code was entered as LAUNCH, so it is lower-cased before the game asks for it.
            EXPECT_EQ(r.query, "?code=launch");
            // The backend client stamped it.
            EXPECT_TRUE(r.HasHeader("Halvex-App-Version"));
        }
    EXPECT_TRUE(asked);
    backend.Stop();
}

// Killed after the payout's write, before the backend confirmed it: the next
// start confirms it again at loading and pays nothing.
TEST(PromoCodeStartup, APayoutTheBackendDidNotConfirmIsConfirmedAtTheNextStartAndPaidOnce) {
    Tools::TestBackend::TestBackend backend;
    backend.Start();
    ScriptedAnswer payload;
    payload.contentType = "application/json";
    payload.body = R"({"result": "{\"appVersion\": \"1.0\", \"codeId\": \"launch\", \"content\": [\"coins:250\"]}"})";
    backend.Script("/api/v1/code/payload", payload);
    ScriptedAnswer down;
    down.status = 503;
    backend.Script("/api/v1/code/confirm-payout", down);
    auto confirms = [&] {
        int count = 0;
        for (const auto& r : backend.RequestLog())
            count += r.path == "/api/v1/code/confirm-payout";
        return count;
    };

    StartupHarness game("promo-resend");
    PointAtBackend(game, backend);
    game.Start();
    ASSERT_GT(game.StepUntilMenu(60 * 60), 0);
    // Looks the services up at every call, so after Restart it reads the wallet of the new run.
    auto coins = [] {
        return App::Root::Service::Get<Economy::Wallet>()->GetCurrencyAmount(
            *App::Root::Service::Get<Economy::CurrencyData>()->coinParameters());
    };
    const int before = coins();
    // Set by success and by error alike, to end the wait either way; the balance below tells the
    // two apart.
    bool done = false;
    App::Root::Service::Get<Online::PromoCodeService>()->ActivateCode(
        "LAUNCH", [&](Online::PromoCodePayload&) { done = true; }, [&](const std::string&) { done = true; });
    for (int i = 0; i < 60 * 60 && (!done || confirms() == 0); ++i)
        game.Step();
    // Thirty more frames, in which an immediate second attempt after the 503 would show up in the
    // count.
    game.Step(30);
    ASSERT_EQ(coins(), before + 250);
    ASSERT_EQ(confirms(), 1);
    EXPECT_TRUE(App::Root::Service::Get<Persistence::Save::ISaveGame>()->promoCode().unconfirmedPromoCodes().contains(
        "launch"));

    ScriptedAnswer confirmed;
    confirmed.contentType = "application/json";
    confirmed.body = R"({"result": true})";
    // Takes the place of the 503 before the restart, since the new run sends its confirmation
    // while loading.
    backend.Script("/api/v1/code/confirm-payout", confirmed);
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(60 * 60), 0);
    for (int i = 0; i < 60 * 60 && confirms() < 2; ++i)
        game.Step();
    game.Step(30);
    EXPECT_EQ(confirms(), 2) << "loading confirmed it again";
    EXPECT_EQ(coins(), before + 250) << "nothing paid twice";
    EXPECT_TRUE(App::Root::Service::Get<Persistence::Save::ISaveGame>()->promoCode().unconfirmedPromoCodes().empty());
    backend.Stop();
}

} // namespace
} // namespace Vellgate::Tests
