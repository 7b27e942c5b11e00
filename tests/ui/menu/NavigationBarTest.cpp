/*
 * Tests the navigation bar and its buttons separately. The bar is driven with small recording
 * buttons, so its layout, its easing and its showing and hiding can be read from plain rectangles.
 * The real button is then built alone to check dividers, label, height and the blending of its two
 * looks. Time passes only through frames of 1/60 s, and the bar eases linearly, so a value
 * expected half way is a simple average.
 */
#include "../core/UIFixture.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/NavigationButtonHandler.h"

#include <cmath>

namespace Vellgate::UI::Menu::Testing {
namespace {

// Records what the bar tells it and otherwise does nothing, so widths and positions read from it
// come from the bar alone. The two accessors are needed because the interface declares them as
// pure virtual functions beside the behaviour's own.
class BarButton final : public Engine::Behaviour, public INavigationButton {
public:
    Engine::SceneObject* sceneObject() const override { return Engine::Behaviour::sceneObject(); }
    Engine::Transform* transform() const override { return Engine::Behaviour::transform(); }
    void SetSelected(bool value, bool) override { selected = value; }
    void SetProgression(float) override {}
    void SetBaseHeight(float height) override { baseHeight = height; }
    float width() const { return Engine::RectTransform::Of(sceneObject())->sizeDelta().x; }
    float centre() const { return Engine::RectTransform::Of(sceneObject())->anchoredPosition().x; }
    bool selected = false;
    float baseHeight = 0.0f;
};

// Five buttons on a bar 1000 wide and 120 high at y 40, S = 50.
class NavigationBar : public Core::Testing::UIFixture {
protected:
    NavigationBar() {
        Engine::RectTransform& rect = Element("NavigationBar", false);
        rect.setSizeDelta({1000.0f, 120.0f});
        rect.setAnchoredPosition({0.0f, 40.0f});
        bar = rect.sceneObject()->AddComponent<NavigationButtonHandler>();
        bar->Init(Vellgate::Core::Util::Easings::Functions::Linear);
        // The loop variable is a reference to the array's pointer, so the assignment below fills
        // the fixture's array.
        for (auto*& button : buttons) {
            Engine::RectTransform& b = Element("Button", false, &rect);
            // Both anchors sit on the bar's left edge, which is why the centres read later count
            // from 0 at the left to 1000 at the right.
            b.setAnchorMin({0.0f, 0.5f});
            b.setAnchorMax({0.0f, 0.5f});
            b.setSizeDelta({100.0f, 120.0f});
            button = b.sceneObject()->AddComponent<BarButton>();
            bar->ButtonAdded(*button);
        }
    }
    Engine::RectTransform& rect() const { return *Engine::RectTransform::Of(bar->sceneObject()); }
    std::vector<float> widths() const {
        std::vector<float> out;
        for (BarButton* b : buttons)
            out.push_back(b->width());
        return out;
    }

