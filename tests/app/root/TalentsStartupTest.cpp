// Talents, perks and skins through the real composition root: the loading
// payload's talent data is initialised before the first run, so a saved
// airborne talent lifts the score multiplier in a jump and not on the
// ground; a skin bought with tokens is gone, tokens back, after a kill
// before the next save, and after a save is there with one charge, its
// rarity's points and its perk.

#include "StartupHarness.h"
#include "app/states/AppRunState.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "crew/ITalentService.h"
#include "crew/Perk.h"
#include "crew/ScoreMultiplierAdditiveBonusEffect.h"
#include "crew/ScoreMultiplierBonusEffect.h"
#include "crew/Talent.h"
#include "crew/TalentTier.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/PlatformJournal.h"
#include "persistence/save/ChangeableTalentData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/InRunStateNormal.h"
#include "run/Run.h"
#include "run/RunData.h"
#include "run/character/Character.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Serves both as the key under which the save activates the talent and as the name its active
// effect reports.
constexpr const char* AirborneId = "AirborneScoreMultiplierTalent_Air20";

// The event analytics SDK's events of one id, their parameters in order.
std::vector<std::vector<std::pair<std::string, std::string>>> Logged(const Engine::PlatformJournal& journal,
                                                                     const std::string& eventId) {
    // The first argument of a logEvent call is the event's id and its second value holds the
    // parameters as text pairs. Events come back in the journal's order, so a test can compare a
    // whole run of them at once.
    std::vector<std::vector<std::pair<std::string, std::string>>> events;
    for (const Engine::PlatformCall& call : journal.CallsOf("EventSdk"))
        if (call.operation() == "logEvent" && !call.arguments.empty() && call.arguments[0] == eventId)
            events.push_back(std::get<Engine::PlatformValue::TextPairs>(call.values[1].value()));
    return events;
}

// Keeps the service's order, which the talent tree test compares as well as the names.
std::vector<std::string> ActiveEffectNames() {
    std::vector<std::string> names;
    for (const Crew::IBonusEffect* effect : Service::Get<Crew::IBonusEffectService>()->ActiveBonusEffects())
        names.push_back(effect->analyticsName());
    return names;
}

// Starts twice: a fresh save must give the tree without any effect, and a save with one talent and
// one perk must give both effects as soon as the menu is reached.
TEST(TalentsStartup, TheTalentTreeOfThePayloadIsInitialisedWithTheSavedTalentsBeforeTheFirstResolve) {
    StartupHarness game("talents-tree");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    {
        // Held only within this start: the talents are the start's content.
        auto talents = Service::Get<Crew::ITalentService>();
        ASSERT_EQ(talents->numberOfTalentTiers(), 3);
        EXPECT_EQ(talents->GetTalentTier(0).pointsToUnlock(), 1);
        EXPECT_EQ(talents->talentsById().size(), 6u);
        EXPECT_EQ(talents->perksById().size(), 3u);
        EXPECT_EQ(talents->talentPoints(), 0);
        EXPECT_TRUE(ActiveEffectNames().empty()) << "a fresh save";
        EXPECT_EQ(talents->talentsById().find(AirborneId)->second->displayName(), "High Flyer");
    }

    // Activation goes into the save data, not through the talent service, so the effects seen
    // after the restart must come from loading.
    auto& save = Service::Get<Persistence::Save::ISaveGame>()->talentData();
    save.ActivateTalent(AirborneId);
    save.ActivateTalent("FreeRevivalPerk_OneFreeRevive");
    // Has to come before the restart, which carries over only what has reached the file.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    // The menu has only just been reached and no run was started, so the effects were already
    // applied during loading.
    EXPECT_EQ(ActiveEffectNames(), (std::vector<std::string>{AirborneId, "FreeRevivalPerk_OneFreeRevive"}));
    EXPECT_TRUE(Service::Get<Crew::ITalentService>()->talentsById().find(AirborneId)->second->active());
}

