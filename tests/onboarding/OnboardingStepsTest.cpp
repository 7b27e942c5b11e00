// The guide, dialog, headline and scene steps in played sequences.
#include "OnboardingFixture.h"
#include "crew/CharacterParameters.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "onboarding/ChangeDialogSequence.h"
#include "onboarding/ChangeLayerSequence.h"
#include "onboarding/ChangeParentToTargetSequence.h"
#include "onboarding/DelaySequence.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HideDialogSequence.h"
#include "onboarding/HideGuideSequence.h"
#include "onboarding/HighlightObjectSequence.h"
#include "onboarding/RestoreLayerSequence.h"
#include "onboarding/RestoreParentSequence.h"
#include "onboarding/RevertHighlightSequence.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/ScaleCharacterSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/ShowGuardGuideSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitSequence.h"
#include "ui/presentation/RenderedImage.h"

using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;
using Vellgate::UI::Presentation::ShowSide;

namespace {

// Queues short sequences of onboarding steps on the fixture's UI system, advances the frames by
// hand and compares the guide, dialog, overlay and scene objects with the expected result. Queue
// starts the first step at once when nothing is ahead of it, so some checks follow it without a
// frame in between. RunUntilDone plays a sequence to its end, while Frames stops part-way to look
// at an animation or to call Finish. A step that undoes another is given that earlier step, which
// keeps the record of what it changed, so it has an effect only after the earlier one has run.
class OnboardingStepsTest : public OnboardingFixture {
protected:
    // Returns the concrete type, not the base, so a highlight or change step can be handed on to
    // the step that reverts it.
    template <class T, class... A>
    static std::shared_ptr<T> Make(A&&... args) {
        return std::make_shared<T>(std::forward<A>(args)...);
    }
    // Adds no button component, just a named rectangle. Siblings are numbered in the order of the
    // calls, which the highlight test relies on.
    Engine::RectTransform* Button(const char* name, Engine::Transform* parent) {
        return Engine::RectTransform::Of(Engine::RectTransform::Create(name, parent));
    }
};

TEST_F(OnboardingStepsTest, ShowGuideWaitsForTheShowThenItsDelayTheGuardOnlyForItsDelay) {
    // Read before Queue, as the first step already starts inside that call; both actions count
    // their frames from here.
    const int start = frame();
    auto handle =
        Queue({Make<ShowGuideSequence>("Hello", "", 0.5f, false, nullptr, std::vector<Engine::SceneObject*>{}),
               Make<RunActionSequence>([&] { trace.push_back(std::to_string(frame() - start)); }),
               Make<ShowGuardGuideSequence>("Halt", "", 0.5f, false, nullptr, std::vector<Engine::SceneObject*>{}),
               Make<RunActionSequence>([&] {
                   trace.push_back(std::to_string(frame() - start));
                   EXPECT_TRUE(guard()->isAnimating()); // its guide may still be moving
               })});
    RunUntilDone(handle);
    ASSERT_EQ(trace.size(), 2u);
    // Slide in 0.5 s, bubble 0.3 s (a frame each to see them end), then 0.5 s.
    EXPECT_NEAR(std::stoi(trace[0]), 30 + 18 + 30, 3);
    // Counted from the first action, so the guide's own 78 frames drop out and the guard step's
    // 0.5 s delay, 30 frames, is left.
    EXPECT_NEAR(std::stoi(trace[1]) - std::stoi(trace[0]), 30, 1);
    EXPECT_EQ(guide()->_speechBubbleLabel->text(), "Hello");
    EXPECT_EQ(guard()->_speechBubbleLabel->text(), "Halt");
}

TEST_F(OnboardingStepsTest, ForcedFinishShowsTheGuideAndDialogAtOnceAndAnInstantHideDeactivatesAFrameLater) {
    Engine::SceneObject* coin = Engine::RectTransform::Create("Coin");
    coin->SetActive(false);
    auto handle =
        Queue({Make<ShowGuideSequence>("Skip me", "T", 0.0f, false, nullptr, std::vector<Engine::SceneObject*>{coin}),
               Make<ShowDialogSequence>(ShowSide::Right, "Dialog", "Title"), Make<WaitSequence>(0.0f)});
    // Three frames are well inside the 0.5 s slide-in (30 frames), so Finish meets the guide step
    // in the middle of its show.
    Frames(3);
    handle->Finish();
    EXPECT_EQ(guide()->_speechBubbleLabel->text(), "Skip me");
    EXPECT_EQ(BubbleScale(guide()), 1.0f);
    // The instant show adds the objects again, as every show of the guide
    // keeps those of the calls before.
    EXPECT_EQ(guide()->addedObjectCount(), 2);
    Frames(2); // the guide step ends, then the rest in one pass
    EXPECT_EQ(dialog()->_text->text(), "Dialog");
    EXPECT_EQ(Scale(dialog()), 1.0f);
    EXPECT_TRUE(dialog()->_rightTip->activeSelf());
    RunUntilDone(handle);

    auto hide = Queue({Make<HideGuideSequence>(nullptr, false, true)});
    EXPECT_EQ(guide()->_speechBubbleLabel->text(), ""); // hidden in its first frame
    // The bubble is cleared a frame before the object is deactivated, so code that reads
    // activeSelf in the frame of an instant hide still sees true.
    EXPECT_TRUE(guide()->sceneObject()->activeSelf());
    Frames(1);
    EXPECT_FALSE(guide()->sceneObject()->activeSelf());
    EXPECT_EQ(hide->state(), State::Done);
}

// Queued behind another tutorial, the dialog steps wait (Queued), play
// (Playing) and end (Done). Played, the box ends hidden by its animation;
// skipped while the show scales in, each step takes its instant form: the
// change at once, and the instant hide leaves the box active at scale 0.
TEST_F(OnboardingStepsTest, DialogStepsShowChangeAndHide) {
    // Both passes share one fixture: the skipped one starts from the box that the played one left
    // inactive at scale 0.
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "played");
        // Occupies the queue for 30 frames, so that the dialog sequence can be seen waiting in the
        // Queued state.
        auto before = Queue({Make<DelaySequence>(0.5f)});
        auto handle = Queue({Make<ShowDialogSequence>(ShowSide::Left, "One", "", false, Engine::Vector2(0.0f, 5.0f)),
                             Make<ChangeDialogSequence>(ShowSide::Right, "Two"), Make<HideDialogSequence>()});
        EXPECT_EQ(handle->state(), State::Queued);
        RunUntilDone(before);
        Frames(1);
        EXPECT_EQ(handle->state(), State::Playing);
        if (skipped) {
            // Finish has to come while the show step is still scaling the box; once that step had
            // ended, its instant form would go untested.
            Frames(5);
            EXPECT_LT(Scale(dialog()), 1.0f) << "still scaling in";
            handle->Finish();
            Frames(2);
        }
        RunUntilDone(handle);
        EXPECT_EQ(handle->state(), State::Done);
        EXPECT_EQ(dialog()->_text->text(), "Two");
        EXPECT_TRUE(dialog()->_rightTip->activeSelf());
        EXPECT_FALSE(dialog()->_leftTip->activeSelf());
        EXPECT_EQ(dialog()->sceneObject()->activeSelf(), skipped);
        EXPECT_EQ(Scale(dialog()), 0.0f);
        // Both passes hand the same (0, 5) to the show step and both end at (20, 45), so the value
        // does not add up from one show to the next.
        EXPECT_EQ(Engine::RectTransform::Of(dialog()->sceneObject())->anchoredPosition(),
                  Engine::Vector2(20.0f, 45.0f));
    }
}

