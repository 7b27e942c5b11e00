// The onboarding view's widgets: the character guide's message, objects,
// change animation and clearing; the dialog box's place, tips and open
// sound; the headline's change; all on 60 Hz frames.
#include "OnboardingWidgetsFixture.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/scene/SceneObject.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"

using namespace Vellgate::UI::Presentation;
using namespace Vellgate::UI::Presentation::Testing;

namespace {

// Adds the step the base fixture leaves out, switching the view on. Routines need an active
// object, so without it the animated calls would start nothing.
class OnboardingWidgetsTest : public OnboardingWidgetsFixture {
protected:
    // The view as the UI system shows it while a sequence plays.
    OnboardingWidgetsTest() { references->sceneObject()->SetActive(true); }
    // Made inactive so that the source object itself is not part of the running scene.
    Engine::SceneObject* Template(const char* name) {
        Engine::SceneObject* object = Engine::RectTransform::Create(name);
        object->SetActive(false);
        return object;
    }
    // Counts only living children, because a destroyed object can stay in the child list until its
    // frame ends.
    int ContentChildren(CharacterGuide* g) const {
        int alive = 0;
        Engine::Transform* content = g->_speechBubbleContent;
        for (int i = 0; i < content->childCount(); ++i)
            if (content->GetChild(i)->sceneObject()->alive()) ++alive;
        return alive;
    }
};

TEST_F(OnboardingWidgetsTest, ShowMessageKeepsTheObjectsOfEachCallAndChangeReplacesThem) {
    Engine::SceneObject* coin = Template("Coin");
    Engine::SceneObject* key = Template("Key");
    guide()->ShowMessage("Hello", "Title", true, {coin});
    // A second ShowMessage replaces the text but adds to the objects: one from the first call and
    // one from this make two.
    guide()->ShowMessage("Hello again", "", true, {key});
    EXPECT_EQ(guide()->addedObjectCount(), 2);
    EXPECT_EQ(guide()->_speechBubbleLabel->text(), "Hello again");
    EXPECT_FALSE(guide()->_speechBubbleTitle->enabled()); // an empty title hides the title line
    // No frame has run yet, so the instant form must have set the scale and the slide position
    // inside the call.
    EXPECT_EQ(BubbleScale(guide()), 1.0f);
    EXPECT_TRUE(guide()->_positionTween->isIn());

    // ChangeMessage drops the coin and the key before it adds its own object, so the count goes
    // from two to one and not to three.
    guide()->ChangeMessage("Changed", "T", true, {coin});
    Frames(1); // destroyed objects go at the end of the frame
    EXPECT_EQ(guide()->addedObjectCount(), 1);
    // Checks the scene as well as the guide's own count, so old objects can't linger in the bubble
    // after being forgotten.
    EXPECT_EQ(ContentChildren(guide()), 1);
    EXPECT_TRUE(guide()->_speechBubbleTitle->enabled());
    EXPECT_EQ(guide()->_speechBubbleTitle->text(), "T");
}

TEST_F(OnboardingWidgetsTest, ChangeMessageClosesTheBubbleSwapsTheTextWaitsAndOpensAgain) {
    guide()->ShowMessage("Before", "", true, {});
    const int start = frame();
    Engine::RoutineHandle change = guide()->ChangeMessage("After", "", false, {});
    // Asserted, because with a routine that never started the loop below would be skipped and
    // measure nothing.
    ASSERT_TRUE(change.IsRunning());
    // 0.3 s out to 0.001, then the text, 0.2 s, 0.3 s back to 1: 48 frames.
    float smallest = 1.0f;
    // Minus one means not seen yet; only the first frame with the new text is kept.
    int swappedAt = -1;
    // The limit of 120 frames ends the loop if the routine does not finish; the length check then
    // fails in place of a hang.
    while (change.IsRunning() && frame() - start < 120) {
        Frames(1);
        smallest = std::min(smallest, BubbleScale(guide()));
        if (swappedAt < 0 && guide()->_speechBubbleLabel->text() == "After") swappedAt = frame() - start;
    }
    EXPECT_NEAR(smallest, 0.001f, 1e-5f);
    // 0.3 s at 60 frames a second is 18 frames. The text must not change while the bubble is still
    // visibly open.
    EXPECT_NEAR(swappedAt, 18, 1);
    // 18 out, 12 waiting and 18 back make 48. The slack of two covers the frames in which the
    // routine notices that a tween or wait has ended.
    EXPECT_NEAR(frame() - start, 48, 2);
    EXPECT_EQ(BubbleScale(guide()), 1.0f);
    EXPECT_FALSE(guide()->isAnimating());
}

TEST_F(OnboardingWidgetsTest, AnimatedShowSlidesInPlaysItsSoundAndOpensTheBubble) {
    Engine::RoutineHandle show = guide()->ShowMessage("Hi", "", false, {});
    EXPECT_TRUE(guide()->isAnimating());
    // No frame has run since the call, so the slide sound is played at once and carries the
    // current frame number. It must also be the only entry.
    EXPECT_EQ(audioJournal, (std::vector<std::string>{"CharacterGuide.slideIn@" + std::to_string(frame())}));
    // One and a half seconds, enough for the slide and the bubble's opening to finish one after
    // the other.
    Frames(90);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_TRUE(guide()->_positionTween->isIn());
    EXPECT_EQ(BubbleScale(guide()), 1.0f);
    EXPECT_FALSE(guide()->isAnimating());
}

TEST_F(OnboardingWidgetsTest, HideClearsTheGuideBackToItsDefaultPlacement) {
    TransformSetup custom;
    custom.position = {5.0f, 6.0f, 7.0f};
    // Taken by value before the custom placement goes on, so it still holds the default when Hide
    // is checked.
    const Engine::Vector3 defaultPosition = guide()->transformSetup().position;
    // A null presentation with a setup changes the placement alone, which keeps this test free of
    // any model.
    guide()->ShowCharacter(nullptr, &custom, true);
    EXPECT_EQ(guide()->transformSetup().position, custom.position);
    guide()->ShowMessage("Bye", "", true, {Template("Coin")});

    // The instant form does all its work in the call and returns an empty handle, which reads as
    // false.
    EXPECT_FALSE(guide()->Hide(true)); // instant: none
    EXPECT_EQ(guide()->transformSetup().position, defaultPosition);
    EXPECT_EQ(guide()->_speechBubbleLabel->text(), "");
    EXPECT_EQ(guide()->addedObjectCount(), 0);
    // Hidden is exactly zero, unlike the 0.001 to which the bubble shrinks while a message is
    // being changed.
    EXPECT_EQ(BubbleScale(guide()), 0.0f);
    EXPECT_FALSE(guide()->_positionTween->isIn());

    // Animated: the bubble closes, the guide slides out with its sound.
    guide()->ShowMessage("Again", "", true, {});
    Engine::RoutineHandle hide = guide()->Hide(false);
    ASSERT_TRUE(hide.IsRunning());
    Frames(90);
    EXPECT_FALSE(hide.IsRunning());
    // Finding the prefix at position 0 means the entry starts with it. The frame number behind the
    // @ is left open, as only the sound's identity matters here.
    EXPECT_EQ(audioJournal.back().rfind("CharacterGuide.slideOut@", 0), 0u);
    EXPECT_EQ(guide()->_speechBubbleLabel->text(), "");

    // An inactive guide starts no slide.
    guide()->sceneObject()->SetActive(false);
    // A switched-off object can't run a routine, so both animated calls give back an empty handle.
    EXPECT_FALSE(guide()->Hide(false));
    EXPECT_FALSE(guide()->ShowMessage("x", "", false, {}));
}

TEST_F(OnboardingWidgetsTest, TwoGuidesAnimateEachOnTheirOwn) {
    guide()->ShowMessage("Crew", "", false, {});
    // The guard is shown and hidden at once while the other guide is still opening. Were text,
    // tween or routine shared between them, the first guide would end cleared or closed.
    guard()->ShowMessage("Guard", "", true, {});
    guard()->Hide(true);
    Frames(90);
    EXPECT_EQ(guide()->_speechBubbleLabel->text(), "Crew");
    EXPECT_EQ(BubbleScale(guide()), 1.0f);
    EXPECT_EQ(guard()->_speechBubbleLabel->text(), "");
}

// The box starts at (20, 40). The first offset puts it at (30, 40); the second is counted from the
// start again and gives (20, 45), where adding up would give (30, 45).
TEST_F(OnboardingWidgetsTest, DialogOffsetsAreFromTheFirstPlaceAndNeverAddUp) {
    dialog()->ShowDialog(ShowSide::Left, "a", "", true, {10.0f, 0.0f});
    dialog()->ShowDialog(ShowSide::Left, "b", "", true, {0.0f, 5.0f});
    auto* rect = Engine::RectTransform::Of(dialog()->sceneObject());
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(20.0f, 45.0f));
    EXPECT_EQ(Scale(dialog()), 1.0f);
    EXPECT_TRUE(dialog()->sceneObject()->activeSelf());
}

