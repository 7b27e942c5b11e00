// The HUD's powerup column and notification banner through the real
// composition root: the shipped HUD's cells follow the run's powerups, the
// shield's coin counter flies its coins into the run's count when the
// shield ends (a payout of 0 too), and the banner announces each
// main-world zone once per save, also after a restart, on the engine's
// frame time while its slow-downs of the run multiply.

#include "StartupHarness.h"
#include "TestTempFolder.h"
#include "app/states/AppRunState.h"
#include "economy/CurrencyData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ShieldPowerup.h"
#include "level/chunks/LevelChunk.h"
#include "persistence/save/ChangeableAreaData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "run/RunPayoutLedger.h"
#include "run/level/IGameTime.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/UISlider.h"
#include "ui/run/ActivePowerupCell.h"
#include "ui/run/CoinPayoutFeedback.h"
#include "ui/run/InGameNotificationUI.h"
#include "ui/run/IngamePowerupUI.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/ShieldCoinCounterUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Interactables::PowerupOrigin;

// Checks the HUD in a started normal run, and in the last test the content check that guards one
// of its templates. The first two tests go through NormalRun, whose Start leads from the menu into
// the run, fetches the HUD and the powerup handler and ends running powerups. Its pointers belong
// to that start, so after a restart the services are fetched again. The last test needs no run: it
// writes a small template to a temporary folder and checks it there.
struct NormalRun {
    explicit NormalRun(const char* name) : game(name) {}
    // A failed assertion in here only leaves this function, not the test that called it, so
    // callers ask HasFatalFailure before they use the pointers.
    void Start(bool finishTutorial = true) {
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        if (finishTutorial) {
            ASSERT_TRUE(game.FinishPrimaryTutorial());
            ASSERT_GT(game.StepUntilMenu(600), 0);
        }
        controller = Service::Get<Run::IGameController>();
        ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
        ASSERT_TRUE(game.StepUntil([this] { return game.inNormalRun(); }, 600));
        hud = Service::Get<UI::Run::IngameScreen>();
        ASSERT_NE(hud->powerupUi(), nullptr);
        ASSERT_NE(hud->inGameNotificationUI(), nullptr);
        powerups = Service::Get<Interactables::PowerupHandler>();
        // Powerups already running would show up in the column, so the tests begin with none.
        powerups->EndAllPowerups();
    }
    int RunCoins() const {
        Economy::CurrencyParameters* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
        return controller->runData()->GetEventVariableForCurrency(*coins).value();
    }
    // Declared first and therefore destroyed last, so the shared pointers below are released while
    // the harness still exists.
    StartupHarness game;
    std::shared_ptr<Run::IGameController> controller;
    std::shared_ptr<UI::Run::IngameScreen> hud;
    std::shared_ptr<Interactables::PowerupHandler> powerups;
};

