// The benchmark's frame-time recorder with scripted frame times and probe
// readings (nothing here is timed): the samples, the percentile buckets,
// the long-frame shares, the log counts, the graph formulas, and the rows
// of a recording too short for a sample or without cameras.
#include "debug/FpsTracker.h"

#include "engine/loop/Console.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vellgate::Debug {
namespace {

// Fixture that drives the tracker by hand: each call of DoUpdate is one frame of a chosen length,
// so the results depend on the numbers passed in and not on the machine.
class FpsTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The console is shared by the whole process and its messages are counted by the tracker,
        // so it is reset before and after each test.
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
    }
    void TearDown() override { Engine::Console::Reset(); }

    FpsTracker Tracker(bool cameras) {
        FpsTracker::Parts parts;
        parts.highQualityGraphics = [] { return true; };
        parts.targetFrameRate = [] { return 60; };
        // The callbacks return pointers to members of the fixture, or null to stand for a scene
        // without cameras.
        parts.uiCamera = [this, cameras] { return cameras ? &ui : nullptr; };
        parts.mainCamera = [this, cameras] { return cameras ? &main : nullptr; };
        // With the updater off, time advances only through the test's own calls of DoUpdate.
        parts.useUpdater = false;
        return FpsTracker(parts);
    }
    // Feeds frames of dt until the recording completes; the row it handed over.
    static FpsTracker::Row Record(FpsTracker& tracker, double duration, int sampleRate, std::vector<float> frames) {
        FpsTracker::Row row;
        int calls = 0;
        tracker.StartRecording(duration, sampleRate, [&](const FpsTracker::Row& r) {
            row = r;
            ++calls;
        });
        // When the list runs out its last entry repeats, so a single value means a steady frame
        // rate. The list must not be empty, since size() - 1 would wrap around. The limit on i
        // stops a recording that never completes.
        for (std::size_t i = 0; tracker.isRecording() && i < 100000; ++i)
            tracker.DoUpdate(frames[std::min(i, frames.size() - 1)]);
        // The row must be handed over exactly once for each recording.
        EXPECT_EQ(calls, 1);
        return row;
    }
    // A missing entry reads "<absent>", which keeps it apart from an entry that is present with
    // the value "N/A".
    static std::string Value(const FpsTracker::Row& row, const std::string& description) {
        for (const auto& [d, v] : row)
            if (d == description) return v;
        return "<absent>";
    }

    Engine::Camera ui;
    Engine::Camera main;
};

TEST_F(FpsTrackerTest, ASteadyFrameRateGivesItsSamplesAndTheRowInOrder) {
    auto tracker = Tracker(false);
    // Three samples of 10 frames, then the frame that passes the duration.
    const FpsTracker::Row row = Record(tracker, 0.5, 10, {1.0f / 60.0f});
    std::vector<std::string> descriptions;
    for (const auto& [d, v] : row)
        descriptions.push_back(d);
    const std::vector<std::string> want{"HD",
                                        "Target Frame Rate",
                                        "Duration",
                                        "Sample rate",
                                        "Min FPS",
                                        "Avg FPS",
                                        "Max FPS",
                                        "Raw FPS",
                                        "FPS Graph",
                                        "Percentile Frame Times",
                                        "Variance Graph",
                                        "FrameCount;>17;>23;>34",
                                        "Update Avg (ms)",
                                        "Main Camera Avg (ms)",
                                        "UI Camera Avg (ms)",
                                        "Messages Received"};
    EXPECT_EQ(descriptions, want);
    EXPECT_EQ(Value(row, "HD"), "True");
    EXPECT_EQ(Value(row, "Target Frame Rate"), "60.0");
    EXPECT_EQ(Value(row, "Sample rate"), "10.0");
    EXPECT_EQ(Value(row, "Min FPS"), "60.0");
    EXPECT_EQ(Value(row, "Avg FPS"), "60.0");
    EXPECT_EQ(Value(row, "Max FPS"), "60.0");
    EXPECT_EQ(Value(row, "Raw FPS"), "60.0;60.0;60.0");
    // The axis leaves 5 on either side of the rates: 60 - 5 = 55 and 60 + 5 = 65.
    EXPECT_EQ(Value(row, "FPS Graph"), R"(=sparkline(split(" 60.0;60.0;60.0 "," ; "), { "ymin",55 ; "ymax",65 }))");
    // The graph lists many frame times, so the comparison takes just the tail from the last
    // closing quote. A frame lasts 1000 / 60 = 16.67 ms, and 5 on either side gives 11.67 and
    // 21.67.
    const std::string variance = Value(row, "Variance Graph");
    EXPECT_EQ(variance.substr(variance.rfind(R"( "),)")),
              R"( "), { "ymin",11.6666666666667 ; "ymax",21.6666666666667 }))");
    // No camera: the probes' averages are unknown and their graphs absent.
    EXPECT_EQ(Value(row, "Update Avg (ms)"), "N/A");
    EXPECT_EQ(Value(row, "Main Camera Avg (ms)"), "N/A");
    EXPECT_EQ(Value(row, "UI Camera Avg (ms)"), "N/A");
}

TEST_F(FpsTrackerTest, PercentilesComeInBucketsOfTheHundredthPart) {
    auto tracker = Tracker(false);
    // 250 frames of 10 ms pass 2.495 s: buckets of 3 frames, 84 of them.
    const FpsTracker::Row row = Record(tracker, 2.495, 10, {0.01f});
    const std::string percentiles = Value(row, "Percentile Frame Times");
    // A hundredth of 250 frames is 2.5, rounded up to 3. That makes 83 full buckets and a last one
    // with a single frame, 84 values with 83 separators between them.
    EXPECT_EQ(std::count(percentiles.begin(), percentiles.end(), ';'), 83);
    EXPECT_EQ(percentiles.substr(0, 10), "10.0;10.0;");
    EXPECT_EQ(Value(row, "FrameCount;>17;>23;>34"), "250;0;0;0");
}

