// The onboarding view as a tutorial leaves it: the dark overlay over the
// screen, a highlighted button lifted above it, the character guide with
// its speech bubble text and the dialog box with its title and message,
// drawn by the GL back end on the offscreen window, against the committed
// reference picture.
#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/core/UIPositionTween.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/OnboardingDialogBox.h"

using namespace Engine;
using namespace Vellgate::UI;

namespace {

// Assembles a view from plain rectangles, fills and labels, hands the pieces to the guide and
// dialog components through their fields, asks both to show a text, and checks the single frame
// that follows. Order of creation matters, since later siblings are drawn over earlier ones; that
// decides what the overlay darkens. Sizes are relative to the anchors: with anchors {0,0} and
// {1,1} a size of zero fills the parent, while equal anchors make it the element's own size.
// Objects with components to wire stay inactive until their fields are set.
RectTransform* Rect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                    Vector2 position) {
    SceneObject* o = RectTransform::Create(name, parent);
    auto* rect = RectTransform::Of(o);
    rect->setAnchorMin(anchorMin);
    rect->setAnchorMax(anchorMax);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    return rect;
}

// Adds the Image to the rectangle's own object, so the colour covers exactly that rectangle and
// lies beneath its children.
Image* Fill(RectTransform* rect, Color color) {
    auto* image = rect->sceneObject()->AddComponent<Image>();
    image->setColor(color);
    return image;
}

// Anchored to the parent's centre, so the position is an offset from there and the size does not
// follow the parent. The text is left to the caller or to the component that takes the label.
Label* Text(const char* name, Transform* parent, const std::shared_ptr<Font>& font, int size, Color color,
            Vector2 sizeDelta, Vector2 position) {
    RectTransform* rect = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, sizeDelta, position);
    auto* label = rect->sceneObject()->AddComponent<Label>();
    label->setFont(font);
    label->setFontSize(size);
    label->setAlignment(TextAnchor::MiddleCenter);
    label->setColor(color);
    return label;
}

