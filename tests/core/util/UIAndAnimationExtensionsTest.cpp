// Canvas widget helpers (alpha, screen rects, scrolling to a target) and
// playing legacy clips on unscaled time.
#include "core/util/AnimationExtensions.h"
#include "core/util/RectTransformExtensions.h"
#include "core/util/UIWidgetExtensions.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/base/Errors.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Vellgate::Core::Util::AnimationExtensions;
using Vellgate::Core::Util::RectTransformExtensions;
using Vellgate::Core::Util::UIWidgetExtensions;
using ScrollType = UIWidgetExtensions::ScrollType;
using ScrollDirection = UIWidgetExtensions::ScrollDirection;

namespace {

// Gives the RectTransform of a newly created object, which is a root when no parent is passed.
RectTransform* Make(const char* name, Transform* parent = nullptr) {
    return RectTransform::Of(RectTransform::Create(name, parent));
}

void ExpectRect(const Rect& r, const Rect& e) {
    EXPECT_NEAR(r.x, e.x, 1e-3f);
    EXPECT_NEAR(r.y, e.y, 1e-3f);
    EXPECT_NEAR(r.width, e.width, 1e-3f);
    EXPECT_NEAR(r.height, e.height, 1e-3f);
}

// Screen and Time hold global state, so TearDown puts both back before the next test. The member
// order matters: the tween manager takes a pointer to the runtime's loop, so it must be built
// after the runtime and destroyed before it.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Device d;
        d.width = 1080;
        d.height = 1920;
        Screen::Configure(d);
    }
    void TearDown() override {
        Screen::ResetForTests();
        Time::Reset();
    }
    Runtime runtime;
    TweenManager tweens{&runtime.loop()};
};

TEST_F(WidgetTest, AnchorCoordinatesAndAlpha) {
    RectTransform* rt = Make("Element");
    rt->setAnchoredPosition({3, 4});
    RectTransformExtensions::SetAnchorPosX(*rt, 9);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(9, 4));
    RectTransformExtensions::SetAnchorPosy(*rt, -1);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(9, -1));

    auto* image = rt->sceneObject()->AddComponent<Image>();
    // The image starts out white. The second color below shows that red, green and blue are kept
    // when alpha alone changes.
    UIWidgetExtensions::SetAlpha(*image, 0.5f);
    EXPECT_EQ(image->color(), Color(1, 1, 1, 0.5f));
    image->setColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    UIWidgetExtensions::SetAlpha(*image, 0.0f);
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.0f));
}

TEST_F(WidgetTest, ScreenSpaceRectOfAnElementOnAScaledCanvas) {
    // An orthographic camera that maps world x, y to the same pixels, so the
    // overlay canvas (world units are pixels) shows through it unchanged.
    SceneObject* camObject = SceneObject::Create("Camera");
    camObject->transform()->setPosition({540, 960, -10});
    auto* camera = camObject->AddComponent<Camera>();
    camera->setOrthographic(true);
    // The size is half the view height: 960 * 2 covers the 1920 pixels of the screen, so one world
    // unit is one pixel.
    camera->setOrthographicSize(960);

    RectTransform* canvasRt = Make("Canvas");
    auto* canvas = canvasRt->sceneObject()->AddComponent<Canvas>();
    canvas->setScaleFactor(2.0f);
    // The canvas gets its size from the screen and the scale factor here, before the element is
    // placed in it.
    canvas->UpdateLayout(); // 540 x 960 canvas units
    RectTransform* element = Make("Element", canvasRt);
    // The element sits in the middle, at screen (540, 960). Its half size is doubled for the
    // corner: 540 - 50 * 2 = 440 and 960 - 25 * 2 = 910.
    element->setSizeDelta({100, 50});

    // Offsets scale from canvas to screen units (x2); the size does not.
    ExpectRect(UIWidgetExtensions::ScreenSpaceRect(*element, *camera, *canvasRt), {440, 910, 100, 50});
    // The local scale does count towards the size: 100 x 50 becomes 50 x 100. The corner follows,
    // with 540 - 25 * 2 = 490 and 960 - 50 * 2 = 860.
    element->setLocalScale({0.5f, 2.0f, 1.0f});
    ExpectRect(UIWidgetExtensions::ScreenSpaceRect(*element, *camera, *canvasRt), {490, 860, 50, 100});

    // Position and size have different divisors. The position is divided by the screen, 540 / 1080
    // and 480 / 1920, and the size by the second argument, 100 / 200 and 50 / 100.
    ExpectRect(UIWidgetExtensions::ScreenSpaceToCanvasSpace({540, 480, 100, 50}, {200, 100}),
               {0.5f, 0.25f, 0.5f, 0.5f});
}

