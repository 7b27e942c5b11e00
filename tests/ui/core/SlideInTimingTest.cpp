// The slide-in transition with its defaults on a frame of 1/64 s: in over
// 0.5 s, 2 s on screen, out over 0.5 s and 2 s before the next, its
// positions from the insets, and no jumping.
#include "EffectsFixture.h"
#include "engine/base/Errors.h"
#include "ui/core/SafeAreaUtility.h"
#include "ui/core/SlideInBase.h"
#include "ui/core/SlideInTransition.h"

#include <string>
#include <vector>

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

class TimedSlideIn : public SlideInBase {};

class SlideInTimingTest : public EffectsFixture {
protected:
    // 1/64 has an exact binary value, so 32 frames add up to exactly 0.5 s and the checks below
    // can name the precise frame.
    SlideInTimingTest() : EffectsFixture(1.0 / 64.0) {}
    ~SlideInTimingTest() override { SafeAreaUtility::ResetForTests(); }
};

TEST_F(SlideInTimingTest, TheDefaultsSlideInStayOutAndWaitOnASixtyFourthSecondFrame) {
    Engine::SceneObject* parent = Element("Slide-ins");
    Engine::RectTransform::Of(parent)->setSizeDelta({1080.0f, 1920.0f});
    Engine::SceneObject* e = Element("Note", parent->transform());
    auto* rect = Engine::RectTransform::Of(e);
    rect->setSizeDelta({600.0f, 200.0f});
    e->AddComponent<TimedSlideIn>();
    SlideInTransition transition;
    transition._direction = SlideInDirection::Up;
    ASSERT_TRUE(transition.Validate(*rect));
    // The 100 is half the note's height of 200, so the result is -2025. The parent's height of
    // 1920 enters only the position on screen, which is 105.
    EXPECT_EQ(transition.outYValue(), -1915.0f - (100.0f + 10.0f)) << "base -1915 with insets 0";
    EXPECT_EQ(transition.inYValue(), 100.0f - 1915.0f + 1920.0f);

    // The way out runs on the same transform and starts where the way in ended.
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        std::vector<std::string> reports;
        // The callbacks hold a reference to this pass's list, so both must have fired before the
        // pass ends.
        transition.Animate(
            *rect, [&] { reports.push_back("R"); }, [&] { reports.push_back("F"); }, forward);
        Frames(32, 1000.0 / 64.0);
        EXPECT_EQ(rect->anchoredPosition().y, forward ? transition.inYValue() : transition.outYValue())
            << "there after 0.5 s";
        // 32 + 127 = 159 frames, one short of the 160 that make 0.5 s + 2 s.
        Frames(127, 1000.0 / 64.0);
        EXPECT_TRUE(reports.empty()) << "still waiting its 2 s";
        // Frame 160 completes the wait and one more is spare. The callback passed second fires
        // first.
        Frames(2, 1000.0 / 64.0);
        EXPECT_EQ(reports, (std::vector<std::string>{"F", "R"}));
    }
    EXPECT_THROW(transition.SkipTransition(*rect), Engine::NotSupportedError);
    EXPECT_THROW(transition.GoToStart(*rect), Engine::NotSupportedError);
    EXPECT_THROW(transition.GoToEnd(*rect), Engine::NotSupportedError);
}

} // namespace