TEST(HudWidgetsStartup, TheShippedColumnFollowsThePowerupsAndTheShieldsCoinsLandInTheRun) {
    NormalRun run("hud-powerups");
    run.Start();
    if (testing::Test::HasFatalFailure()) return;
    UI::Run::IngamePowerupUI& column = *run.hud->powerupUi();
    EXPECT_EQ(column.displayOrder().size(), 9u) << "a cell per timed powerup";
    Interactables::CoinMagnetPowerup& magnet = *run.powerups->coinMagnetPowerup();
    UI::Run::ActivePowerupCell* cell = column.CellOf(magnet);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->sceneObject()->activeSelf());
    magnet.Start(PowerupOrigin::Pickup);
    EXPECT_TRUE(cell->sceneObject()->activeInHierarchy()) << "shown at once: no banner for it";
    // Time has to pass before the bar can fall below full.
    run.game.Step(30);
    EXPECT_LT(cell->_duationSlider->value(), 1.0f);
    // The bar shows the share of time left: 7.5 of 10 seconds would be 0.75, and anything from
    // about 0.74 to 0.76 would pass.
    EXPECT_NEAR(cell->_duationSlider->value(), magnet.timeLeft() / magnet.duration(), 0.011f);
    // Ended here so that it does not run on into the shield rows.
    magnet.End();

    // The shield collects coins; its end flies them into the run's count.
    struct Row {
        const char* name;
        int frames;
    };
    for (const Row& row : {Row{"a shield that collected coins", 90}, Row{"a shield that ended at once", 0}}) {
        SCOPED_TRACE(row.name);
        Interactables::ShieldPowerup& shield = *run.powerups->shieldPowerup();
        shield.Start(PowerupOrigin::Pickup);
        UI::Run::ShieldCoinCounterUI* counter = column.shieldCoinCounter();
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(counter->sceneObject()->activeInHierarchy()) << "the shield collects in a normal run";
        run.game.Step(row.frames);
        const std::string shown = counter->_label->text();
        const int collected = std::stoi(shown);
        // Compares two yes-or-no answers: coins must have been collected if frames passed, and
        // none if the shield ended at once.
        EXPECT_EQ(row.frames > 0, collected > 0) << shown;
        // Taken before the shield ends, so that the payout is measured against the count without
        // it.
        const int before = run.RunCoins();
        Run::RunPayoutLedger& ledger = run.controller->runData()->payoutLedger();
        shield.End();
        EXPECT_FALSE(counter->sceneObject()->activeSelf());
        auto& flight = Service::Get<UI::Core::IUISystem>()->ingameFeedbacks().Get<UI::Run::CoinPayoutFeedback>(
            "coinPayoutFeedbackTemplate");
        ASSERT_NE(flight._movingIcon, nullptr);
        // The flight may have to queue behind another feedback, so either a moving icon or an
        // active feedback is accepted.
        EXPECT_TRUE(flight._movingIcon->isAnimating() || Service::Get<UI::Core::IUISystem>()->IsIngameFeedbackActive())
            << "its coin flies from the counter, or waits for its turn";
        // One payout is pending in both rows, even when the amount is 0, so the landing is waited
        // for in the same way.
        EXPECT_EQ(ledger.pendingCount(), 1) << "credited, paid at the landing";
        ASSERT_TRUE(run.game.StepUntil([&] { return ledger.pendingCount() == 0; }, 300));
        // At least, not exactly: the run goes on while the coin flies and may pick up more coins.
        EXPECT_GE(run.RunCoins(), before + collected);
    }
}

// Announces two zones in a row to see one shown and the other wait, then saves a visit, restarts
// and tells the banner of the visited zone again.
TEST(HudWidgetsStartup, EachMainWorldZoneIsAnnouncedOncePerSaveAlsoAfterARestart) {
    NormalRun run("hud-banner");
    run.Start();
    if (testing::Test::HasFatalFailure()) return;
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    const auto zone = Level::LevelZone::Zone4;
    // If the run had already visited this zone, the banner would have nothing to announce and the
    // test would fail for the wrong reason.
    ASSERT_FALSE(save->area().HasVisited(Level::LevelWorld::Main, zone));
    UI::Run::InGameNotificationUI* banner = run.hud->inGameNotificationUI();
    // The run may have shown banners of its own by now, so the later checks count from here.
    const std::size_t before = banner->shownNames().size();
    auto chunkOf = [](Level::LevelWorld world, Level::LevelZone z) {
        auto* chunk = Engine::RectTransform::Create("Chunk")->AddComponent<Level::LevelChunk>();
        chunk->_world = world;
        chunk->setZone(z);
        return chunk;
    };
    banner->OnTraveledToNewZone(chunkOf(Level::LevelWorld::Main, zone));
    banner->OnTraveledToNewZone(chunkOf(Level::LevelWorld::Rooftops, Level::LevelZone::Zone1));
    // Only one name is added although two zones were told: the second has to wait until the first
    // has had its time.
    ASSERT_EQ(banner->shownNames().size(), before + 1);
    EXPECT_EQ(banner->shownNames().back(), "Downtown");
    EXPECT_EQ(banner->_nameLabel->text(), "Downtown");
    auto time = Service::Get<Run::Level::IGameTime>();
    run.game.Step();
    EXPECT_LT(time->GetTimeScale(), 0.3f) << "the run slows down";
    // The next banner follows 1.7 s of the engine's frame time later, not
    // slowed by the run's time scale; its slow-down multiplies the first.
    int frames = 1;
    // The count begins at 1 for the step taken above, and the limit of 600 keeps a banner that
    // never comes from hanging the test.
    while (banner->shownNames().size() < before + 2 && frames < 600) {
        run.game.Step();
        ++frames;
    }
    // At 60 frames a second 1.7 s is 102 frames; the tolerance lets 99 to 105 pass.
    EXPECT_NEAR(frames / 60.0f, 1.7f, 0.06f);
    EXPECT_EQ(banner->shownNames().back(), "Rooftops");
    run.game.Step();
    // The factors multiply, so two slow-downs to 0.25 would give 0.0625; hence a lower bound than
    // for one banner.
    EXPECT_LT(time->GetTimeScale(), 0.2f) << "both banners' slow-downs at once";

    // The level marks the zone visited after it told the banner; the save
    // keeps it.
    save->area().Visit(Level::LevelWorld::Main, zone);
    // The visit must be in the file before the restart, which keeps nothing that was only in
    // memory.
    ASSERT_TRUE(save->Save());
    // The process dies; the restart goes back into the run its record keeps.
    run.game.Restart();
    ASSERT_TRUE(run.game.StepUntil(
        [&run] {
            // The machine may not exist yet in the first steps, so it is tested first; the HUD is
            // looked up only once the run state is current.
            auto* machine = run.game.machine();
            return machine && dynamic_cast<App::States::AppRunState*>(machine->currentState()) &&
                   Service::Get<UI::Run::IngameScreen>()->sceneObject()->activeInHierarchy();
        },
        900));
    EXPECT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->area().HasVisited(Level::LevelWorld::Main, zone))
        << "the save journal holds the visit";
    // The old banner went with the earlier start, so the pointer is replaced before it is used
    // again.
    banner = Service::Get<UI::Run::IngameScreen>()->inGameNotificationUI();
    // Shown and queued are added up because a new banner could land in either, while one moving
    // from the queue to the screen leaves the sum unchanged.
    const std::size_t shown = banner->shownNames().size() + banner->queued();
    banner->OnTraveledToNewZone(chunkOf(Level::LevelWorld::Main, zone));
    EXPECT_EQ(banner->shownNames().size() + banner->queued(), shown) << "announced once per save";
}

