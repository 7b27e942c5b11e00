// The per-frame input snapshot, the scripted source and recordings.
#include "engine/input/Input.h"

#include "TestTempFolder.h"
#include "engine/base/Errors.h"
#include "engine/input/InputSnapshot.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SessionRecorder.h"
#include "engine/input/SessionRecording.h"
#include "engine/input/SessionReplay.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ReplayClock.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;

namespace {

KeyEvent Down(KeyCode k) { return {k, true, false}; }
KeyEvent Up(KeyCode k) { return {k, false, false}; }
KeyEvent Repeat(KeyCode k) { return {k, true, true}; }

// "d" down this frame, "h" held, "u" up this frame, in that order.
std::string KeyState(const InputSnapshot& s, KeyCode k) {
    std::string out;
    if (s.GetKeyDown(k)) out += "d";
    if (s.GetKey(k)) out += "h";
    if (s.GetKeyUp(k)) out += "u";
    return out;
}

} // namespace

TEST(InputSnapshotTest, KeysWithRepeatsAndArrowAliases) {
    struct Step {
        std::vector<KeyEvent> keys;
        std::string w, up, escape;
    };
    const Step steps[] = {
        {{Down(KeyCode::W)}, "dh", "dh", ""},
        {{Repeat(KeyCode::W), Repeat(KeyCode::W)}, "h", "h", ""},
        {{Down(KeyCode::UpArrow), Down(KeyCode::W)}, "h", "h", ""}, // already held: nothing new
        {{Up(KeyCode::W)}, "u", "h", ""},                           // the arrow key still holds it
        {{Up(KeyCode::UpArrow), Down(KeyCode::Escape), Up(KeyCode::Escape)}, "", "u", "du"},
        {{}, "", "", ""},
    };
    InputSnapshot s;
    int frame = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("frame " + std::to_string(frame++));
        InputFrame f;
        f.keys = step.keys;
        s.Advance(f);
        EXPECT_EQ(KeyState(s, KeyCode::W), step.w);
        EXPECT_EQ(KeyState(s, KeyCode::UpArrow), step.up);
        EXPECT_EQ(KeyState(s, KeyCode::Escape), step.escape);
    }
    InputFrame arrowOnly;
    arrowOnly.keys = {Down(KeyCode::LeftArrow)};
    s.Advance(arrowOnly);
    EXPECT_TRUE(s.GetKeyDown(KeyCode::LeftArrow));
    EXPECT_FALSE(s.GetKey(KeyCode::A)) << "the alias runs from the letter to the arrow only";
}

TEST(InputSnapshotTest, PointersKeepTheirPressPositionAndTheFramesEventsInOrder) {
    InputSnapshot s;
    InputFrame f;
    f.pointers = {{MousePointerId, PointerPhase::Down, {10, 20}},
                  {MousePointerId, PointerPhase::Move, {15, 20}},
                  {3, PointerPhase::Move, {1, 1}}}; // a finger never pressed: ignored
    s.Advance(f);
    ASSERT_EQ(s.pointers().size(), 1u);
    EXPECT_EQ(s.events().size(), 2u) << "a press and a move in one frame are two events";
    const PointerState* mouse = s.Pointer(MousePointerId);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->pressedThisFrame);
    EXPECT_EQ(mouse->pressPosition, Vector2(10, 20));
    EXPECT_EQ(mouse->position, Vector2(15, 20));

    f.pointers = {{0, PointerPhase::Down, {50, 60}}, {MousePointerId, PointerPhase::Up, {30, 20}}};
    s.Advance(f);
    EXPECT_TRUE(s.Pointer(MousePointerId)->releasedThisFrame);
    EXPECT_EQ(s.Pointer(MousePointerId)->pressPosition, Vector2(10, 20));
    EXPECT_TRUE(s.Pointer(0)->down);

    f.pointers.clear();
    s.Advance(f);
    EXPECT_EQ(s.Pointer(MousePointerId), nullptr) << "a released pointer is gone the frame after";
    EXPECT_FALSE(s.Pointer(0)->pressedThisFrame);
    EXPECT_TRUE(s.events().empty());
}

TEST(ScriptedInputSourceTest, DragsAreMeasuredInInches) {
    ScriptedInputSource script(100.0f);
    script.Drag(5, {100, 100}, {0.5f, 0.0f}, 2);
    script.Tap(5, {7, 8}, 1);
    script.Key(6, KeyCode::Space, 2);
    InputFrame f;
    script.Poll(5, f);
    EXPECT_EQ(f.pointers, (std::vector<PointerEvent>{{MousePointerId, PointerPhase::Down, {100, 100}},
                                                     {1, PointerPhase::Down, {7, 8}}}));
    f.Clear();
    script.Poll(7, f);
    EXPECT_EQ(f.pointers, (std::vector<PointerEvent>{{MousePointerId, PointerPhase::Move, {150, 100}}}));
    f.Clear();
    script.Poll(8, f);
    EXPECT_EQ(f.pointers, (std::vector<PointerEvent>{{MousePointerId, PointerPhase::Up, {150, 100}}}));
    EXPECT_EQ(f.keys, (std::vector<KeyEvent>{Up(KeyCode::Space)}));
    EXPECT_THROW(ScriptedInputSource(0.0f), ArgumentOutOfRangeError);
    EXPECT_THROW(script.Drag(1, {}, {}, 0), ArgumentOutOfRangeError);
}