    NavigationButtonHandler* bar = nullptr;
    BarButton* buttons[5] = {};
};

TEST_F(NavigationBar, TheSelectedButtonIsWiderAndADragSharesTheExtraWidth) {
    struct Row {
        const char* name;
        float position;
        std::vector<float> widths;
    };
    // The extra 50 units are set aside first and the rest is shared: (1000 - 50) / 5 = 190, and
    // the selected button has 190 + 50 = 240. At position 1.5 buttons 1 and 2 take half of the
    // extra each, 190 + 25 = 215. Position 7 is limited to the last index, 4.
    const std::vector<Row> rows = {
        {"on button 2", 2.0f, {190, 190, 240, 190, 190}},
        {"half way between 1 and 2", 1.5f, {190, 215, 215, 190, 190}},
        {"on the first", 0.0f, {240, 190, 190, 190, 190}},
        {"past the last is the last", 7.0f, {190, 190, 190, 190, 240}},
    };
    for (const Row& row : rows) {
        bar->ButtonProgressionChanged(row.position);
        EXPECT_EQ(widths(), row.widths) << row.name;
        // Walks the bar from the left, adding up widths: the buttons must touch without gaps and
        // fill the bar exactly. For the first row the centres are 95, 285, 500, 715 and 905.
        float x = 0.0f;
        for (BarButton* b : buttons) {
            EXPECT_EQ(b->centre(), x + b->width() / 2.0f) << row.name;
            x += b->width();
        }
        EXPECT_EQ(x, 1000.0f) << row.name;
    }
}

TEST_F(NavigationBar, ASelectionChangeEasesOverItsDurationAtOnceWhenNegativeAndNotAtAllWhenZero) {
    bar->SelectedButtonChanged(2, -1.0f);
    EXPECT_EQ(widths(), (std::vector<float>{190, 190, 240, 190, 190}));
    // Index 4 is the last of five children, and later siblings are drawn over earlier ones. The
    // child order therefore no longer matches the button order, so the tests go by their own
    // array.
    EXPECT_EQ(rect().GetChild(4), buttons[2]->transform()) << "the selected button is drawn on top";
    // A duration of zero leaves the layout as it is; only a negative one places the buttons at
    // once.
    bar->SelectedButtonChanged(3, 0.0f);
    EXPECT_EQ(widths(), (std::vector<float>{190, 190, 240, 190, 190}));
    bar->SelectedButtonChanged(3, 1.0f);
    // Half of the one-second change: button 2 has given up 25 of its extra 50 units and button 3
    // has gained them, so both are at 215.
    for (int i = 0; i < 30; ++i)
        runtime.RunFrame();
    EXPECT_NEAR(buttons[2]->width(), 215.0f, 1.0f);
    EXPECT_NEAR(buttons[3]->width(), 215.0f, 1.0f);
    for (int i = 0; i < 40; ++i)
        runtime.RunFrame();
    // The transition stops with the last step it applied (within a frame's
    // share of the 50 units); the strip's next report places them exactly.
    const std::vector<float> settled = {190, 190, 190, 240, 190};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(buttons[i]->width(), settled[i], 1.0f) << i;
    // A reported position is laid out directly, so here the widths can be compared exactly again.
    bar->ButtonProgressionChanged(3.0f);
    EXPECT_EQ(widths(), settled);
}

TEST_F(NavigationBar, AnInactiveBarKeepsItsButtonsUntilTheNextImmediateLayout) {
    bar->SelectedButtonChanged(2, -1.0f);
    bar->setEnabled(false);
    // The bar is disabled, so the half-second change must leave the widths alone although 40
    // frames outlast it. The immediate call further down is applied even in this state.
    bar->SelectedButtonChanged(4, 0.5f);
    for (int i = 0; i < 40; ++i)
        runtime.RunFrame();
    EXPECT_EQ(widths(), (std::vector<float>{190, 190, 240, 190, 190}));
    bar->SelectedButtonChanged(4, -1.0f);
    EXPECT_EQ(widths(), (std::vector<float>{190, 190, 190, 190, 240}));
}

TEST_F(NavigationBar, HiddenAtOnceAndShownAnimatedTheBarReturnsToWhereItFirstStood) {
    int finished = 0;
    // Hidden at once, the bar is moved down from 40 to -240, made inactive, and its completion has
    // run by the time the call returns.
    bar->ToggleButtons(false, true, [&] { ++finished; });
    EXPECT_EQ(rect().anchoredPosition().y, -240.0f);
    EXPECT_FALSE(bar->sceneObject()->activeSelf());
    bar->ToggleButtons(true, false, [&] { ++finished; });
    EXPECT_TRUE(bar->sceneObject()->activeSelf());
    // Showing takes half a second, 30 frames for the 280 units between -240 and 40. After 15
    // frames the bar is near -100, and the tolerance is one frame's step of about 9.3 units plus a
    // little. The completion count stays at 1 until the bar has arrived.
    for (int i = 0; i < 15; ++i)
        runtime.RunFrame();
    // Linear: half way after a quarter second, within one frame's step.
    EXPECT_NEAR(rect().anchoredPosition().y, -100.0f, 280.0f / 30.0f + 0.5f);
    EXPECT_EQ(finished, 1);
    for (int i = 0; i < 20; ++i)
        runtime.RunFrame();
    EXPECT_EQ(rect().anchoredPosition().y, 40.0f);
    EXPECT_EQ(finished, 2);
    // Hidden animated, it ends inactive; the shown place stays the first one.
    bar->ToggleButtons(false, false, nullptr);
    for (int i = 0; i < 35; ++i)
        runtime.RunFrame();
    EXPECT_FALSE(bar->sceneObject()->activeSelf());
    // The bar now rests at its hidden height. Returning to 40 shows that the shown place was kept
    // from the start and is not taken from wherever the bar stands when it is toggled.
    bar->ToggleButtons(true, true, nullptr);
    EXPECT_EQ(rect().anchoredPosition().y, 40.0f);
}

TEST_F(NavigationBar, ButtonsTakeTheBarsHeightOnRefresh) {
    bar->RefreshButtonHeight();
    // The recording buttons start with a base height of 0, so 120 can only have come from the bar.
    for (BarButton* b : buttons)
        EXPECT_EQ(b->baseHeight, 120.0f);
}

class NavigationButtons : public Core::Testing::UIFixture {
protected:
    // Fills in the parts a finished button would have, then initializes it with a base height of
    // 80. The parts must be set first, since Initialize decides which dividers stay and the label
    // text is expected right after it.
    NavigationButton* Make(NavigationButton::DividerStyle dividers) {
        Engine::RectTransform& b = Element("Button", false);
        auto* button = b.sceneObject()->AddComponent<NavigationButton>();
        button->_LDivider = Element("LDivider", false, &b).sceneObject();
        button->_RDivider = Element("RDivider", false, &b).sceneObject();
        button->_buttonText = Element("Label", false, &b).sceneObject()->AddComponent<Engine::Label>();
        button->_selectedGroup = Element("Selected", true, &b).sceneObject()->GetComponent<Engine::CanvasGroup>();
        button->_unselectedGroup = Element("Unselected", true, &b).sceneObject()->GetComponent<Engine::CanvasGroup>();
        ButtonContent content;
        content._buttonTextIDKey = Localization::StringIDKey("MainPageButton");
        button->Initialize(0, content, 80.0f, {}, *strings, dividers);
        return button;
    }
};

TEST_F(NavigationButtons, EachPlaceKeepsItsDividersAndTheLabelIsThePagesText) {
    strings->texts["MainPageButton"] = "Play";
    using Style = NavigationButton::DividerStyle;
    struct Row {
        Style style;
        bool left, right;
    };
    for (const Row& row : {Row{Style::Right, false, true}, Row{Style::Left, true, false}, Row{Style::Both, true, true},
                           Row{Style::None, false, false}}) {
        NavigationButton* button = Make(row.style);
        // A divider that the place does not use is expected to be gone from the button, its
        // pointer null, not merely inactive.
        EXPECT_EQ(button->_LDivider != nullptr, row.left) << static_cast<int>(row.style);
        EXPECT_EQ(button->_RDivider != nullptr, row.right) << static_cast<int>(row.style);
        EXPECT_EQ(button->_buttonText->text(), "Play");
    }
}

TEST_F(NavigationButtons, SelectionRaisesTheButtonAndTheGroupsFollowTheProgression) {
    NavigationButton* button = Make(NavigationButton::DividerStyle::Both);
    auto* rect = Engine::RectTransform::Of(button->sceneObject());
    EXPECT_FALSE(button->selected());
    EXPECT_EQ(rect->sizeDelta().y, 80.0f);
    EXPECT_EQ(rect->anchoredPosition().y, 40.0f);
    button->SetSelected(true, true);
    // Selection adds a fixed 4 units rather than a share of the height: 80 becomes 84, and the
    // base of 100 set below gives 104. The position stays at half the height, 40 and then 42, so
    // the button grows upwards from the same lower edge.
    EXPECT_EQ(rect->sizeDelta().y, 84.0f);
    EXPECT_EQ(rect->anchoredPosition().y, 42.0f);
    EXPECT_TRUE(button->_buttonText->sceneObject()->activeSelf());
    button->SetBaseHeight(100.0f);
    EXPECT_EQ(rect->sizeDelta().y, 104.0f);
    struct Row {
        float progression, unselected, selected;
    };
    // Progression is the signed distance from the selected place, 0 being on it. The two groups do
    // not simply mirror each other: at 0.25 the unselected look is already fully opaque while the
    // selected one has only faded to 0.75.
    for (const Row& row : {Row{0.0f, 0.0f, 1.0f}, Row{0.25f, 1.0f, 0.75f}, Row{-1.0f, 1.0f, 0.0f}}) {
        button->SetProgression(row.progression);
        EXPECT_EQ(button->_unselectedGroup->alpha(), row.unselected) << row.progression;
        EXPECT_EQ(button->_selectedGroup->alpha(), row.selected) << row.progression;
    }
    button->SetSelected(false, true);
    EXPECT_FALSE(button->_buttonText->sceneObject()->activeSelf());
}

} // namespace
} // namespace Vellgate::UI::Menu::Testing