TEST_F(OnboardingStepsTest, HighlightedSiblingsReturnToTheirPlacesAndLayers) {
    Engine::Transform* screen = Button("Screen", root->rootCanvas()->transform());
    Engine::RectTransform* first = Button("First", screen);
    Engine::RectTransform* middle = Button("Middle", screen);
    Engine::RectTransform* last = Button("Last", screen);
    Engine::RectTransform* gone = Button("Gone", screen);
    first->setAnchoredPosition({10.0f, 20.0f});
    // Taken before Queue, which already runs the highlight and moves First to the container.
    const Engine::Vector3 world = first->position();
    Engine::RectTransform* container = ui->onboardingHighlightContainer();
    container->sceneObject()->setLayer(7);
    auto highlight = Make<HighlightObjectSequence>(std::vector<Engine::RectTransform*>{first, last, gone});
    auto handle = Queue({highlight, Make<RunActionSequence>([&] {
                             EXPECT_EQ(first->parent(), container);
                             EXPECT_EQ(first->sceneObject()->layer(), 7);
                             EXPECT_EQ(first->position(), world);
                             // Destroyed while highlighted, so the revert meets an object that no
                             // longer exists and must still put First and Last back.
                             Engine::Object::Destroy(gone->sceneObject());
                         }),
                         Make<RevertHighlightSequence>(highlight)});
    RunUntilDone(handle);
    EXPECT_EQ(first->parent(), screen);
    // With the others pulled out, Middle drops to index 0; First going back to 0 and Last to 2
    // lifts it to 1 again. Appending them instead would give Middle, First, Last.
    EXPECT_EQ(first->siblingIndex(), 0);
    EXPECT_EQ(middle->siblingIndex(), 1);
    EXPECT_EQ(last->siblingIndex(), 2);
    EXPECT_EQ(first->sceneObject()->layer(), 0);
    EXPECT_EQ(last->sceneObject()->layer(), 0);
}

