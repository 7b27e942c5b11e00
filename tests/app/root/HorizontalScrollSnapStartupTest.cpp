// The main screen's page strip as the running game feeds it: the scroll
// view follows the quality service's high-quality graphics, and without
// them a page change jumps.

#include "StartupHarness.h"
#include "app/device/QualityService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/Page.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using App::Root::Service;
using Tests::StartupHarness;

namespace {

// Builds a pager of 1000 by 600 with two pages inside a running game, then switches the graphics
// quality and watches the scroll view and the strip respond. A step follows each switch, because
// the check expects the new quality to have been taken up within one frame. The loop leaves the
// quality low, which the page change at the end depends on.
TEST(HorizontalScrollSnapStartup, TheScrollViewFollowsTheGraphicsQualityAndWithoutItAPageChangeJumps) {
    StartupHarness game("page-strip");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    Engine::SceneObject* root = Engine::RectTransform::Create("Pager");
    auto* rect = Engine::RectTransform::Of(root);
    rect->setSizeDelta({1000.0f, 600.0f});
    Engine::SceneObject* content = Engine::RectTransform::Create("Content", rect);
    auto* scroll = root->AddComponent<Engine::ScrollRect>();
    scroll->setContent(Engine::RectTransform::Of(content));
    auto* strip = root->AddComponent<UI::Menu::HorizontalScrollSnap>();
    for (const char* name : {"PageA", "PageB"})
        strip->AddChild(*Engine::RectTransform::Create(name)->AddComponent<UI::Menu::Page>(), nullptr);
    auto quality = Service::Get<App::Device::QualityService>();
    // The order covers switching on as well as off again, and ends on low quality.
    for (bool high : {false, true, false}) {
        quality->SetHighQualityGraphicsWithoutSaving(high);
        game.Step(1);
        EXPECT_EQ(scroll->enabled(), high);
    }
    strip->GoToScreen(1, true);
    // Two frames must complete the change, and the position is compared exactly, without a
    // tolerance.
    game.Step(2);
    EXPECT_EQ(strip->currentPage(), 1);
    EXPECT_EQ(strip->contentPosition(), strip->PagePosition(1)) << "without high quality the change jumps";
}

} // namespace