TEST_F(OnboardingWidgetsTest, DialogSwapsTipsAfterScalingOutAndSoundsAfterScalingIn) {
    dialog()->ShowDialog(ShowSide::Right, "First", "Title");
    // On a first show there is nothing to scale out, so the tips are set within the call, before
    // any frame.
    EXPECT_FALSE(dialog()->_leftTip->activeSelf());
    EXPECT_TRUE(dialog()->_rightTip->activeSelf());
    EXPECT_TRUE(audioJournal.empty()); // not when the scale-in starts
    const int start = frame();
    // The scale-in takes 30 frames, so 35 leave a few over for the routine to notice the end and
    // play the sound.
    Frames(35); // 0.5 s scale-in
    // Asserted so that the first entry can be read, and exactly one so that a second sound during
    // the opening would fail.
    ASSERT_EQ(audioJournal.size(), 1u);
    // The routine sees the finished tween in the next frame.
    EXPECT_EQ(audioJournal[0], "dialog.open@" + std::to_string(start + 31));
    EXPECT_EQ(Scale(dialog()), 1.0f);

    // Out and in take 30 frames each. The checks fall after 15 frames, with the old side and text
    // still there, after 35, past the swap, and after 70, when all is done.
    Engine::RoutineHandle change = dialog()->ChangeDialog(ShowSide::Left, "Second", "Title");
    Frames(15); // still scaling out
    EXPECT_TRUE(dialog()->_rightTip->activeSelf());
    EXPECT_EQ(dialog()->_text->text(), "First");
    Frames(20);
    EXPECT_TRUE(dialog()->_leftTip->activeSelf());
    EXPECT_FALSE(dialog()->_rightTip->activeSelf());
    EXPECT_EQ(dialog()->_text->text(), "Second");
    Frames(35);
    EXPECT_FALSE(change.IsRunning());
    // One sound for each opening; the scale-out and the swap add none.
    EXPECT_EQ(audioJournal.size(), 2u);
}

