// A row of assignee selection cards with their star rows (the first
// selected and enlarged) and the assignee level-up element with a coin
// price the player can pay and a token price they cannot, made from their
// shipped templates and drawn by the GL back end on the offscreen window,
// against a committed reference picture.
#include "../../engine/window/WindowTestSupport.h"
#include "../../ui/presentation/assignees/AssigneeElementsFixture.h"
#include "SourceTree.h"
#include "app/root/GameTypes.h"
#include "core/app/RoutineUtil.h"
#include "core/timing/StaticUpdater.h"
#include "crew/IAssigneeStats.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/LevelUpElementAssignee.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Vellgate::UI::Presentation;

namespace {

// Builds a small scene by hand instead of starting the game: a runtime, a render pipeline drawing
// into the offscreen window, and a canvas that holds the cards panel and the level-up element.
// Three fixed members feed the panel, and the first of them also feeds the element, whose price is
// set against a recorded wallet. A few frames then run before label texts and pixels are checked.
// Game types must be registered before templates are loaded, and fonts assigned before frames run.
// The type registry and clock are shared across tests, so they are reset on both sides of the
// scene.
constexpr int CardsWidth = 270;
constexpr int CardsHeight = 480;

// Holds fixed values and derives the rest from them, so the picture depends on no save data or
// crew service.
class CardMember final : public Vellgate::Crew::IAssigneeStats {
public:
    CardMember(std::string id, bool unlocked, int level, int maxLevel)
        : _id(std::move(id)), _unlocked(unlocked), _level(level), _maxLevel(maxLevel) {}
    const std::string& id() const override { return _id; }
    bool isUnlocked() const override { return _unlocked; }
    int level() const override { return _level; }
    bool hasNextLevel() const override { return _level < _maxLevel; }
    int maxLevel() const override { return _maxLevel; }
    // Integer division gives one star per ten full levels: level 21 shows 2 of 3 stars, level 9
    // shows none of 3, and level 0 with a maximum of 50 shows none of 5.
    int stars() const override { return _level / 10; }
    int maxStars() const override { return _maxLevel / 10; }
    // The ceiling here is a fixed 25, separate from maxLevel(). Ada at 21 and Bo at 9 pass; Cy
    // fails because he is locked, whatever his level.
    bool canLevelUp() const override { return _unlocked && _level < 25; }
    Vellgate::Hideout::Assignments::IAssignment* currentAssignment() const override { return nullptr; }
    const std::string& displayName() const override { return _id; }
    const Vellgate::Hideout::ColorAffinity* colorAffinity() const override { return nullptr; }

private:
    std::string _id;
    bool _unlocked;
    int _level, _maxLevel;
};

TEST(AssigneeCardsWindowTest, ACardRowWithStarsAndALevelUpPriceInItsColours) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(CardsWidth, CardsHeight, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    // Types or time left by an earlier test in the same process would otherwise carry into this
    // scene.
    TypeRegistry::ResetDefaultForTests();
    Time::Reset();
    {
        // Time comes from a given step of a sixtieth of a second, not the wall clock, so the drawn
        // frame does not depend on the machine's speed.
        Runtime runtime(std::make_unique<ReplayClock>(std::vector<double>{1.0 / 60.0}));
        TweenManager tweens(&runtime.loop());
        RenderPipeline pipeline(runtime.loop(), &window->backend());
        AssetDatabase database(TestSupport::ContentRoot());
        // Has to come before the first LoadTemplate, since the templates' components are made from
        // the types registered here.
        Vellgate::App::Root::RegisterGameTypes(database.registry(), database.components());
        const std::shared_ptr<Font> font = Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf"));

        SceneObject* canvas = RectTransform::Create("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* backdrop = RectTransform::Create("Backdrop", canvas->transform());
        backdrop->AddComponent<Image>()->setColor(Color(0.1f, 0.12f, 0.18f, 1));
        // Anchors on opposite corners with no extra size stretch the backdrop over the whole
        // canvas.
        RectTransform::Of(backdrop)->setAnchorMin({0, 0});
        RectTransform::Of(backdrop)->setAnchorMax({1, 1});
        RectTransform::Of(backdrop)->setSizeDelta({0, 0});
        // The canvas keeps the templates' 1080 x 1920 reference screen; the window shows a quarter of it.
        SceneObject* scaled = RectTransform::Create("Reference", canvas->transform());

        // Each member covers a different card: unlocked with stars, unlocked just short of a first
        // star, and locked with five star slots.
        CardMember ada("Ada", true, 21, 30), bo("Bo", true, 9, 30), cy("Cy", false, 0, 50);
        Vellgate::Crew::IAssigneeStats* members[] = {&ada, &bo, &cy};
        SceneObject* panelTemplate = database.LoadTemplate("UI/Crew/AssigneeSelectionCardsPanel");
        ASSERT_NE(panelTemplate, nullptr);
        auto* panel = runtime.scenes().Instantiate(*panelTemplate->GetComponent<AssigneeSelectionCardsPanel>(),
                                                   scaled->transform());
        // Offsets are in reference units: at a quarter scale 420 becomes 105 window pixels, and
        // the element's -200 below becomes 50 the other way, which keeps the two apart.
        RectTransform::Of(panel->sceneObject())->setAnchoredPosition({0, 420});
        panel->_sorting = nullptr; // the shipped sorting takes crew character data only
        panel->GenerateAssignees(members);
        panel->RefreshSelectionCards();
        Vellgate::Crew::IAssigneeStats* first = nullptr;
        // Needs the cards generated above; the selected member comes back through the second
        // argument.
        ASSERT_TRUE(panel->TrySelectFirst(true, first));

        // Declared before the wallet and the UI system because both are built on it, so it is
        // destroyed after them.
        Vellgate::UI::Presentation::Testing::Journal journal;
        Vellgate::UI::Presentation::Testing::RecordingWallet wallet(journal);
        Vellgate::UI::Presentation::Testing::RecordingUISystem ui(journal);
        Vellgate::Tests::TestStrings strings;
        strings.texts["AssigneeStatusLevelUp"] = "Level up";
        // Balances are keyed by the address of these objects, so the price items further down must
        // point to the same two for the wallet lookup to match.
        Vellgate::Economy::CoinParameters coins;
        Vellgate::Economy::KeyParameters keys;
        // 1500 coins cover the price of 1200, while 3 tokens fall short of 5, so one element shows
        // both the affordable and the unaffordable colours.
        wallet.balances[&coins] = 1500;
        wallet.balances[&keys] = 3;
        SceneObject* elementTemplate = database.LoadTemplate("UI/Crew/LevelUpElementAssignee");
        ASSERT_NE(elementTemplate, nullptr);
        auto* element =
            runtime.scenes().Instantiate(*elementTemplate->GetComponent<LevelUpElementAssignee>(), scaled->transform());
        RectTransform::Of(element->sceneObject())->setAnchoredPosition({0, -200});

        // Collected only once both templates are instantiated under the canvas, so one pass
        // reaches the labels of the cards and of the element.
        std::vector<Label*> labels;
        canvas->GetComponentsInChildren(labels, true);
        for (Label* label : labels)
            label->setFont(font);
        // Services go in first, then the member, then the price, as the later calls work on what
        // the earlier ones supplied.
        element->Init(strings, ui, wallet, nullptr, nullptr);
        element->Setup(&ada);
        element->SetUpgrade({Vellgate::Economy::CurrencyItem(&coins, 1200), Vellgate::Economy::CurrencyItem(&keys, 5)},
                            nullptr, "Ada Level 22");
        runtime.RunFrames(3);
        // The coin label shows just the price, in white because it can be paid. The token label
        // shows balance and price, with the 3 in the cannot-afford colour.
        EXPECT_EQ(element->_coinAmountLabel->text(), "<color=#FFFFFF>1200</color>");
        EXPECT_EQ(element->_tokenAmountsLabel->text(), "<color=#FF5A4B>3</color>/<color=#FFC83C>5</color>");

        // Reads back what the last of the three frames left in the back end, so it must follow
        // RunFrames and use the window's own size.
        RgbaImage shown{CardsWidth, CardsHeight, window->backend().ReadPixels()};
        const ScreenshotResult result = ScreenshotComparison::Compare(
            shown, TestSupport::SourcePath("tests/app/window/reference/assignee_cards.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
        database.UnloadTemplates();
    }
    // The block above has closed, so the runtime, tweens, pipeline and database are gone before
    // the state they used is reset.
    Vellgate::Core::App::RoutineUtil::ResetForTests();
    Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    Engine::Screen::ResetForTests();
    Time::Reset();
    TypeRegistry::ResetDefaultForTests();
}

} // namespace
