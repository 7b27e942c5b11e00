// A promo code redeemed end to end through the real composition root,
// pointed at the local backend's https listener as --backend does: the
// payload request, the loot it pays and the confirmation.

#include "StartupHarness.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "online/services/PromoCodeLootLookup.h"
#include "online/services/PromoCodeService.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/PromoCodeSaveData.h"
#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Tools::TestBackend::ScriptedAnswer;

TEST(PromoCodeStartup, ACodeIsRedeemedAgainstTheBackendAndItsLootReachesThePayload) {
    Tools::TestBackend::TestBackend backend;
    backend.Start();
    ScriptedAnswer payload;
    payload.contentType = "application/json";
    payload.body =
        R"({"result": "{\"appVersion\": \"1.0\", \"codeId\": \"launch\", \"content\": [\"coins:250\", \"keys:2\"]}"})";
    backend.Script("/api/v1/code/payload", payload);
    ScriptedAnswer confirmed;
    confirmed.contentType = "application/json";
    confirmed.body = R"({"result": true})";
    backend.Script("/api/v1/code/confirm-payout", confirmed);

    StartupHarness game("promo");
    game.settings.UseBackend(backend.httpsUrl("/"));
    game.settings.backendCaFile = backend.caFile();
    game.settings.offline = false;
    game.settings.webConnectTimeoutSeconds = 2.0;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(60 * 60), 0);

    auto service = App::Root::Service::Get<Online::PromoCodeService>();
    auto lookup = App::Root::Service::Get<Online::PromoCodeLootLookup>();
    std::vector<std::pair<Economy::LootParameters*, int>> loot;
    std::optional<std::string> error;
    service->ActivateCode(
        "LAUNCH",
        [&](Online::PromoCodePayload& p) {
            for (const auto& l : p.lootItems.value_or(std::vector<Economy::Loot>{}))
                loot.emplace_back(l.parameters(), l.baseAmount());
        },
        [&](const std::string& e) { error = e; });
    for (int i = 0; i < 60 * 60 && loot.empty() && !error; ++i)
        game.Step();
    ASSERT_FALSE(error) << *error;
    // The content's lookup asset paid them.
    EXPECT_EQ(loot, (std::vector<std::pair<Economy::LootParameters*, int>>{{lookup->Find("coins")->lootParameter, 250},
                                                                           {lookup->Find("keys")->lootParameter, 2}}));
    EXPECT_NE(lookup->Find("coins")->lootParameter, nullptr);
    EXPECT_TRUE(
        App::Root::Service::Get<Persistence::Save::ISaveGame>()->promoCode().savedPromoCodes().contains("launch"));

    bool confirmedSent = false;
    for (int i = 0; i < 60 * 60 && !confirmedSent; ++i) {
        game.Step();
        for (const auto& r : backend.RequestLog())
            confirmedSent |= r.path == "/api/v1/code/confirm-payout";
    }
    EXPECT_TRUE(confirmedSent);
    bool asked = false;
    for (const auto& r : backend.RequestLog())
        if (r.path == "/api/v1/code/payload") {
            asked = true;
            EXPECT_EQ(r.query, "?code=launch");
            // The backend client stamped it.
            EXPECT_TRUE(r.HasHeader("Halvex-App-Version"));
        }
    EXPECT_TRUE(asked);
    backend.Stop();
}

} // namespace
} // namespace Vellgate::Tests
