/*
 * Checks the benchmark that decides on high quality during the tutorial run. Two tests pass frame
 * counts and frame times straight to the static calculations. The others build the service over
 * the doubles, publish a run start, step the runtime and publish the run end, then look at the
 * logged call, the stored result and the quality in force. High quality is off beforehand, so a
 * benchmark that switches it on can be seen.
 */
#include "app/device/QualityPerformanceService.h"

#include "DeviceDoubles.h"
#include "app/device/CustomQualitySettingsData.h"
#include "app/device/QualityService.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <memory>

using namespace DeviceTest;

namespace {

TEST(QualityPerformanceServiceMath, PercentileIndicesRoundTiesToEven) {
    struct Case {
        int n, i1, i5, i10, i50;
    };
    // The index is count times share, rounded, with halves going to the even number: 250 at 0.01
    // is 2.5 and gives 2, 150 at 0.01 is 1.5 and also gives 2. One sample gives 0 throughout,
    // which keeps the index inside the list.
    for (const Case& c :
         {Case{250, 2, 12, 25, 125}, Case{150, 2, 8, 15, 75}, Case{1, 0, 0, 0, 0}, Case{4000, 40, 200, 400, 2000}}) {
        EXPECT_EQ(QualityPerformanceService::PercentileIndex(c.n, 0.01f), c.i1) << c.n;
        EXPECT_EQ(QualityPerformanceService::PercentileIndex(c.n, 0.05f), c.i5) << c.n;
        EXPECT_EQ(QualityPerformanceService::PercentileIndex(c.n, 0.1f), c.i10) << c.n;
        EXPECT_EQ(QualityPerformanceService::PercentileIndex(c.n, 0.5f), c.i50) << c.n;
    }
}

TEST(QualityPerformanceServiceMath, ThirdSlowestFrameDecides) {
    std::vector<float> samples(250, 1.0f / 60.0f);
    samples[10] = 0.1f;
    samples[20] = 0.05f;
    samples[30] = 0.025f; // third slowest: fps(i1) = 40
    auto r = QualityPerformanceService::Analyze(samples, 50.0f);
    EXPECT_EQ(r.i1, 2);
    EXPECT_FLOAT_EQ(r.fps1, 40.0f);
    EXPECT_FALSE(r.passed);
    // The frame rate at the index decides, so the two slower frames, 10 and 20 fps, are forgiven.
    // A rate equal to the threshold passes.
    EXPECT_TRUE(QualityPerformanceService::Analyze(samples, 40.0f).passed);
}

class QualityPerformanceServiceTest : public ::testing::Test {
protected:
    QualityPerformanceServiceTest() {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        quality = std::make_unique<QualityService>(online, prefs, data);
        // Stores false as the player's choice, the value the tests expect back; the counter is
        // then cleared so that this write does not count.
        quality->setHighQualityGraphics(false);
        prefs.saves = 0;
        service = std::make_unique<QualityPerformanceService>(*quality, online, prefs, data, analytics, runs);
    }
    ~QualityPerformanceServiceTest() override {
        // Teardown runs against the order of construction: the service first, then the routines,
        // then the runtime. Screen and time are global and would carry over into the next test.
        service.reset();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        runtime.reset();
        Engine::Screen::ResetForTests();
        Engine::Time::Reset();
    }
    Prefs prefs;
    Online online;
    Runs runs;
    Analytics analytics;
    CustomQualitySettingsData data;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<QualityService> quality;
    std::unique_ptr<QualityPerformanceService> service;
};

TEST_F(QualityPerformanceServiceTest, TutorialRunSamplesAfterTheSkippedFramesAndSavesTheResult) {
    runs.started.Publish(true);
    EXPECT_TRUE(quality->highQualityGraphics());
    runtime->RunFrames(99);
    EXPECT_EQ(service->samples().size(), 1u); // the 100th step samples already
    runs.paused.Publish();
    runtime->RunFrames(20);
    // Of the 99 frames before the pause one was sampled; the 20 paused ones add nothing, and the 9
    // after it bring the total to 10.
    runs.resumed.Publish();
    runtime->RunFrames(9);
    EXPECT_EQ(service->samples().size(), 10u); // paused frames neither skipped nor sampled
    runs.ended.Publish();
    ASSERT_EQ(analytics.calls.size(), 1u);
    EXPECT_EQ(analytics.calls[0].n, 10);
    EXPECT_NEAR(analytics.calls[0].p1, 60.0f, 0.01f);
    // About 60 fps against the threshold of 50 is a pass, so high quality stays on after the run.
    EXPECT_EQ(prefs.bench, true);
    EXPECT_TRUE(quality->highQualityGraphics());
    EXPECT_EQ(prefs.hq, false); // never saved by the benchmark
}

TEST_F(QualityPerformanceServiceTest, RunsThatDoNotBenchmark) {
    struct Case {
        const char* what;
        bool kill, tutorial;
    };
    for (const Case& c : {Case{"kill switch", true, true}, Case{"normal run", false, false}}) {
        online.kill = c.kill;
        runs.started.Publish(c.tutorial);
        // Runs past the skipped frames, so a benchmark started by mistake would have samples to
        // log at the end.
        runtime->RunFrames(150);
        runs.ended.Publish();
        EXPECT_FALSE(quality->highQualityGraphics()) << c.what;
        EXPECT_FALSE(prefs.bench.has_value()) << c.what;
        EXPECT_TRUE(analytics.calls.empty()) << c.what;
    }
}

TEST_F(QualityPerformanceServiceTest, EndingBeforeTheFirstSampleRestoresThePreviousChoice) {
    runs.started.Publish(true);
    // Fewer frames than are skipped, so there is no sample to judge. The end then neither logs nor
    // stores a result and turns high quality off again.
    runtime->RunFrames(50);
    runs.ended.Publish();
    EXPECT_FALSE(quality->highQualityGraphics());
    EXPECT_FALSE(prefs.bench.has_value());
    EXPECT_TRUE(analytics.calls.empty());
}

TEST_F(QualityPerformanceServiceTest, QuitBenchmarkLeavesThePlayersChoice) {
    runs.started.Publish(true);
    runtime->RunFrames(120);
    quality->setHighQualityGraphics(false); // the settings popup
    // Quitting drops the 22 samples taken by frame 120, so the run end that follows stores no
    // result and leaves the quality as set.
    service->QuitBenchmark();
    EXPECT_FALSE(service->isRunning());
    runs.ended.Publish();
    EXPECT_FALSE(quality->highQualityGraphics());
    EXPECT_FALSE(prefs.bench.has_value());
}

} // namespace
