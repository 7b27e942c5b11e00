// Hint speech bubbles: each direction's placement next to the anchor and
// the arrow's turn, a template without an arrow, the text bubble's
// fallback key, the missing-coins bubble gone after its show and fade time
// of scaled frame time, and Hide running Hiding first.

#include "../core/UIFixture.h"
#include "engine/loop/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/UIFlip.h"
#include "ui/menu/SpeechBubbleArrowReference.h"
#include "ui/menu/SpeechBubbles.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::UI;
using Direction = Menu::HintSpeechBubbleSystem::Direction;

namespace {

class HintSpeechBubbleTest : public UI::Core::Testing::UIFixture {
protected:
    static constexpr float Delta = 1.0f / 60.0f;

    HintSpeechBubbleTest() {
        anchor = Engine::RectTransform::Of(Engine::RectTransform::Create("Anchor"));
        anchor->setSizeDelta({200.0f, 100.0f});
    }
    void Seconds(float seconds) {
        // Rounds to the nearest frame, so Seconds(Delta) runs exactly one.
        for (int i = 0; i < static_cast<int>(seconds / Delta + 0.5f); ++i) {
            runtime.RunFrame();
            tweens.Update(Delta, Delta);
        }
    }
    // Builds a bubble of the given type to serve as the template. Show places a copy of it under
    // the anchor, so one template can be shown repeatedly.
    template <class T>
    T* Template(const std::string& name) {
        Engine::SceneObject* object = Engine::RectTransform::Create(name);
        Engine::RectTransform::Of(object)->setSizeDelta({120.0f, 60.0f});
        return object->AddComponent<T>();
    }

    Engine::RectTransform* anchor = nullptr;
};

TEST_F(HintSpeechBubbleTest, EachDirectionPlacesTheBubbleOppositeItsArrowAndTurnsTheArrowToTheAnchor) {
    auto* bubbleTemplate = Template<Menu::NoPayloadSpeechBubble>("Bubble");
    auto* arrow = bubbleTemplate->sceneObject()->AddComponent<Menu::SpeechBubbleArrowReference>();
    Engine::SceneObject* arrowObject = Engine::RectTransform::Create("Arrow", bubbleTemplate->transform());
    arrowObject->AddComponent<Engine::Image>();
    arrow->_arrowRect = Engine::RectTransform::Of(arrowObject);
    arrow->_arrowFlip = arrowObject->AddComponent<UI::Core::UIFlip>();
    // The shadow is a child of the arrow and has its own flip component, so the flip has to be set
    // on both.
    Engine::SceneObject* shadowObject = Engine::RectTransform::Create("Shadow", arrowObject->transform());
    shadowObject->AddComponent<Engine::Image>();
    arrow->_arrowShadowFlip = shadowObject->AddComponent<UI::Core::UIFlip>();
    // For Left the bubble's left edge (pivot x 0) is put on the anchor's right edge (anchor point
    // x 1) and moved 5 outwards, and the arrow sits on the bubble's left edge. So the direction
    // names where the arrow points, and the bubble stands on the opposite side. Right mirrors
    // this, and Up and Down do the same along y.
    struct Row {
        Direction direction;
        Engine::Vector2 anchorPoint, pivot, position;
        bool flipped;
        Engine::Vector2 arrowPivot;
        float arrowTurn;
        Engine::Vector2 arrowAnchor;
    } rows[] = {
        {Direction::Left, {1.0f, 0.5f}, {0.0f, 0.5f}, {5.0f, 0.0f}, false, {0.5f, 1.0f}, -90.0f, {0.0f, 0.5f}},
        {Direction::Right, {0.0f, 0.5f}, {1.0f, 0.5f}, {-5.0f, 0.0f}, true, {0.5f, 0.0f}, -90.0f, {1.0f, 0.5f}},
        {Direction::Up, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -5.0f}, true, {0.5f, 0.0f}, 0.0f, {0.5f, 1.0f}},
        {Direction::Down, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 5.0f}, false, {0.5f, 1.0f}, 0.0f, {0.5f, 0.0f}},
    };
    for (const Row& row : rows) {
        Menu::HintSpeechBubble* shown = bubbleTemplate->Show({}, *anchor, row.direction);
        const int d = static_cast<int>(row.direction);
        ASSERT_NE(shown, nullptr) << d;
        EXPECT_EQ(shown->transform()->parent(), anchor) << d;
        const Engine::RectTransform* rect = Engine::RectTransform::Of(shown->sceneObject());
        EXPECT_EQ(rect->anchorMin(), row.anchorPoint) << d;
        EXPECT_EQ(rect->anchorMax(), row.anchorPoint) << d;
        EXPECT_EQ(rect->pivot(), row.pivot) << d;
        EXPECT_EQ(rect->anchoredPosition(), row.position) << d;
        auto* turned = shown->sceneObject()->GetComponent<Menu::SpeechBubbleArrowReference>();
        EXPECT_EQ(turned->arrowFlip()->vertical(), row.flipped) << d;
        EXPECT_EQ(turned->arrowShadowFlip()->vertical(), row.flipped) << d;
        EXPECT_EQ(turned->arrowRect()->pivot(), row.arrowPivot) << d;
        // Euler angles are read back as 0 to 360, so a turn of -90 appears as 270.
        EXPECT_NEAR(turned->arrowRect()->localEulerAngles().z, row.arrowTurn < 0 ? 270.0f : 0.0f, 1e-3f) << d;
        EXPECT_EQ(turned->arrowRect()->anchorMin(), row.arrowAnchor) << d;
        EXPECT_EQ(turned->arrowRect()->anchoredPosition(), Engine::Vector2(0.0f, 0.0f)) << d;
        // Turning and flipping touch only the copy. Otherwise a flip from the Right or Up row
        // would carry over into the rows after it.
        EXPECT_FALSE(arrow->arrowFlip()->vertical()) << "the template is left as it was";
        shown->Hide();
    }
    auto* plain = Template<Menu::NoPayloadSpeechBubble>("Plain");
    // Without an arrow reference the placement must still work: the pivot is the same as in the Up
    // row.
    Menu::HintSpeechBubble* placed = plain->Show({}, *anchor, Direction::Up);
    EXPECT_EQ(Engine::RectTransform::Of(placed->sceneObject())->pivot(), Engine::Vector2(0.5f, 1.0f))
        << "placed without an arrow to turn";
}