// Measures the multiplier in one run on the ground, in the air and on the ground again, so the
// talent's effect must both come and go.
TEST(TalentsStartup, ASavedAirborneTalentLiftsTheScoreMultiplierInAJumpOnly) {
    StartupHarness game("talents-airborne");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    // Set before the save together with the talent, so that the restarted game reads both.
    ASSERT_TRUE(game.MarkPrimaryTutorialCompleted());
    Service::Get<Persistence::Save::ISaveGame>()->talentData().ActivateTalent(AirborneId);
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    game.Restart();
    // Declared before the input system, which keeps a pointer to it, so it is destroyed after that
    // system.
    Engine::ScriptedInputSource keys{100.0f};
    // Made after the restart because it is attached to the loop of the runtime that exists now;
    // one made earlier would belong to the runtime of the first start.
    auto input = std::make_unique<Engine::InputSystem>(game.runtime->loop(), &keys);
    ASSERT_GT(game.StepUntilMenu(600), 0);

    auto controller = Service::Get<Run::IGameController>();
    ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
    // Walks from the app's state to the run's state and is false at each step that is not there
    // yet, so it can be polled while the run is still being set up. It is worked out anew at each
    // call because the states change between frames.
    auto inNormal = [&] {
        auto* state =
            game.machine() ? dynamic_cast<App::States::AppRunState*>(game.machine()->currentState()) : nullptr;
        return state && dynamic_cast<Run::InRunStateNormal*>(state->currentInRunState());
    };
    // The frame limit turns a run that does not reach its normal state into a failed assertion
    // below rather than an endless loop.
    for (int frame = 0; frame < 900 && !inNormal(); ++frame)
        game.Step();
    ASSERT_TRUE(inNormal());
    auto* run = dynamic_cast<Run::Run*>(controller->currentRun());
    ASSERT_NE(run, nullptr);
    auto* runner = dynamic_cast<Run::Character::Character*>(run->character());
    ASSERT_NE(runner, nullptr);
    // The run may begin with the character off the ground; a baseline taken then would already
    // contain the airborne bonus.
    for (int frame = 0; frame < 120 && !runner->isGrounded(); ++frame)
        game.Step();
    ASSERT_TRUE(runner->isGrounded());
    // Kept as measured, so the checks below compare ratios and do not depend on what else sets the
    // multiplier.
    const float grounded = run->data().scoreMultiplier();

    // Scheduled for the frame after the current one, so the key is still ahead when the next step
    // runs.
    keys.Key(Engine::Time::frameCount() + 1, Engine::KeyCode::UpArrow);
    // Stops at the first frame off the ground, so the multiplier is read early in the jump, well
    // before landing.
    for (int frame = 0; frame < 30 && runner->isGrounded(); ++frame)
        game.Step();
    ASSERT_FALSE(runner->isGrounded()) << "the jump";
    const float airborne = run->data().scoreMultiplier();
    // The talent adds a fifth: a multiplier of 5 on the ground would read 6 in the air.
    EXPECT_FLOAT_EQ(airborne, grounded * 1.2f);
    // The display effect is the bonus alone, 0.2, and not the factor 1.2.
    EXPECT_FLOAT_EQ(
        (Service::Get<Crew::IBonusEffectService>()->GetDisplayEffect<Crew::ScoreMultiplierBonusEffect, float>()), 0.2f);
    for (int frame = 0; frame < 120 && !runner->isGrounded(); ++frame)
        game.Step();
    ASSERT_TRUE(runner->isGrounded()) << "landed";
    // Returns to the measured baseline, so the bonus is not left behind or added up over jumps.
    EXPECT_FLOAT_EQ(run->data().scoreMultiplier(), grounded);
}

// Stores nothing and asks for the services at every call, so one object stays usable across
// restarts, when the services and skins of the former start must no longer be used.
struct SkinShop {
    // Throws when the skin is not in the content, so a changed payload ends the test with the
    // skin's name.
    Crew::CharacterSkinParameters& Street() {
        for (Crew::CharacterSkinParameters* skin : skins()->GetSkinsForCharacter("CharAria"))
            if (skin->id() == "AriaStreet") return *skin;
        throw std::out_of_range("AriaStreet");
    }
    std::shared_ptr<Crew::ICharactersSkinService> skins() { return Service::Get<Crew::ICharactersSkinService>(); }
    // The currency is taken from the first part of the skin's own price, so what the test earns is
    // what the purchase charges.
    Economy::CurrencyParameters& Tokens() { return *Street().price().at(0).type(); }
    int TokenCount() { return Service::Get<Economy::Wallet>()->GetCurrencyAmount(Tokens()); }
    int Points() { return Service::Get<Crew::ITalentService>()->talentPoints(); }
    int Multiplier() {
        return Service::Get<Crew::IBonusEffectService>()
            ->GetAccumulativeEffect<Crew::ScoreMultiplierAdditiveBonusEffect, int>();
    }
};