TEST(SessionRecordingTest, TextRoundTripsExactly) {
    SessionRecording r;
    r.seed = -42;
    r.screenWidth = 270;
    r.screenHeight = 480;
    RecordedFrame a;
    a.delta = 1.0 / 60.0;
    a.notices = {{true, true}, {false, false}};
    a.input.keys = {Down(KeyCode::A), Repeat(KeyCode::A), Up(KeyCode::Return)};
    a.input.pointers = {{MousePointerId, PointerPhase::Down, {0.1f, 479.9f}}, {2, PointerPhase::Up, {3, 4}}};
    RecordedFrame b;
    b.delta = 0.033333333333333333;
    r.frames = {a, b};
    EXPECT_EQ(SessionRecording::FromText(r.ToText()), r) << r.ToText();

    const TestSupport::TestTempFolder folder("vg-session");
    const auto path = folder.path() / "recording.txt";
    r.Save(path);
    EXPECT_EQ(SessionRecording::Load(path), r);
    std::filesystem::remove(path);
    EXPECT_THROW(SessionRecording::Load(path), IOError);
}

TEST(SessionRecordingTest, MalformedRecordingsAreRejectedWithTheLine) {
    const std::string head = "vellgate-recording 1\nseed 1\nscreen 270 480\n";
    const std::pair<std::string, std::string> cases[] = {
        {"not a recording\n", "line 1"},
        {"vellgate-recording 1\nseed x\n", "line 2"},
        {"vellgate-recording 1\nseed 1\nscreen 0 480\n", "line 3"},
        {head + "f -1\n", "line 4: delta out of range"},
        {head + "f 0.1 k 999:d\n", "line 4: key out of range"},
        {head + "f 0.1 p 1:q:0:0\n", "line 4: bad pointer event"},
        {head + "f 0.1\nf 0.1 p 1:d:nan:0\n", "line 5"},
        {head + "f 0.1 X1\n", "line 4: bad notice"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            SessionRecording::FromText(text);
            ADD_FAILURE() << "accepted";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(SessionReplayTest, ARecordedRunReplaysTheSameSnapshotsNoticesAndDeltas) {
    std::vector<InputSnapshot> recorded, replayed;
    std::vector<double> realtimes;
    SessionRecording recording;
    {
        SessionRecorder recorder(7, 270, 480);
        Runtime runtime(recorder.Wrap(std::make_unique<ReplayClock>(std::vector<double>{0.01, 0.02, 0.015})));
        ScriptedInputSource script(160.0f);
        script.Drag(2, {10, 10}, {1, 0}, 3);
        script.Key(3, KeyCode::D, 2);
        InputSystem input(runtime.loop(), &script);
        recorder.Attach(runtime.loop(), &input);
        auto pause = runtime.loop().applicationPaused().Subscribe([](bool) {});
        for (int i = 0; i < 8; ++i) {
            if (i == 4) runtime.loop().PostPause(true);
            if (i == 5) runtime.loop().PostPause(false);
            runtime.RunFrame();
            recorded.push_back(input.snapshot());
            realtimes.push_back(runtime.loop().clock().RealtimeSinceStartup());
        }
        recording = SessionRecording::FromText(recorder.recording().ToText());
    }
    ASSERT_EQ(recording.frames.size(), 8u);
    EXPECT_EQ(recording.frames[4].notices, (std::vector<RecordedNotice>{{true, true}}));

    SessionReplay replay(recording);
    Runtime runtime(replay.MakeClock());
    InputSystem input(runtime.loop(), &replay);
    replay.Attach(runtime.loop());
    std::vector<bool> pauses;
    auto pause = runtime.loop().applicationPaused().Subscribe([&](bool p) { pauses.push_back(p); });
    for (int i = 0; i < 8; ++i) {
        runtime.RunFrame();
        replayed.push_back(input.snapshot());
        EXPECT_EQ(runtime.loop().clock().RealtimeSinceStartup(), realtimes[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    ASSERT_EQ(replayed.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i)
        EXPECT_TRUE(replayed[i] == recorded[i]) << "frame " << i;
    EXPECT_TRUE(replay.finished());
}

TEST(InputTest, StaticAccessorsReadTheActiveSystem) {
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "no system: nothing pressed";
    ScriptedInputSource script(100.0f);
    script.Key(1, KeyCode::Escape);
    InputSystem system(&script);
    system.Update(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    system.Update(2);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}
