// The crew through the real composition root: the loading payload's
// character store is bound and repaired into the save, its first unlocked
// character runs (its id keys the run's statistics, its skin dresses the
// runner), a level bought through the service reaches the file with the
// next menu entry after a run (and is gone, coins and all, after a kill
// before it), and a saved runner that is no character still lets runs
// start.

#include "StartupHarness.h"
#include "analytics/PlayerCurrencySnapshotAnalytics.h"
#include "crew/CharacterData.h"
#include "crew/CharacterEvolutionLevel.h"
#include "crew/CharacterParameterStore.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICrewAnalytics.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"
#include "engine/platform/PlatformJournal.h"
#include "hideout/AssigneeExtensions.h"
#include "persistence/save/ChangeableCharacterSaveData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

struct CrewGame {
    explicit CrewGame(const char* name) : game(name) {}

    bool Menu() { return game.StepUntilMenu(600) > 0; }
    Crew::ICharacterDataService& characters() { return *Service::Get<Crew::ICharacterDataService>(); }
    Persistence::Save::ISaveGame& save() { return *Service::Get<Persistence::Save::ISaveGame>(); }
    int Coins() {
        auto currencies = Service::Get<Economy::CurrencyData>();
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*currencies->coinParameters());
    }
    void EarnCoins(int count) {
        auto currencies = Service::Get<Economy::CurrencyData>();
        Service::Get<Economy::Wallet>()->Earn("Test", {Economy::CurrencyItem(currencies->coinParameters(), count)});
    }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame)
            game.Step();
        return done();
    }
    // A run played for a few seconds and ended, back in the menu.
    bool PlayARun() {
        auto controller = Service::Get<Run::IGameController>();
        if (!controller->TryStartNewRun(Run::RunIntro::Skip, false)) return false;
        if (!StepUntil([&] { return controller->isInRun(); }, 600)) return false;
        game.Step(180);
        controller->EndRun();
        return StepUntil([this] { return game.inMenu(); }, 1800);
    }

    StartupHarness game;
};

TEST(CrewStartup, TheStoreOfThePayloadIsBoundAndItsFirstUnlockedCharacterRunsInItsSkin) {
    CrewGame crew("crew-store");
    crew.game.Start();
    ASSERT_TRUE(crew.Menu());

    auto store = Service::Get<Crew::ICharacterParameterProvider>();
    ASSERT_NE(store, nullptr);
    std::vector<std::string> ids;
    for (const Crew::CharacterParameters* parameters : store->GetCharacterParameters())
        ids.push_back(parameters->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"CharAria", "CharNilo", "CharVesna"}));
    ASSERT_EQ(crew.characters().GetCharacters().size(), 3u);
    for (const Crew::CharacterData* character : crew.characters().GetCharacters()) {
        SCOPED_TRACE(character->id());
        EXPECT_EQ(crew.save().characters().characters()->find(character->id())->second,
                  Crew::CharacterState(false, false, 1))
            << "a fresh save's repaired state";
        EXPECT_GE(character->maxLevel(), 25);
        EXPECT_NE(character->colorAffinity(), nullptr);
        EXPECT_NE(character->ability(), nullptr);
        EXPECT_NE(character->currencyLootParameters(), nullptr);
    }
    Crew::CharacterData& aria = crew.characters().GetSelected();
    EXPECT_EQ(aria.id(), "CharAria");
    EXPECT_TRUE(aria.isUnlocked());
    EXPECT_EQ(aria.GetSelectedSkinData()->id(), "AriaDefault");
    EXPECT_NE(aria.GetSelectedSkinData()->characterModelTemplate, nullptr);
    EXPECT_FALSE(crew.save().characters().selected().has_value());
    EXPECT_FALSE(crew.characters().Get("CharNilo").isUnlocked());
    EXPECT_NE(crew.characters().Get("CharNilo").characterLootParameter(), nullptr) << "its unlock reward";
    EXPECT_EQ(crew.characters().Get("CharVesna").unlockOrigin(), Crew::CharacterUnlockOrigin::DailySurprise);
    EXPECT_FALSE(aria.isAssignable() && aria.currentAssignment()) << "no assignment is registered yet";
    EXPECT_EQ(aria.missionPowerProvided(), Hideout::AssigneeExtensions::GetMissionPower(aria))
        << "the room boosts nothing";

    ASSERT_TRUE(crew.PlayARun());
    const auto& stats = crew.save().stats().characterStats();
    ASSERT_TRUE(stats.contains("CharAria")) << "the run's statistics key is the runner's id";
    EXPECT_GE(stats.find("CharAria")->second.runs, 1);
}