TEST_F(HintSpeechBubbleTest, TheTextBubbleShowsItsPayloadsKeyElseItsFallback) {
    strings->texts["HintUpgrade"] = "Upgrade the room";
    strings->texts["HintFallback"] = "Something new";
    auto* bubbleTemplate = Template<Menu::TextSpeechBubble>("Text");
    bubbleTemplate->_label =
        Engine::RectTransform::Create("Label", bubbleTemplate->transform())->AddComponent<Engine::Label>();
    bubbleTemplate->_fallbackLocalization = Localization::StringIDKey("HintFallback");
    // The first row's key has its own text; the second gives the bubble no usable key, so the
    // template's fallback is shown.
    struct Row {
        const char* key;
        const char* text;
    } rows[] = {{"HintUpgrade", "Upgrade the room"}, {"", "Something new"}};
    for (const Row& row : rows) {
        // Show returns the base type. The cast is valid because the copy has the template's type.
        auto* shown = static_cast<Menu::TextSpeechBubble*>(
            bubbleTemplate->Show({Localization::StringIDKey(row.key)}, *anchor, Direction::Down));
        EXPECT_EQ(shown->_label->text(), row.text) << row.key;
        shown->Hide();
    }
}

TEST_F(HintSpeechBubbleTest, TheMissingCoinsBubbleFadesAndIsGoneAfterFourSecondsOfScaledTime) {
    auto* bubbleTemplate = Template<Menu::MissingCoinSpeechBubble>("MissingCoins");
    bubbleTemplate->_canvasGroup = bubbleTemplate->sceneObject()->AddComponent<Engine::CanvasGroup>();
    // A low alpha on the template shows that Show itself sets the copy to fully visible, whatever
    // the template holds.
    bubbleTemplate->_canvasGroup->setAlpha(0.2f);
    auto* shown = static_cast<Menu::MissingCoinSpeechBubble*>(bubbleTemplate->Show({}, *anchor, Direction::Up));
    Engine::SceneObject* object = shown->sceneObject();
    EXPECT_FLOAT_EQ(shown->_canvasGroup->alpha(), 1.0f);
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(shown->_canvasGroup->alpha(), 1.0f) << "shown for 3 s";
    // 3.5 s in total: half of the one-second fade that follows the 3 s of showing.
    Seconds(0.5f);
    EXPECT_NEAR(shown->_canvasGroup->alpha(), 0.5f, 0.05f) << "half faded";
    // 3.95 s, then 4.05 s after the next step, which brackets the end at 4 s. The anchor's child
    // count is checked here because the bubble itself must not be read once it is gone.
    Seconds(0.45f);
    EXPECT_EQ(anchor->childCount(), 1) << "still there before 4 s";
    Seconds(0.1f);
    EXPECT_EQ(anchor->childCount(), 0) << "gone after 3 s + 1 s";
    (void)object;
}

// A bubble that notes whether its object was still alive when Hiding ran.
class RecordingBubble : public Menu::NoPayloadSpeechBubble {
public:
    void Hiding() override { aliveInHiding = sceneObject()->alive(); }
    // Starts as false, so the test also fails if Hiding doesn't run at all.
    bool aliveInHiding = false;
};

TEST_F(HintSpeechBubbleTest, HideRunsHidingBeforeTheObjectGoes) {
    auto* bubble = Engine::RectTransform::Create("Recording", anchor)->AddComponent<RecordingBubble>();
    bubble->Hide();
    // Read straight after Hide, while the object still exists; it leaves the anchor with the frame
    // run below.
    EXPECT_TRUE(bubble->aliveInHiding);
    Seconds(Delta);
    EXPECT_EQ(anchor->childCount(), 0);
}

} // namespace