// Builds the chain the scroll helpers work on: a target inside a content inside a viewport that
// carries the ScrollRect. The base SetUp must run first, since it configures the screen. The
// pointers stay null until then.
class ScrollTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        viewport = Make("Viewport");
        viewport->setSizeDelta({300, 400}); // h = 200
        content = Make("Content", viewport);
        target = Make("Target", content);
        target->setSizeDelta({100, 100});
        scroll = viewport->sceneObject()->AddComponent<ScrollRect>();
        scroll->setContent(content);
        scroll->setViewport(viewport);
    }
    // Sets the pivot and height that fix the scroll range, then the content's current position and
    // the target's place in it.
    void Layout(float pivotY, float contentHeight, Vector2 current, float targetY) {
        content->setPivot({0.5f, pivotY});
        content->setSizeDelta({300, contentHeight});
        content->setAnchoredPosition(current);
        target->setAnchoredPosition({0, targetY});
    }
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    RectTransform* target = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, DetermineEndPosition) {
    // With h as half the view, H as the content height and p as the pivot, y runs from h - H * (1
    // - p) to H * p - h. For H = 1000 and p = 1 that is 200 to 800. Center aims at minus the
    // target's y. Edge moves just far enough to show the whole target: with a half height of 50,
    // the band is 500 - 150 to 500 + 150, so 200 moves to 350, 700 to 650, and 400 stays.
    const struct {
        const char* name;
        float pivotY, contentHeight;
        Vector2 current;
        float targetY;
        ScrollType type;
        ScrollDirection direction;
        float expectedY;
    } cases[] = {
        // Top-hung content of 1000 in a 400 view: y in [200, 800].
        {"centre", 1.0f, 1000, {7, 200}, -500, ScrollType::Center, ScrollDirection::Normal, 500},
        {"centre clamped to minY", 1.0f, 1000, {7, 600}, -50, ScrollType::Center, ScrollDirection::Normal, 200},
        {"edge from above", 1.0f, 1000, {7, 200}, -500, ScrollType::Edge, ScrollDirection::Normal, 350},
        {"edge already inside", 1.0f, 1000, {7, 400}, -500, ScrollType::Edge, ScrollDirection::Normal, 400},
        {"edge from below", 1.0f, 1000, {7, 700}, -500, ScrollType::Edge, ScrollDirection::Normal, 650},
        // Centred content: [-300, 300]; bottom-hung: [-800, -200].
        {"centred pivot", 0.5f, 1000, {7, 0}, 100, ScrollType::Center, ScrollDirection::Normal, -300},
        {"centred pivot inside", 0.5f, 1000, {7, 0}, -250, ScrollType::Center, ScrollDirection::Normal, -250},
        {"bottom pivot", 0.0f, 1000, {7, 0}, -700, ScrollType::Center, ScrollDirection::Normal, -300},
        {"bottom pivot clamped to maxY", 0.0f, 1000, {7, 0}, -900, ScrollType::Center, ScrollDirection::Normal, -200},
        // Content shorter than the view: minY 100 > maxY -100.
        {"short, below minY", 0.5f, 200, {7, 0}, 0, ScrollType::Center, ScrollDirection::Normal, 100},
        {"short, above minY", 0.5f, 200, {7, 0}, -250, ScrollType::Center, ScrollDirection::Normal, -100},
        // Bottom-up content: size minus the target's y, not clamped.
        {"inverted", 1.0f, 1000, {7, 0}, -300, ScrollType::Center, ScrollDirection::Inverted, 1300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layout(c.pivotY, c.contentHeight, c.current, c.targetY);
        // For short content the limits cross, so the order of the checks shows. The lower one
        // comes first: 0 is below 100 and gives 100, while 250 passes it and is then cut to -100.
        // The x of 7 must come back unchanged, since the scroll is vertical.
        const Vector2 end = UIWidgetExtensions::DetermineEndPosition(*scroll, *target, c.type, 0.0f, c.direction);
        EXPECT_FLOAT_EQ(end.x, 7.0f);
        EXPECT_FLOAT_EQ(end.y, c.expectedY);
    }
    // Padding widens the band a target must be inside of.
    Layout(1.0f, 1000, {7, 400}, -500);
    // The padding of 120 moves the near end of the band from 350 to 470. The content at 400 was
    // inside without it and now has to scroll.
    EXPECT_FLOAT_EQ(
        UIWidgetExtensions::DetermineEndPosition(*scroll, *target, ScrollType::Edge, 120, ScrollDirection::Normal).y,
        470);

    // A ScrollRect without content is reported as an argument error.
    scroll->setContent(nullptr);
    EXPECT_THROW(
        UIWidgetExtensions::DetermineEndPosition(*scroll, *target, ScrollType::Edge, 0, ScrollDirection::Normal),
        ArgumentError);
}

TEST_F(ScrollTest, InstantScrollMovesAndReportsOnce) {
    std::vector<Vector2> reported;
    auto sub = scroll->onValueChanged().Subscribe([&](Vector2 v) { reported.push_back(v); });
    Layout(1.0f, 1000, {0, 200}, -500);
    UIWidgetExtensions::ScrollToTarget(*scroll, *target);
    // The move and its report both happen inside the call, before a frame has run.
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 500));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], scroll->normalizedPosition());
    // A frame later the count is still one, so the scroll rect's own update doesn't report the
    // same move again.
    runtime.RunFrame();
    EXPECT_EQ(reported.size(), 1u);
}