TEST_F(OnboardingStepsTest, RestoresWithoutARecordOrWithoutTheFormerParentLeaveTheObjectWhereItIs) {
    Engine::Transform* holder = Button("Holder", root->rootCanvas()->transform());
    Engine::Transform* target = Button("Target", root->rootCanvas()->transform());
    Engine::RectTransform* moved = Button("Moved", holder);
    moved->sceneObject()->setLayer(3);

    // Made but never queued, so it holds no record of a former layer for the restore to use.
    auto layers = Make<ChangeLayerSequence>(9, std::vector<Engine::SceneObject*>{moved->sceneObject()});
    RunUntilDone(Queue({Make<RestoreLayerSequence>(layers)})); // the change never ran
    EXPECT_EQ(moved->sceneObject()->layer(), 3);

    auto parents = Make<ChangeParentToTargetSequence>(Engine::RectTransform::Of(target->sceneObject()),
                                                      std::vector<Engine::RectTransform*>{moved});
    // The parent change runs first, so Moved is already under Target when Holder is destroyed; the
    // restore then finds its recorded parent gone.
    RunUntilDone(Queue({parents, Make<RunActionSequence>([&] { Engine::Object::Destroy(holder->sceneObject()); }),
                        Make<RestoreParentSequence>(parents)}));
    EXPECT_EQ(moved->parent(), target);
    ASSERT_FALSE(logs.empty());
    // The missing parent is reported through the log and the sequence still ends. The name looked
    // for is shorter than that of the step queued here.
    EXPECT_NE(logs.back().find("ChangeParentSequence"), std::string::npos);
}

TEST_F(OnboardingStepsTest, TheDarkOverlayFadesOutAndDeactivatesOrOnlyTakesItsAlphaWhenSkipped) {
    Engine::CanvasGroup* overlay = references->darkOverlayCanvasGroup();
    // Starts below 1 so that the jump is visible; an overlay already at 1 would pass the check
    // without it.
    overlay->setAlpha(0.3f);
    auto handle = Queue({Make<FadeDarkOverlaySequence>(false, 0.5f)});
    EXPECT_EQ(overlay->alpha(), 1.0f); // jumps to 1 first
    EXPECT_TRUE(overlay->sceneObject()->activeSelf());
    // Half of the fade's 30 frames. The loose bounds hold whatever easing the step uses.
    Frames(15);
    EXPECT_GT(overlay->alpha(), 0.0f);
    EXPECT_LT(overlay->alpha(), 1.0f);
    RunUntilDone(handle);
    EXPECT_EQ(overlay->alpha(), 0.0f);
    EXPECT_FALSE(overlay->sceneObject()->activeSelf());

    // Reactivated by hand because the first fade switched it off; the last check needs it active
    // to show that the skipped step leaves it so.
    overlay->sceneObject()->SetActive(true);
    overlay->setAlpha(0.6f);
    auto skipped = Queue({Make<WaitSequence>(0.0f), Make<FadeDarkOverlaySequence>(false, 0.5f)});
    // The wait is still the active step here, so the fade has not begun and takes its instant
    // form: alpha goes from 0.6 to 0 with no jump to 1.
    skipped->Finish();
    Frames(2);
    EXPECT_EQ(overlay->alpha(), 0.0f);
    EXPECT_TRUE(overlay->sceneObject()->activeSelf());
}

TEST_F(OnboardingStepsTest, InputScaleAndCharacterSteps) {
    // The arguments are the background and the foreground input. A blocker is enabled when its
    // input is off, so (false, true) enables the background blocker alone.
    RunUntilDone(Queue({Make<SetInputActiveSequence>(false, true)}));
    EXPECT_TRUE(references->inputBlocker()->enabled());
    EXPECT_FALSE(references->foregroundInputBlocker()->enabled());
    RunUntilDone(Queue({Make<SetInputActiveSequence>(true, true)}));
    EXPECT_FALSE(references->inputBlocker()->enabled());
    EXPECT_FALSE(references->foregroundInputBlocker()->enabled());

    Engine::SceneObject* portrait = Engine::RectTransform::Create("Portrait", guide()->transform());
    guide()->_characterRender = portrait->AddComponent<Vellgate::UI::Presentation::RenderedImage>();
    // The right side stands for the guide's portrait. The wait after the scale step leaves 30
    // frames for the scale to arrive before it is read.
    RunUntilDone(Queue({ScaleCharacterSequence::ScaleUp(ShowSide::Right), Make<WaitSequence>(0.5f)}));
    EXPECT_NEAR(portrait->transform()->localScale().x, 1.1f, 1e-5f);
    RunUntilDone(Queue({ScaleCharacterSequence::Reset(ShowSide::Right), Make<WaitSequence>(0.5f)}));
    EXPECT_NEAR(portrait->transform()->localScale().y, 1.0f, 1e-5f);

    Vellgate::Crew::CharacterParameters asset;
    asset.setName("Runner");
    // The side is checked in the constructor, so a value outside the enum fails while a sequence
    // is being put together, not when the step's turn comes.
    EXPECT_THROW(ShowCharacterSequence(static_cast<ShowSide>(2), &asset, nullptr), Engine::ArgumentOutOfRangeError);
}

} // namespace