TEST_F(OnboardingWidgetsTest, DialogHideInstantStaysActiveAnimatedDeactivates) {
    dialog()->ShowDialog(ShowSide::Left, "x", "", true);
    // The instant form only sets the scale to zero. The object stays switched on, so activity
    // alone does not tell whether the dialog is visible.
    dialog()->HideDialog(true);
    EXPECT_TRUE(dialog()->sceneObject()->activeSelf());
    EXPECT_EQ(Scale(dialog()), 0.0f);

    // Shows the box again from zero scale, so the animated hide starts from an open dialog.
    dialog()->ShowDialog(ShowSide::Left, "x", "", true);
    Engine::RoutineHandle hide = dialog()->HideDialog(false);
    EXPECT_TRUE(hide.IsRunning());
    // Half a second is 30 frames; the object is switched off only once the scaling has ended.
    Frames(35);
    EXPECT_FALSE(dialog()->sceneObject()->activeSelf());
    // Inactive: an animated hide starts nothing.
    EXPECT_FALSE(dialog()->HideDialog(false));
}

TEST_F(OnboardingWidgetsTest, HeadlineChangeRunsHalfASecondOutThenHalfASecondIn) {
    // An instant show first, so the change has an open headline to scale out.
    headline()->ShowHeadline("One", true);
    const int start = frame();
    Engine::RoutineHandle change = headline()->ChangeHeadline("Two", false);
    int switchedAt = -1;
    while (change.IsRunning() && frame() - start < 120) {
        Frames(1);
        if (switchedAt < 0 && headline()->_headline->text() == "Two") switchedAt = frame() - start;
    }
    // Half a second at 60 frames a second is 30 frames, so the text changes when the old line has
    // gone. The way back takes as many again, which makes 60 in all.
    EXPECT_NEAR(switchedAt, 30, 1);
    EXPECT_NEAR(frame() - start, 60, 2);
    EXPECT_EQ(Scale(headline()->_headline), 1.0f);
    headline()->HideHeadline(true);
    // Here the instant hide switches off the text's object, where the dialog's instant hide leaves
    // its object on.
    EXPECT_FALSE(headline()->_headline->sceneObject()->activeSelf());
}

} // namespace