// A powerup cell template without its time-left bar is refused by the
// content check, naming the file; with its bar it is accepted.
TEST(HudWidgetsStartup, TheContentCheckRefusesAPowerupCellWithoutItsBarNamingTheFile) {
    for (const bool withBar : {false, true}) {
        SCOPED_TRACE(withBar ? "with its bar" : "without its bar");
        // Each pass registers the game's types in the default registry, which outlives the pass,
        // so the state is reset before each one.
        ResetProcessState();
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
        TestSupport::TestTempFolder root("vg-powerup-cell");
        // The reference points to the object with id 4, the slider on the child. That child is in
        // the file in both passes; only the reference to it is left out.
        const std::string bar = withBar ? R"(, "_duationSlider": {"$obj": 4})" : "";
        const std::string file =
            std::string(R"({"type": "Template", "root": {"id": 1, "name": "Cell", )") +
            R"("transform": {"$type": "RectTransform"}, "components": [)" +
            R"({"type": "ActivePowerupCell", "id": 2, "fields": {"_numberOfPulses": 3)" + bar +
            R"(}}], "children": [{"id": 3, "name": "Bar", "transform": {"$type": "RectTransform"},)" +
            R"( "components": [{"type": "UISlider", "id": 4}], "children": []}]}})";
        // The folders come first, because opening a file for writing does not create them.
        std::filesystem::create_directories(root.path() / "UI/Hud");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the database reads the folder.
        std::ofstream(root.path() / "UI/Hud/Cell.json") << file;
        Engine::AssetDatabase database(root.path());
        // The types must be known before the check runs, since the template names its components
        // by type.
        App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
        std::vector<std::string> problems;
        for (const auto& problem : Engine::ContentCheck::Run(database))
            problems.push_back(problem.file + ": " + problem.message);
        if (withBar) {
            EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        } else {
            // Exactly one problem, so the missing bar must not cause further complaints about the
            // same file.
            ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
            EXPECT_NE(problems[0].find("Cell.json"), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find(UI::Run::ActivePowerupCell::MissingBarMessage), std::string::npos)
                << problems[0];
        }
        // The templates are unloaded while the runtime is still up, and only then is it shut down.
        database.UnloadTemplates();
        runtime.Shutdown();
    }
    // Leaves nothing of the last pass behind for tests that follow in the same process.
    ResetProcessState();
}

} // namespace
} // namespace Vellgate::Tests
