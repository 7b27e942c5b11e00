// The in-run HUD made from its shipped template, drawn by the GL back end on
// the offscreen window while a picked-up coin bag's amount has risen and its
// coin flies to the coin counter; the bag is paid when the coin lands.
#include "../../engine/window/WindowTestSupport.h"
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
#include "ui/core/MovingIcon.h"
#include "ui/run/CoinBagUI.h"
#include "ui/run/IngameScreen.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Vellgate::UI::Run::CoinBagUI;
using Vellgate::UI::Run::IngameScreen;

namespace {

// Plays one coin bag pickup through the shipped HUD and checks it at two moments. Init gives the
// bag widget a callback that records payments, OnCoinBagPickedUp starts the animation, and from
// there only frames move it on. The first stop catches the coin in flight with nothing paid yet;
// the second comes long after it has landed. The window outlives the inner block, while the
// runtime, tweens and database end with it, before the static helpers are reset.
constexpr int HudWidth = 270;
constexpr int HudHeight = 480;

TEST(HudCoinBagScreenshotTest, TheBagsAmountRisesAndItsCoinFliesIntoTheCounterThenPays) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(HudWidth, HudHeight, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    TypeRegistry::ResetDefaultForTests();
    Time::Reset();
    {
        // One frame is 1/60 s, so the 0.15 s rise takes 9 frames.
        Runtime runtime(std::make_unique<ReplayClock>(std::vector<double>{1.0 / 60.0}));
        // Bound to this runtime's loop, so the HUD's tweens advance with RunFrame and keep to the
        // replay clock.
        TweenManager tweens(&runtime.loop());
        RenderPipeline pipeline(runtime.loop(), &window->backend());
        AssetDatabase database(TestSupport::ContentRoot());
        RenderContentTypes::Register(database.registry(), database.components());
        Vellgate::Level::RegisterLevelTypes(database.registry());
        Vellgate::UI::RegisterUITypes(database.registry());
        Vellgate::UI::RegisterUIComponents(database.components());
        // The HUD's micro-mission bar draws with a content material.
        Engine::RenderContentTypes::Register(database.registry(), database.components());
        const std::shared_ptr<Font> font = Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf"));

        SceneObject* canvas = RectTransform::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // The run behind the HUD: a plain backdrop.
        SceneObject* backdrop = RectTransform::Create("Run", canvas->transform());
        backdrop->AddComponent<Image>()->setColor(Color(0.25f, 0.3f, 0.4f, 1));
        RectTransform::Of(backdrop)->setAnchorMin({0, 0});
        RectTransform::Of(backdrop)->setAnchorMax({1, 1});
        RectTransform::Of(backdrop)->setSizeDelta({0, 0});
        runtime.RunFrame();

        SceneObject* hudTemplate = database.LoadTemplate("UI/Screens/IngameScreen");
        // Instantiate is given the template's IngameScreen component and returns the matching
        // component of the copy, so the widgets reached through hud belong to the copy and the
        // template stays untouched.
        auto* hud = runtime.scenes().Instantiate(*hudTemplate->GetComponent<IngameScreen>(), canvas->transform());
        ASSERT_NE(hud->_coinBagUI, nullptr) << "the template carries the coin bag widget";
        std::vector<Label*> labels;
        // The labels are gathered from the copy, so this has to follow Instantiate. Giving them
        // all the same font file keeps the text in the picture steady.
        hud->sceneObject()->GetComponentsInChildren(labels, true);
        for (Label* label : labels)
            label->setFont(font);
        hud->_scoreLabel->setText("Score 1200");
        hud->_distanceLabel->setText("350 m");
        hud->_coinsCollectedLabel->setText("Coins 41");

        // The callback holds this vector by reference, so it must stay in scope while frames can
        // still land the coin.
        std::vector<int> paid;
        hud->_coinBagUI->Init([&paid](int amount) { paid.push_back(amount); });
        runtime.RunFrame();
        hud->_coinBagUI->OnCoinBagPickedUp(20, false);
        // 12 frames are 0.2 s: 9 for the rise and about 3 of flight.
        runtime.RunFrames(12); // risen (0.15 s), the coin on its way
        // Without a coin in flight the picture below would show the wrong moment, so the test
        // stops here.
        ASSERT_TRUE(hud->_coinBagUI->_coinMovingIcon->isAnimating());
        // The amount is held back until the coin lands; a payment at pickup would already be in
        // the list.
        EXPECT_TRUE(paid.empty());
        RgbaImage flying{HudWidth, HudHeight, window->backend().ReadPixels()};
        const ScreenshotResult shown = ScreenshotComparison::Compare(
            flying, TestSupport::SourcePath("tests/ui/window/reference/hud_coin_bag_flight.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(shown.matches) << shown.message << " (" << window->renderer() << ")";

        // Two more seconds, ample for the flight and for the widget to close.
        runtime.RunFrames(120);
        // Comparing the whole list checks the amount and also that it was paid just once.
        EXPECT_EQ(paid, std::vector<int>{20});
        // Once the bag is paid, its group is switched off and no longer covers the HUD.
        EXPECT_FALSE(hud->_coinBagUI->_coinBagTransitionScaleGroup->sceneObject()->activeSelf());

        database.UnloadTemplates();
    }
    // These helpers keep static state that would reach the next test in the process, so they are
    // cleared once the runtime using them is gone.
    Vellgate::Core::App::RoutineUtil::ResetForTests();
    Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    Engine::Screen::ResetForTests();
    Time::Reset();
    TypeRegistry::ResetDefaultForTests();
}

} // namespace