namespace {

// On 1/64 s frames (exact in binary): 0.3 s is 19.2 frames, so the bubble
// is closed after the 20th; the routine sees it at the 21st and swaps the
// text, waits 0.2 s (12.8 frames) and opens the bubble over 0.3 s again.
TEST(CharacterGuideTiming, ChangeMessageOnSixtyFourthSecondFrames) {
    // A fixed step of 1/64 s adds up without rounding, so the frame numbers below can be exact
    // where the 60 Hz test needs slack.
    Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>(1.0 / 64.0));
    // Bound to the runtime's loop, so RunFrame moves the tweens too and no separate update follows
    // it. Declared after the runtime, it is destroyed before it.
    Engine::TweenManager tweens(&runtime.loop());
    Engine::SceneObject* object = Engine::RectTransform::Create("Guide");
    object->SetActive(false);
    Engine::SceneObject* bubble = Engine::RectTransform::Create("Bubble", object->transform());
    // Only the bubble and its label are wired. With no position tween, title or sounds, the
    // measured time is that of the bubble and the text alone.
    auto* guide = object->AddComponent<CharacterGuide>();
    guide->_speechBubbleRoot = Engine::RectTransform::Of(bubble);
    guide->_speechBubbleLabel =
        Engine::RectTransform::Create("Message", bubble->transform())->AddComponent<Engine::Label>();
    object->SetActive(true);
    guide->ShowMessage("Before", "", true, {});

    const int start = Engine::Time::frameCount();
    Engine::RoutineHandle change = guide->ChangeMessage("After", "", false, {});
    int closedAt = -1, swappedAt = -1;
    while (change.IsRunning() && Engine::Time::frameCount() - start < 200) {
        runtime.RunFrame();
        const int at = Engine::Time::frameCount() - start;
        // The small margin absorbs float rounding around the closed scale of 0.001.
        if (closedAt < 0 && guide->_speechBubbleRoot->localScale().x <= 0.001f + 1e-6f) closedAt = at;
        if (swappedAt < 0 && guide->_speechBubbleLabel->text() == "After") swappedAt = at;
    }
    EXPECT_EQ(closedAt, 20);
    // One frame after the close, because the routine learns of the finished tween only at its next
    // turn.
    EXPECT_EQ(swappedAt, 21);
    // 21 frames to the swap, 13 for the wait (12.8 rounded up), 20 for the opening (19.2 rounded
    // up) and one for the routine to see the end: 55.
    EXPECT_NEAR(Engine::Time::frameCount() - start, 21 + 13 + 20 + 1, 1);
    EXPECT_EQ(guide->_speechBubbleRoot->localScale().x, 1.0f);
}

} // namespace

namespace {

// Remembers which idle was asked for last. The methods with empty bodies leave that memory alone,
// so it changes only for the still, steady and defeated idles.
class IdleModel : public UIAnimatable {
public:
    std::string played;
    void PlayStillIdleAnimation() override { played = "still"; }
    void PlaySteadyIdleAnimation() override { played = "steady"; }
    void PlayFreeIdleAnimation() override {}
    void PlaySmallCelebrationAnimation(bool) override {}
    void PlayBigCelebrationAnimation() override {}
    void PlayDefeatedIdleAnimation() override { played = "defeated"; }
    void SetSpeed(float) override {}
    bool hasCelebration() const override { return false; }
    // Copies the whole object, the remembered idle included, and hands the copy to the caller. As
    // the copy is again an IdleModel, the casts in the test below are valid.
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new IdleModel(*this));
    }
};