// The one early return, when no window can be opened, comes before the global screen size is
// changed, so the reset at the end is reached whenever there is something to undo.
TEST(OnboardingViewScreenshotTest, DarkOverlayHighlightedButtonGuideAndDialog) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(270, 480, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Runtime runtime;
    // Declared after the runtime whose loop they use, tweens and pipeline are destroyed before it;
    // the window outlives them as it was opened first.
    TweenManager tweens(&runtime.loop());
    RenderPipeline pipeline(runtime.loop(), &window->backend());
    const std::shared_ptr<Font> font = Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf"));
    Engine::Screen::Device device;
    // Matches the window, so one canvas unit is one pixel and the offsets below can be checked
    // against 270 by 480.
    device.width = 270;
    device.height = 480;
    Engine::Screen::Configure(device);

    SceneObject* root = RectTransform::Create("Canvas");
    root->AddComponent<Canvas>();
    Transform* canvas = root->transform();
    // The screen behind: a panel and its button.
    Fill(Rect("Screen", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0}), Color(0.25f, 0.45f, 0.7f, 1));
    // Sits at heights 68 to 112 above the centre, between the highlighted button (-10 to 50) and
    // the dialog (130 to 210), so the overlay's effect on it stays visible in the picture.
    Fill(Rect("OtherButton", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {180, 44}, {0, 90}), Color(0.9f, 0.9f, 0.9f, 1));

    // The onboarding view: overlay, then the highlight container's button,
    // then the guide and the dialog.
    RectTransform* overlay = Rect("DarkOverlay", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Black at 0.7 leaves 0.3 of the light below: the other button's 0.9 grey comes out at about
    // 0.27.
    Fill(overlay, Color(0, 0, 0, 0.7f));
    overlay->sceneObject()->AddComponent<CanvasGroup>();
    // Created after the overlay and therefore drawn above it in full colour. Moved before it, this
    // button would be darkened like the rest of the screen.
    RectTransform* highlighted = Rect("PlayButton", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {180, 60}, {0, 20});
    Fill(highlighted, Color(0.2f, 0.75f, 0.3f, 1));
    Text("PlayLabel", highlighted, font, 22, Color(1, 1, 1, 1), {170, 40}, {0, 0})->setText("PLAY");

    SceneObject* guideObject = Rect("CharacterGuide", canvas, {1, 0}, {1, 0}, {110, 120}, {-60, 10})->sceneObject();
    // Inactive until its fields are filled, so that nothing run on activation meets an empty one.
    guideObject->SetActive(false);
    Fill(Rect("Portrait", guideObject->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), Color(0.8f, 0.45f, 0.2f, 1));
    // Hangs on the middle of the guide's upper edge, shifted left by 60. The guide's centre is at
    // x 210, so the bubble is centred at 150 and spans 35 to 265, just inside the 270 pixel width.
    RectTransform* bubble = Rect("Bubble", guideObject->transform(), {0.5f, 1}, {0.5f, 1}, {230, 80}, {-60, 50});
    Fill(bubble, Color(1, 1, 1, 0.95f));
    auto* slide = guideObject->AddComponent<Core::UIPositionTween>();
    slide->_target = RectTransform::Of(guideObject);
    // The same offset the guide was created with, so its resting place agrees with the layout
    // above. The two must be changed together.
    slide->_inPosition = {-60, 10};
    // At -200 the guide, 120 high and anchored to the bottom edge, lies wholly below the screen.
    slide->_outPosition = {-60, -200};
    auto* guide = guideObject->AddComponent<Presentation::CharacterGuide>();
    // The guide moves through this tween, which sits on the same object and targets that object's
    // rectangle; the bubble and portrait follow as its children.
    guide->_positionTween = slide;
    guide->_speechBubbleRoot = bubble;
    guide->_speechBubbleTitle = Text("Title", bubble, font, 14, Color(0.8f, 0.3f, 0.1f, 1), {210, 20}, {0, 24});
    guide->_speechBubbleLabel = Text("Message", bubble, font, 14, Color(0.1f, 0.15f, 0.25f, 1), {210, 40}, {0, -8});
    // Activated before ShowMessage is called, with the fields now complete.
    guideObject->SetActive(true);

    SceneObject* boxObject = Rect("DialogBox", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 80}, {0, 170})->sceneObject();
    // Wired while inactive, as the guide is, but not activated here: the box is left for
    // ShowDialog to bring up.
    boxObject->SetActive(false);
    Fill(RectTransform::Of(boxObject), Color(0.12f, 0.16f, 0.27f, 0.95f));
    auto* box = boxObject->AddComponent<Presentation::OnboardingDialogBox>();
    // The tips are anchored to the box's lower corners, 30 in from the sides and 8 below the edge,
    // so half of each 16 pixel square sticks out under the box.
    box->_leftTip = Rect("LeftTip", boxObject->transform(), {0, 0}, {0, 0}, {16, 16}, {30, -8})->sceneObject();
    box->_rightTip = Rect("RightTip", boxObject->transform(), {1, 0}, {1, 0}, {16, 16}, {-30, -8})->sceneObject();
    Fill(RectTransform::Of(box->_leftTip), Color(0.12f, 0.16f, 0.27f, 0.95f));
    Fill(RectTransform::Of(box->_rightTip), Color(0.12f, 0.16f, 0.27f, 0.95f));
    box->_title = Text("Title", boxObject->transform(), font, 16, Color(1, 0.82f, 0.3f, 1), {220, 24}, {0, 20});
    box->_text = Text("Text", boxObject->transform(), font, 14, Color(1, 1, 1, 1), {220, 30}, {0, -10});

    // The message comes before the title, as the check on the speech bubble's label below
    // confirms.
    guide->ShowMessage("Tap Play to start!", "Guide", true, {});
    box->ShowDialog(Presentation::ShowSide::Right, "Your first run awaits", "Welcome", true);
    // One frame is enough to draw what was just shown; the pixels are read after it.
    runtime.RunFrame();
    EXPECT_EQ(guide->_speechBubbleLabel->text(), "Tap Play to start!");
    // A dialog shown for the right side hides the left tip, so this catches swapped sides even
    // before the pictures are compared.
    EXPECT_FALSE(box->_leftTip->activeSelf());

    RgbaImage image{270, 480, window->backend().ReadPixels()};
    const ScreenshotResult result =
        ScreenshotComparison::Compare(image, TestSupport::SourcePath("tests/ui/window/reference/onboarding_view.png"),
                                      TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
    Engine::Screen::ResetForTests();
}

} // namespace