// Buys the same skin in two starts. The first purchase is dropped by a restart without a save, the
// second is saved, and the tokens, points and multiplier are compared after each step.
TEST(TalentsStartup, ABoughtSkinIsLostWithAKillBeforeTheSaveAndKeptOnceAfterIt) {
    StartupHarness game("talents-skin");
    // Owned by the test and set before the start, so one journal collects the events of all the
    // starts.
    auto journal = std::make_shared<Engine::PlatformJournal>();
    game.settings.analyticsJournal = journal;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    SkinShop shop;
    // The pair is the unlocked skins and all the skins of the character: one of two here, two of
    // two at the end.
    EXPECT_EQ(shop.skins()->GetSkinAmounts("CharAria"), std::make_pair(1, 2));
    EXPECT_EQ(shop.skins()->GetSkinAmounts("CharNilo"), std::make_pair(1, 5));
    EXPECT_FALSE(shop.skins()->HasPurchasableSkin("CharAria"));
    Service::Get<Economy::Wallet>()->Earn("Test", {Economy::CurrencyItem(&shop.Tokens(), 12)});
    // This save fixes the state the first restart falls back to: 12 tokens and no bought skin.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    EXPECT_TRUE(shop.skins()->HasPurchasableSkin("CharAria"));

    ASSERT_TRUE(shop.skins()->TryUnlockSkin(shop.Street(), "SkinSelection"));
    // The price is 5, so 12 tokens become 7.
    EXPECT_EQ(shop.TokenCount(), 7);
    EXPECT_EQ(shop.Points(), 3) << "a rare skin";
    EXPECT_EQ(shop.Multiplier(), 1) << "its perk";
    // No save since the purchase, so this restart plays the part of a kill.
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_FALSE(shop.skins()->IsSkinUnlocked(shop.Street())) << "the purchase never reached the file";
    EXPECT_EQ(shop.TokenCount(), 12) << "and the tokens are back";
    EXPECT_EQ(shop.Points(), 0);
    EXPECT_EQ(shop.Multiplier(), 0);

    ASSERT_TRUE(shop.skins()->TryUnlockSkin(shop.Street(), "SkinSelection"));
    // The 7 tokens left would cover the price of 5 again, so the refusal comes from the skin being
    // owned and not from the balance.
    EXPECT_FALSE(shop.skins()->TryUnlockSkin(shop.Street(), "SkinSelection")) << "a second tap";
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Logged(*journal, "OutfitPerkUnlocked"),
              (std::vector<Parameters>{{{"OutfitName", "AriaStreet"},
                                        {"PerkName", "ScoreMultiplierAdditivePerk_PlusOne"},
                                        {"Character", "CharAria"},
                                        {"Source", "SkinSelection"}},
                                       {{"OutfitName", "AriaStreet"},
                                        {"PerkName", "ScoreMultiplierAdditivePerk_PlusOne"},
                                        {"Character", "CharAria"},
                                        {"Source", "SkinSelection"}}}))
        << "the killed start's and this one's; the second tap none";
    // Both purchases report 3 and not 3 then 6, because the first start's points went with its
    // unsaved purchase. No talent is activated in this test, so the active count stays 0.
    EXPECT_EQ(Logged(*journal, "TalentPoint"),
              (std::vector<Parameters>{{{"AccumulatedTalentPoints", "3"}, {"ActiveTalentCount", "0"}},
                                       {{"AccumulatedTalentPoints", "3"}, {"ActiveTalentCount", "0"}}}));
    // The same restart as before, now with a save ahead of it; this is the only step that differs.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_TRUE(shop.skins()->IsSkinUnlocked(shop.Street()));
    EXPECT_EQ(shop.TokenCount(), 7) << "one charge";
    EXPECT_EQ(shop.Points(), 3) << "one unlock's points";
    EXPECT_EQ(shop.Multiplier(), 1) << "the saved perk is on again";
    EXPECT_EQ(shop.skins()->GetSkinAmounts("CharAria"), std::make_pair(2, 2));
}

} // namespace
} // namespace Vellgate::Tests