// Supplies a model and next to nothing else: both kinds of material are null, so showing the
// character has to work without them. The model pointer is borrowed from the test.
class ModelPresentation : public IAssigneePresentation {
public:
    explicit ModelPresentation(UIAnimatable* model) : _model(model) {}
    std::string displayName() const override { return "Model"; }
    UIAnimatable* uiTemplate() const override { return _model; }
    std::shared_ptr<Engine::Material> defaultMaterial() const override { return nullptr; }
    const AssigneeMaterials* assigneeMaterials() const override { return nullptr; }
    const TransformSetup& uiTransformSetup() const override { return _setup; }
    const TransformSetup& inWorldTransformSetup() const override { return _setup; }
    const TransformSetup& uiThumbnailTransformSetup() const override { return _setup; }
    bool thumbnailForceStillIdle() const override { return false; }
    const TransformSetup& uiAssigneePopupCellTransformSetup() const override { return _setup; }
    const TransformSetup& uiResearchAssignmentCellTransformSetup() const override { return _setup; }
    const Vellgate::Hideout::ColorAffinity* colorAffinity() const override { return nullptr; }
    Engine::EventView<UIAnimatable*> onPresentationChanged() override { return _changed.view(); }

private:
    UIAnimatable* _model;
    TransformSetup _setup;
    Engine::Event<UIAnimatable*> _changed;
};

TEST_F(OnboardingWidgetsTest, TheDefeatedIdlePlacesTheModelByItsOwnSetupAndHideForgetsACustomCharacter) {
    Engine::SceneObject* modelTemplate = Engine::SceneObject::Create("ModelTemplate");
    // The template stays switched off; what the guide shows is read back through characterObject,
    // not from here.
    modelTemplate->SetActive(false);
    auto* model = modelTemplate->AddComponent<IdleModel>();
    ModelPresentation presentation(model);
    Engine::SceneObject* portrait = Engine::RectTransform::Create("Portrait", guide()->transform());
    guide()->_characterRender = portrait->AddComponent<RenderedImage>();
    // The two placements use different axes, so the result names its source: the defeated one
    // alone gives (0, 2, 0), while a sum of both would give (1, 2, 0).
    guide()->_transformSetup.position = {1.0f, 0.0f, 0.0f};
    guide()->_transformSetupDefeated.position = {0.0f, 2.0f, 0.0f};

    // Chosen before the character is shown, so the new model starts in the defeated idle and at
    // that idle's placement.
    guide()->SetAnimation(CharacterAnimation::Defeated);
    guide()->ShowCharacter(&presentation, nullptr, true);
    auto* shown = static_cast<IdleModel*>(guide()->characterObject());
    // Asserted, since the checks that follow dereference the pointer.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->played, "defeated");
    EXPECT_EQ(shown->transform()->localPosition(), Engine::Vector3(0.0f, 2.0f, 0.0f));

    // Leaving the defeated idle must also bring back the ordinary placement; otherwise the steady
    // model would stay at the height of 2.
    guide()->SetAnimation(CharacterAnimation::Steady);
    guide()->ShowMessage("Hi", "", true, {});
    // Fetched again because the guide is free to put another object in place of the earlier one.
    shown = static_cast<IdleModel*>(guide()->characterObject());
    EXPECT_EQ(shown->played, "steady");
    EXPECT_EQ(shown->transform()->localPosition(), Engine::Vector3(1.0f, 0.0f, 0.0f));

    // Hidden, the custom character is forgotten: no default character, no model.
    guide()->Hide(true);
    // The same call kept the character a moment ago; after Hide it finds none, so the difference
    // comes from Hide and not from ShowMessage.
    guide()->ShowMessage("Again", "", true, {});
    EXPECT_EQ(guide()->characterObject(), nullptr);
    EXPECT_EQ(guide()->currentShownAssignee(), nullptr);
}

} // namespace