TEST(ScrollDurationTest, GrowsWithDistanceUpToTheMaximum) {
    // The duration grows in a straight line from the minimum to the maximum: 50 of 100 gives 0.2 +
    // 0.8 * 0.5 = 0.6, and longer distances stay at 1.0. With forMax at 0 there is no ratio to
    // take, so no distance gives the minimum and any other the maximum.
    const struct {
        float distance, forMax, expected;
    } cases[] = {
        {0, 100, 0.2f}, {50, 100, 0.6f}, {100, 100, 1.0f}, {900, 100, 1.0f}, {0, 0, 0.2f}, {10, 0, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ(UIWidgetExtensions::ScrollDuration(c.distance, 0.2f, 1.0f, c.forMax), c.expected);
    }
}

TEST_F(ScrollTest, AnimatedScrollReplacesRunningTweensAndArrives) {
    Layout(1.0f, 1000, {0, 200}, -500); // 300 to go
    int otherCompleted = 0;
    auto other = tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 5.0f);
    // Sharing the content as target is what ties this tween to the scroll. It must be stopped
    // without its completion callback, because it never reached its end.
    other->SetTarget(content).OnComplete([&] { ++otherCompleted; });

    auto tween = UIWidgetExtensions::ScrollToTarget(*scroll, *target, 0.25f, 1.0f, 600.0f);
    // The distance is 300 of 600, so 0.25 + 0.75 * 0.5 = 0.625 seconds.
    EXPECT_FLOAT_EQ(tween->duration(), 0.625f);
    EXPECT_FALSE(other->isActive());
    EXPECT_EQ(otherCompleted, 0);
    EXPECT_EQ(tween->target(), content);

    runtime.RunFrames(38); // 0.633 s
    EXPECT_TRUE(tween->isComplete());
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 500));

    // From where it is, over no distance: the minimum; an offset moves the end.
    auto again = UIWidgetExtensions::ScrollToTarget(*scroll, *target, 0.25f, 1.0f, 600.0f);
    EXPECT_FLOAT_EQ(again->duration(), 0.25f);
    // The offset is added to the end position: 500 - 40 = 460. The new scroll also ends the
    // previous one, which is still running.
    auto offset =
        UIWidgetExtensions::ScrollToTarget(*scroll, *target, 0.25f, 1.0f, 600.0f, ScrollType::Center, 0, -40.0f);
    EXPECT_FALSE(again->isActive());
    // Completing by hand jumps to the end position without running any frames.
    offset->Complete();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 460));

    // A content destroyed under a running scroll is left alone.
    auto orphan = UIWidgetExtensions::ScrollToTarget(*scroll, *target, 0.5f, 0.5f, 1.0f, ScrollType::Center);
    Object::Destroy(content->sceneObject());
    runtime.RunFrames(40);
    EXPECT_FALSE(orphan->isActive());
}

TEST_F(ScrollTest, HorizontalScrollPutsTheTargetAtTheContentOrigin) {
    // 1000-wide content hung from the 300-wide view's left edge; 700 hidden.
    content->setAnchorMin({0, 0.5f});
    content->setAnchorMax({0, 0.5f});
    content->setPivot({0, 0.5f});
    content->setSizeDelta({1000, 100});
    content->setAnchoredPosition({0, 0});
    // The target hangs from the content's left edge, so its x of 950 is also its distance from the
    // content's origin.
    target->setAnchorMin({0, 0.5f});
    target->setAnchorMax({0, 0.5f});
    target->setAnchoredPosition({950, 0});

    // Without clamping, the content moves the full 950 although just 700 are hidden, which puts
    // the normalized position above 1.
    UIWidgetExtensions::HorizontalScrollToTarget(*scroll, *target, false);
    EXPECT_EQ(content->anchoredPosition(), Vector2(-950, 0));
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 950.0f / 700.0f);

    content->setAnchoredPosition({0, 0});
    // With clamping it stops at 300 - 1000 = -700, where the right edges of content and view meet.
    UIWidgetExtensions::HorizontalScrollToTarget(*scroll, *target, true);
    EXPECT_EQ(content->anchoredPosition(), Vector2(-700, 0));
}

