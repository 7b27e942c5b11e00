// The in-run HUD made from its shipped template, drawn by the GL back end
// on the offscreen window: the hammer counter slid in, the shipped powerup
// cell of a running coin magnet in the powerup column, and the zone banner
// holding with its name and icon.
#include "../../engine/window/WindowTestSupport.h"
#include "../../interactables/PowerupFixture.h"
#include "SourceTree.h"
#include "core/app/RoutineUtil.h"
#include "core/timing/StaticUpdater.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderContentTypes.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "level/LevelTypes.h"
#include "ui/UITypes.h"
#include "ui/run/ActivePowerupCell.h"
#include "ui/run/HammerCounter.h"
#include "ui/run/InGameNotificationUI.h"
#include "ui/run/IngamePowerupUI.h"
#include "ui/run/IngameScreen.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Vellgate::UI::Run::IngameScreen;

namespace {

// Sets three separate HUD parts going and photographs them at one moment when all are on show. The
// hammer counter is driven by a change of count, the powerup column by a magnet from the powerup
// fixture, and the banner by a queued notification. Each is prepared first and triggered after,
// then a single run of frames brings them all to the wanted state. The column is a plain object
// beside the scene that reads its powerups through sources set on its type, so it is unhooked
// before the block ends and the type is reset afterwards.
constexpr int HudWidth = 270;
constexpr int HudHeight = 480;

TEST(HudPowerupAndBannerScreenshotTest, TheHammerCounterAPowerupCellAndAZoneBanner) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(HudWidth, HudHeight, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    TypeRegistry::ResetDefaultForTests();
    Time::Reset();
    {
        Runtime runtime(std::make_unique<ReplayClock>(std::vector<double>{1.0 / 60.0}));
        TweenManager tweens(&runtime.loop());
        RenderPipeline pipeline(runtime.loop(), &window->backend());
        AssetDatabase database(TestSupport::ContentRoot());
        RenderContentTypes::Register(database.registry(), database.components());
        Vellgate::Level::RegisterLevelTypes(database.registry());
        Vellgate::UI::RegisterUITypes(database.registry());
        Vellgate::UI::RegisterUIComponents(database.components());
        const std::shared_ptr<Font> font = Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf"));
        // Declared before the sources and the column, so it outlives the column that reads from
        // it.
        Vellgate::Tests::PowerupFixture powerups;
        // The magnet is told of the run before it is started below.
        powerups.set.coinMagnet->RunStarted(nullptr);
        Vellgate::UI::Run::IngamePowerupUI::Sources sources;
        // The lambda refers to the fixture in this block, so the sources must not be called once
        // the block has ended; ResetForTests clears them below.
        sources.powerups = [&powerups] { return powerups.handler->powerups(); };
        // The sources belong to the type and not to one object, so they are set before the column
        // is made.
        Vellgate::UI::Run::IngamePowerupUI::InitializeType(std::move(sources));

        SceneObject* canvas = RectTransform::Create("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* backdrop = RectTransform::Create("Run", canvas->transform());
        backdrop->AddComponent<Image>()->setColor(Color(0.25f, 0.3f, 0.4f, 1));
        RectTransform::Of(backdrop)->setAnchorMin({0, 0});
        RectTransform::Of(backdrop)->setAnchorMax({1, 1});
        RectTransform::Of(backdrop)->setSizeDelta({0, 0});
        runtime.RunFrame();

        SceneObject* hudTemplate = database.LoadTemplate("UI/Screens/IngameScreen");
        auto* hud = runtime.scenes().Instantiate(*hudTemplate->GetComponent<IngameScreen>(), canvas->transform());
        Vellgate::UI::Run::IngamePowerupUI column(hud->_ingamePowerupPayload, hud);
        // Hooked before the magnet starts, so the column is listening when the powerup begins.
        column.HookEvents();
        std::vector<Label*> labels;
        canvas->GetComponentsInChildren(labels, true);
        for (Label* label : labels)
            label->setFont(font);
        hud->_scoreLabel->setText("Score 1200");
        hud->_distanceLabel->setText("350 m");
        hud->_coinsCollectedLabel->setText("Coins 41");

        ASSERT_NE(hud->_hammerCounter, nullptr);
        // The run begins with a count of 2, which gives the later Refresh a value to differ from.
        hud->_hammerCounter->RunStarted(2);
        Vellgate::UI::Run::InGameNotificationUI* banner = hud->_inGameNotificationUI;
        ASSERT_NE(banner, nullptr);
        banner->Setup(nullptr);
        banner->Showing(false);
        // One frame passes between showing the parts and triggering them.
        runtime.RunFrame();
        // A rise from 2 to 3 brings the counter in with one token.
        hud->_hammerCounter->Refresh(3);
        powerups.set.coinMagnet->Start(Vellgate::Interactables::PowerupOrigin::Pickup);
        // The magnet's time is moved on by hand. 3.5 s used with 65 % left means a full time of 10
        // s: 6.5 of 10 remain.
        powerups.set.coinMagnet->Update(3.5f);
        banner->QueueUI({"Downtown", "Areas/Main", std::nullopt});
        // Gathered a second time because cells made after the first pass have labels it could not
        // reach; left alone, their text would lack the test's font.
        labels.clear();
        canvas->GetComponentsInChildren(labels, true);
        for (Label* label : labels)
            label->setFont(font);
        // The banner scaled in (0.7 s) and holding; the counter slid in with
        // its token landed; the magnet's cell scaled in, 65 % of its time left.
        runtime.RunFrames(54);
        EXPECT_TRUE(hud->_hammerCounter->sceneObject()->activeSelf());
        EXPECT_TRUE(banner->showing());
        // The cell is looked up by its powerup, so this also shows that the column made one for
        // the magnet.
        Vellgate::UI::Run::ActivePowerupCell* cell = column.CellOf(*powerups.set.coinMagnet);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->sceneObject()->activeInHierarchy());
        RgbaImage picture{HudWidth, HudHeight, window->backend().ReadPixels()};
        const ScreenshotResult shown = ScreenshotComparison::Compare(
            picture, TestSupport::SourcePath("tests/ui/window/reference/hud_powerup_cell_and_zone_banner.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(shown.matches) << shown.message << " (" << window->renderer() << ")";

        // Undoes HookEvents while both the column and the fixture still exist.
        column.UnhookEvents();
        // Pairs with Showing above and comes before the templates are unloaded.
        banner->Hiding();
        database.UnloadTemplates();
    }
    // Clears the sources, whose lambda refers to the fixture that ended with the block.
    Vellgate::UI::Run::IngamePowerupUI::ResetForTests();
    Vellgate::Core::App::RoutineUtil::ResetForTests();
    Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    Engine::Screen::ResetForTests();
    Time::Reset();
    TypeRegistry::ResetDefaultForTests();
}

} // namespace