TEST_F(FpsTrackerTest, LongFramesCountInTheSharesTheyExceed) {
    // The shares are cumulative: a frame of 30 ms counts as longer than 17 and longer than 23, but
    // not longer than 34. The first number is the total of frames.
    const std::pair<float, const char*> cases[] = {
        {0.016f, "1;0;0;0"}, {0.020f, "1;1;0;0"}, {0.030f, "1;1;1;0"}, {0.040f, "1;1;1;1"}};
    for (const auto& [frame, want] : cases) {
        auto tracker = Tracker(false);
        // The duration of 1 ms is shorter than any of the frames, so the first one completes the
        // recording and the total is 1.
        EXPECT_EQ(Value(Record(tracker, 0.001, 1, {frame}), "FrameCount;>17;>23;>34"), want) << frame;
    }
}

TEST_F(FpsTrackerTest, MessagesAreCountedByKindWhileRecording) {
    auto tracker = Tracker(false);
    FpsTracker::Row row;
    tracker.StartRecording(1.0, 10, [&row](const FpsTracker::Row& r) { row = r; });
    // The messages arrive before the first frame is fed, so counting starts with StartRecording.
    // The three warnings come in one burst among the twelve plain messages.
    for (int i = 0; i < 12; ++i) {
        if (i == 2) {
            for (int w = 0; w < 3; ++w)
                Engine::Console::LogWarning("slow");
        }
        Engine::Console::Log("tick");
    }
    while (tracker.isRecording())
        tracker.DoUpdate(0.1f);
    Engine::Console::LogError("after the end");
    EXPECT_EQ(Value(row, "Messages Received"), "Log:12;War:3");
    // Each kind is shortened to three letters. Kinds without a message are left out, as the row
    // above shows with Log and War alone.
    EXPECT_EQ(FpsTracker::MessagesText(
                  {{Engine::LogType::Error, 1}, {Engine::LogType::Assert, 2}, {Engine::LogType::Exception, 3}}),
              "Err:1;Ass:2;Exc:3");
}

TEST_F(FpsTrackerTest, ProbeReadingsAreTakenAtEachSample) {
    auto tracker = Tracker(true);
    FpsTracker::Row row;
    tracker.StartRecording(0.35, 10, [&row](const FpsTracker::Row& r) { row = r; });
    ASSERT_NE(tracker.updateTime(), nullptr);
    ASSERT_NE(tracker.mainCameraTime(), nullptr);
    ASSERT_NE(tracker.uiCameraTime(), nullptr);
    // Each of the first three lines is in force for ten frames, one sample's length. The zeros
    // follow after frame 30 and would lower the averages if a fourth sample were taken before the
    // end at 0.35 s.
    const double readings[][3] = {{9.0, 3.0, 1.0}, {1.0, 4.0, 2.0}, {1.5, 2.0, 3.0}, {0.0, 0.0, 0.0}};
    for (int frame = 0; tracker.isRecording(); ++frame) {
        const double* now = readings[std::min(frame / 10, 3)];
        // The readings are set before DoUpdate so that a sample taken in this frame sees them.
        tracker.updateTime()->LastData = now[0];
        tracker.mainCameraTime()->LastData = now[1];
        tracker.uiCameraTime()->LastData = now[2];
        tracker.DoUpdate(0.01f);
    }
    // The first update reading is left out.
    EXPECT_EQ(Value(row, "Update Avg (ms)"), "1.25");
    EXPECT_EQ(Value(row, "Update Times"), R"(=sparkline(split(" 1;1.5 "," ; "), { "ymin",0 ; "ymax",2 }))");
    // The cameras keep their first reading: (3 + 4 + 2) / 3 = 3 here, and (1 + 2 + 3) / 3 = 2 for
    // the other one.
    EXPECT_EQ(Value(row, "Main Camera Avg (ms)"), "3");
    EXPECT_EQ(Value(row, "Main Camera Times"), R"(=sparkline(split(" 3;4;2 "," ; "), { "ymin",2 ; "ymax",5 }))");
    EXPECT_EQ(Value(row, "UI Camera Avg (ms)"), "2");
    EXPECT_EQ(Value(row, "UI Camera Times"), R"(=sparkline(split(" 1;2;3 "," ; "), { "ymin",1 ; "ymax",3 }))");
}

TEST_F(FpsTrackerTest, ARecordingShorterThanASampleHasNoFrameRates) {
    auto tracker = Tracker(true);
    // Three frames of 20 ms reach 0.06 s and pass the duration, well short of the ten frames a
    // sample needs. The cameras exist here, so the missing averages come from the missing sample.
    const FpsTracker::Row row = Record(tracker, 0.05, 10, {0.02f});
    for (const char* description : {"Min FPS", "Avg FPS", "Max FPS", "Raw FPS", "Main Camera Avg (ms)"})
        EXPECT_EQ(Value(row, description), "N/A") << description;
    // Without samples the averages stay in the row as "N/A", while the graphs are dropped from it.
    EXPECT_EQ(Value(row, "FPS Graph"), "<absent>");
    EXPECT_EQ(Value(row, "Main Camera Times"), "<absent>");
    // Frames are counted one by one, independently of samples: all three exceed 17 ms and none
    // exceeds 23.
    EXPECT_EQ(Value(row, "FrameCount;>17;>23;>34"), "3;3;0;0");
}

} // namespace
} // namespace Vellgate::Debug