// Stands outside the fixtures above because those create a tween manager. Here there is none, and
// the animated overload must throw instead of silently doing nothing.
TEST(ScrollWithoutTweensTest, AnimatedScrollNeedsATweenManager) {
    Runtime runtime;
    RectTransform* viewport = Make("Viewport");
    RectTransform* content = Make("Content", viewport);
    auto* scroll = viewport->sceneObject()->AddComponent<ScrollRect>();
    scroll->setContent(content);
    EXPECT_THROW(UIWidgetExtensions::ScrollToTarget(*scroll, *content, 0.1f, 1.0f, 10.0f), InvalidOperationError);
}

// Sets up one object with two clips of half a second: "wave" moves x from 0 to 10 once, and "idle"
// moves y in a loop. The animation system is declared after the runtime because it takes the
// runtime's loop. TearDown resets Time, since a test may leave the time scale at zero.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = SceneObject::Create("Body");
        animation = object->AddComponent<Animation>();
        auto clip = std::make_shared<AnimationClip>("wave");
        clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 10.0f));
        animation->AddClip(clip);
        auto loop = std::make_shared<AnimationClip>("idle");
        loop->SetCurve("", "localPosition.y", AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
        loop->setWrapMode(WrapMode::Loop);
        animation->AddClip(loop);
    }
    void TearDown() override { Time::Reset(); }

    Runtime runtime;
    AnimationSystem system{&runtime.loop()};
    SceneObject* object = nullptr;
    Animation* animation = nullptr;
    int completed = 0;
};

TEST_F(PlayTest, UnscaledPlaybackRunsWhilePausedAndCompletesOnce) {
    // With a time scale of zero, scaled time stands still, so any movement below must come from
    // unscaled time.
    Time::setTimeScale(0.0f);
    runtime.RunFrame();
    runtime.routines().StartRoutine(AnimationExtensions::Play(*animation, "wave", false, [&] { ++completed; }));
    EXPECT_TRUE(animation->IsPlaying("wave"));
    runtime.RunFrames(15); // a quarter second of unscaled time
    // After 0.25 of 0.5 seconds x is about halfway. One frame moves it by a third of a unit, so
    // the tolerance allows for roughly one frame of difference.
    EXPECT_NEAR(object->transform()->localPosition().x, 5.0f, 0.4f);
    EXPECT_EQ(completed, 0);
    runtime.RunFrames(20);
    EXPECT_FALSE(animation->IsPlaying("wave"));
    // 35 frames run past the end of the clip, and x must rest exactly on the last key, not short
    // of it or beyond.
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 10.0f);
    EXPECT_EQ(completed, 1);
    // Further frames show that the callback isn't called again once the clip is over.
    runtime.RunFrames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(PlayTest, ScaledPlaybackAndLoopsNeverComplete) {
    // Scaled playback is left to the animation component. The clip ends within these 60 frames,
    // but the callback stays unused.
    runtime.routines().StartRoutine(AnimationExtensions::Play(*animation, "wave", true, [&] { ++completed; }));
    EXPECT_TRUE(animation->IsPlaying("wave"));
    runtime.RunFrames(60);
    EXPECT_FALSE(animation->IsPlaying("wave")); // the animation's own playback finished it
    EXPECT_EQ(completed, 0);

    runtime.routines().StartRoutine(AnimationExtensions::Play(*animation, "idle", false, [&] { ++completed; }));
    // 200 frames are over three seconds, more than six rounds of the half-second loop, and none of
    // them counts as completion.
    runtime.RunFrames(200);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    EXPECT_EQ(completed, 0);
}

TEST_F(PlayTest, MissingClipAndDestroyedAnimation) {
    // The clip name is checked in the call to Play itself, so the error appears before any routine
    // is started.
    EXPECT_THROW(AnimationExtensions::Play(*animation, "nope", false, nullptr), ArgumentError);

    runtime.routines().StartRoutine(AnimationExtensions::Play(*animation, "wave", false, [&] { ++completed; }));
    // Five frames are well short of the clip's half second, so the object is destroyed in the
    // middle of playback.
    runtime.RunFrames(5);
    Object::Destroy(object);
    runtime.RunFrames(60);
    EXPECT_EQ(completed, 0);
    // The routine must end on its own once its animation is gone, without the callback and without
    // staying in the scheduler.
    EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

} // namespace
