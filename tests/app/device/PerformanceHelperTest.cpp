/*
 * Checks how frame times are counted during a run and how loading and screens are reported to the
 * performance tuner. The first tests pass in frame times by hand and steer the counting with run
 * signals. The reporter tests start a static reporter on a UI double and a local tuner, publish
 * screen changes and compare the tuner's journal of calls. As the reporter's state is static, the
 * fixture resets it after each test.
 */
#include "app/device/PerformanceHelper.h"

#include "DeviceDoubles.h"
#include "app/device/FrameTimingReporter.h"
#include "app/device/LocalPerformanceTuner.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/View.h"
#include "ui/run/IIngameScreen.h"

#include <gtest/gtest.h>

using namespace DeviceTest;

namespace {

TEST(PerformanceHelperTest, PercentTexts) {
    struct Case {
        int count, frames;
        const char* text;
    };
    // No frames give 0.0 instead of a division by zero. Ties at the last digit go to the even one:
    // 1 of 16 is 6.25 and gives 6.2, 3 of 16 is 18.75 and gives 18.8.
    for (const Case& c : {Case{0, 0, "0.0"}, Case{25, 200, "12.5"}, Case{1, 3, "33.3"}, Case{2, 3, "66.7"},
                          Case{3, 3, "100.0"}, Case{1, 16, "6.2"}, Case{3, 16, "18.8"}})
        EXPECT_EQ(PerformanceHelper::PercentText(c.count, c.frames), c.text) << c.count << "/" << c.frames;
}

TEST(PerformanceHelperTest, CountsStrictlyLongerFramesWhileTracking) {
    Runs runs;
    PerformanceHelper helper(runs, false);
    EXPECT_EQ(helper.rawFrameCounts(), "0;0;0;0;0;0;0;0");
    EXPECT_EQ(helper.framePercentOver17MS(), "0.0");
    helper.DoUpdate(0.2f); // not tracking yet
    runs.started.Publish(false);
    helper.DoUpdate(0.15f); // no lag spike, not over 0.15
    EXPECT_EQ(helper.lagSpikesSinceRevive(), 0);
    helper.DoUpdate(0.2f);
    EXPECT_EQ(helper.lagSpikesSinceRevive(), 1);
    // The 0.15 and 0.2 frames both pass the first five limits, but just the 0.2 one passes the
    // sixth, as a frame equal to a limit does not count. The 0.2 frame before the start is missing
    // here.
    EXPECT_EQ(helper.rawFrameCounts(), "2;2;2;2;2;1;0;0");
    EXPECT_EQ(helper.framePercentOver34MS(), "100.0");

    // Pausing stops the counting but keeps the counts; resuming clears them.
    runs.paused.Publish();
    helper.DoUpdate(0.5f);
    EXPECT_EQ(helper.rawFrameCounts(), "2;2;2;2;2;1;0;0");
    runs.resumed.Publish();
    EXPECT_EQ(helper.rawFrameCounts(), "0;0;0;0;0;0;0;0");
    helper.DoUpdate(0.01f);
    runs.revived.Publish();
    EXPECT_EQ(helper.rawFrameCounts(), "0;0;0;0;0;0;0;0");
    // A false app state stops the counting as well, or the 0.3 frame would show in the first
    // columns.
    runs.state.Publish(false);
    helper.DoUpdate(0.3f);
    EXPECT_EQ(helper.rawFrameCounts(), "0;0;0;0;0;0;0;0");

    int warnings = 0;
    auto sub = helper.lowMemoryWarning().Subscribe([&] { ++warnings; });
    helper.NotifyLowMemory();
    EXPECT_EQ(warnings, 1);
}

// The tests publish on the screen change event; the rest satisfies the interface and does nothing
// or returns fixed values.
struct UISystem : Vellgate::UI::Core::IUISystem {
    Engine::Event<Vellgate::UI::Core::View*> changed, popup;
    Engine::Event<> closed;
    Vellgate::UI::Core::View* currentScreen() const override { return nullptr; }
    void HideCurrentScreen() override {}
    void KillIngameFeedback() override {}
    Vellgate::UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return feedbacks; }
    Vellgate::UI::Core::InGameFeedbackResources feedbacks;
    Engine::EventView<Vellgate::UI::Core::View*> screenChanged() override { return changed.view(); }
    Engine::EventView<Vellgate::UI::Core::View*> popupShown() override { return popup.view(); }
    Engine::EventView<> lastPopupClosed() override { return closed.view(); }
    Engine::EventView<Vellgate::UI::Core::View*> popupClosed() override { return _popupClosedEvent.view(); }
    void ShowPopup(Vellgate::UI::Core::View&) override {}
    void CloseCurrentPopup() override {}
    bool IsPopupActive() const override { return false; }
    void SetLayerCamerasActive(bool) override {}
    Engine::Event<Vellgate::UI::Core::View*> _popupClosedEvent;
};
struct Ingame : Vellgate::UI::Core::View, Vellgate::UI::Run::IIngameScreen {};

class FrameTimingReporterTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the static reporter is reset while this test's UI
    // and tuner still exist.
    ~FrameTimingReporterTest() override { FrameTimingReporter::ResetForTests(); }
    UISystem ui;
    std::shared_ptr<LocalPerformanceTuner> tuner = std::make_shared<LocalPerformanceTuner>();
};

TEST_F(FrameTimingReporterTest, LoadingTimeRunsUntilTheFirstScreen) {
    FrameTimingReporter::Initialize(ui, tuner);
    EXPECT_TRUE(FrameTimingReporter::isLoading());
    FrameTimingReporter::SetFidelity(true);
    Ingame screen;
    ui.changed.Publish(&screen);
    ui.changed.Publish(nullptr);
    // Start-up opens the loading group before the recording, and the first screen closes them in
    // reverse. The second change just switches the annotation, since loading has ended by then. A
    // null screen counts as the menu.
    const std::vector<std::string> expected = {"Start",
                                               "SetCurrentAnnotation:Loading",
                                               "StartLoadingGroup:Loading",
                                               "StartRecordingLoadingTime:Loading",
                                               "SetFidelityParameters:Highquality",
                                               "SetCurrentAnnotation:Ingame",
                                               "StopRecordingLoadingTime",
                                               "StopLoadingGroup",
                                               "SetCurrentAnnotation:Menu"};
    EXPECT_EQ(tuner->journal(), expected);
    EXPECT_FALSE(FrameTimingReporter::isLoading());
}

TEST_F(FrameTimingReporterTest, FailedStopIsRetriedAtTheNextScreen) {
    // A scripted non-zero result makes the call fail. The reporter then still counts as loading,
    // and the next screen change tries the stop again; with the result back at 0 it succeeds.
    tuner->Script("StopLoadingGroup", 3);
    FrameTimingReporter::Initialize(ui, tuner);
    ui.changed.Publish(nullptr);
    EXPECT_TRUE(FrameTimingReporter::isLoading());
    tuner->Script("StopLoadingGroup", 0);
    ui.changed.Publish(nullptr);
    EXPECT_FALSE(FrameTimingReporter::isLoading());
}

TEST_F(FrameTimingReporterTest, FailedStartLeavesEverythingWithoutEffect) {
    // After a failed start the reporter holds no tuner, so the later calls and the screen change
    // leave no trace in the journal beyond the one attempt.
    tuner->Script("Start", 7);
    FrameTimingReporter::Initialize(ui, tuner);
    FrameTimingReporter::SetFidelity(false);
    FrameTimingReporter::SetAnnotationMenuScreen();
    FrameTimingReporter::StartRecordingLoadingTime();
    ui.changed.Publish(nullptr);
    EXPECT_EQ(tuner->journal(), std::vector<std::string>{"Start"});
    EXPECT_EQ(FrameTimingReporter::tuner(), nullptr);
}

} // namespace