TEST(CrewStartup, ABoughtLevelReachesTheFileWithTheNextMenuEntryAfterARunAndIsGoneAfterAKillBefore) {
    CrewGame crew("crew-level");
    auto journal = std::make_shared<Engine::PlatformJournal>();
    crew.game.settings.analyticsJournal = journal;
    crew.game.Start();
    ASSERT_TRUE(crew.Menu());
    crew.EarnCoins(5000);
    ASSERT_TRUE(crew.save().Save());
    const int coins = crew.Coins();

    // Bought, then killed before any save: level and coins as they were.
    Crew::CharacterData& aria = crew.characters().Get("CharAria");
    const int price = aria.nextLevel()->levelUpPrice()[0].count();
    ASSERT_TRUE(aria.canLevelUp());
    ASSERT_TRUE(aria.TryPurchaseLevel());
    EXPECT_EQ(aria.level(), 2);
    EXPECT_EQ(crew.Coins(), coins - price);
    const std::vector<Engine::PlatformCall> levelUps = journal->CallsOf("EventSdk");
    const auto levelUp = std::find_if(levelUps.rbegin(), levelUps.rend(), [](const Engine::PlatformCall& call) {
        return call.operation() == "logEvent" && !call.arguments.empty() && call.arguments[0] == "CharacterLevelUp";
    });
    ASSERT_NE(levelUp, levelUps.rend()) << "the level-up reached the event analytics SDK";
    EXPECT_EQ(std::get<Engine::PlatformValue::TextPairs>(levelUp->values[1].value()),
              (std::vector<std::pair<std::string, std::string>>{
                  {"CharacterName", "Aria"}, {"NewEvolution", "0"}, {"NewLevel", "2"}}));
    auto snapshots = std::dynamic_pointer_cast<Analytics::PlayerCurrencySnapshotAnalytics>(
        Service::Get<Economy::IPlayerCurrencySnapshotAnalytics>());
    ASSERT_NE(snapshots, nullptr);
    EXPECT_EQ(snapshots->loggedTriggers().back(), "CharacterLeveledUp");
    crew.game.Restart();
    ASSERT_TRUE(crew.Menu());
    EXPECT_EQ(crew.characters().Get("CharAria").level(), 1) << "the purchase never reached the file";
    EXPECT_EQ(crew.Coins(), coins) << "and the coins are back";

    // Bought, then a run: the menu entry after it writes the level.
    ASSERT_TRUE(crew.characters().Get("CharAria").TryPurchaseLevel());
    ASSERT_TRUE(crew.PlayARun());
    const int afterTheRun = crew.Coins(); // the price paid, the run's coins earned
    crew.game.Restart();
    ASSERT_TRUE(crew.Menu());
    EXPECT_EQ(crew.characters().Get("CharAria").level(), 2);
    EXPECT_EQ(crew.Coins(), afterTheRun);
}

// A saved runner that names no character (one a later build removed) would
// fail every read of the selection: the start repairs it with one error
// and runs go on with the first unlocked character.
TEST(CrewStartup, ASavedRunnerThatIsNoCharacterIsClearedWithOneErrorAndARunPlays) {
    CrewGame crew("crew-stale-runner");
    crew.game.Start();
    ASSERT_TRUE(crew.Menu());
    crew.save().characters().setSelected("CharRetired");
    ASSERT_TRUE(crew.save().Save());

    std::vector<std::string> errors;
    auto logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
            if (level == Core::Logging::LogLevel::Error && tag == "CharacterDataService") errors.emplace_back(message);
        });
    crew.game.Restart();
    ASSERT_TRUE(crew.Menu());
    EXPECT_EQ(crew.characters().GetSelected().id(), "CharAria");
    EXPECT_FALSE(crew.save().characters().selected().has_value());
    ASSERT_TRUE(crew.PlayARun());
    EXPECT_TRUE(crew.save().stats().characterStats().contains("CharAria"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CharRetired"), std::string::npos);
}

} // namespace
} // namespace Vellgate::Tests
