// Input pushed through SDL under the offscreen window, recorded, then
// replayed headless: the same snapshots frame by frame.
#include "WindowTestSupport.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SessionRecorder.h"
#include "engine/input/SessionReplay.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/window/SdlInputSource.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <functional>
#include <vector>

using namespace Engine;

namespace {

// Window and logical screen both take this size, so window points map one to one and only y turns
// over: y = 100 from the top becomes 480 - 100 = 380 from the bottom.
constexpr int Width = 270;
constexpr int Height = 480;

// SDL copies the event into its queue, so the local may go at once. Nothing reaches the input
// system until a later frame drains the queue, which lets several calls land in one frame.
void Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

void Button(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// The left button is marked as held, so this stands for a drag. Passing SDL_TOUCH_MOUSEID as which
// marks the event as one SDL made from a touch.
void Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// SDL gives finger positions as fractions of the window, not pixels: 0.5, 0.5 is 135, 240 here,
// and 0.6 across is 162.
void Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

} // namespace

TEST(SdlInputReplayTest, RecordedSdlInputReplaysHeadlessToTheSameSnapshots) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    window->PumpEvents(); // what the window said about itself on opening

    // One entry is one frame, and its position is the index used into live below: 0 to 2 keys, 3
    // to 5 the mouse drag, 6 to 8 the finger, 9 and 10 the click, 11 two keys at once. Inserting
    // an entry shifts the checks after it.
    const std::vector<std::function<void()>> frames = {
        [] { Key(SDLK_w, true); },
        [] {
            Key(SDLK_w, true, true);
            Key(SDLK_w, true, true);
        },
        [] {
            Key(SDLK_w, false);
            // Down and up within one frame: both edges have to show in the same snapshot although
            // the key is no longer held at its end.
            Key(SDLK_a, true);
            Key(SDLK_a, false);
        },
        // A press and a move in one frame.
        [] {
            Button(true, 100, 100);
            Motion(110, 100);
        },
        [] { Motion(150, 100); },
        [] { Button(false, 150, 100); },
        // A finger drag, with the mouse events SDL makes from it.
        [] {
            Finger(SDL_FINGERDOWN, 0.5f, 0.5f);
            // The mouse twin lies on the finger's own point, 0.5 * 270 = 135 and 0.5 * 480 = 240,
            // as SDL would send it.
            Button(true, 135, 240, SDL_TOUCH_MOUSEID);
        },
        [] {
            Finger(SDL_FINGERMOTION, 0.6f, 0.5f);
            Motion(162, 240, SDL_TOUCH_MOUSEID);
        },
        [] {
            Finger(SDL_FINGERUP, 0.6f, 0.5f);
            Button(false, 162, 240, SDL_TOUCH_MOUSEID);
        },
        // A click.
        [] { Button(true, 20, 470); },
        [] { Button(false, 20, 470); },
        [] {
            Key(SDLK_ESCAPE, true);
            Key(SDLK_RETURN, true);
        },
    };

    std::vector<InputSnapshot> live;
    // Declared outside the block because it must outlive the recorder, runtime and input system of
    // the live run.
    SessionRecording recording;
    {
        SessionRecorder recorder(3, Width, Height);
        // The recorder wraps the clock as well as listening to the input, and the fixed step keeps
        // real time out of the run. Locals go in reverse order, so the input system ends before
        // the runtime whose loop it was given.
        Runtime runtime(recorder.Wrap(std::make_unique<ReplayClock>(std::vector<double>{1.0 / 60.0})));
        InputSystem input(runtime.loop(), &window->input());
        window->Attach(runtime.loop());
        recorder.Attach(runtime.loop(), &input);
        for (const auto& push : frames) {
            push();
            runtime.RunFrame();
            live.push_back(input.snapshot());
        }
        // The trip through text makes the replay depend on the written form: whatever the text
        // lost would show as a differing snapshot below.
        recording = SessionRecording::FromText(recorder.recording().ToText());
    }

    // What the SDL source made of it.
    EXPECT_TRUE(live[0].GetKeyDown(KeyCode::UpArrow));
    EXPECT_FALSE(live[1].GetKeyDown(KeyCode::W)) << "repeats are not presses";
    EXPECT_TRUE(live[1].GetKey(KeyCode::W));
    // The w key answers as UpArrow as well as W, and a as LeftArrow, so either name may be asked
    // for.
    EXPECT_TRUE(live[2].GetKeyUp(KeyCode::UpArrow));
    EXPECT_TRUE(live[2].GetKeyDown(KeyCode::LeftArrow) && live[2].GetKeyUp(KeyCode::LeftArrow));
    ASSERT_NE(live[3].Pointer(MousePointerId), nullptr);
    EXPECT_EQ(live[3].events().size(), 2u);
    EXPECT_EQ(live[3].Pointer(MousePointerId)->pressPosition, Vector2(100, 380)) << "origin bottom left";
    // The press point stays where the button went down while position follows the motion to x =
    // 150. The release frame still lists the pointer.
    EXPECT_EQ(live[5].Pointer(MousePointerId)->pressPosition, Vector2(100, 380));
    EXPECT_EQ(live[5].Pointer(MousePointerId)->position, Vector2(150, 380));
    // Two SDL events were pushed in each of these frames. One pointer and one event mean the
    // SDL_TOUCH_MOUSEID twin was dropped; counting it would give two.
    for (int f : {6, 7, 8}) {
        EXPECT_EQ(live[static_cast<std::size_t>(f)].pointers().size(), 1u) << "frame " << f << ": the finger only";
        EXPECT_EQ(live[static_cast<std::size_t>(f)].events().size(), 1u) << "frame " << f;
    }
    // SDL's finger id 7 is not the pointer id: the first finger is found as pointer 0.
    EXPECT_EQ(live[6].Pointer(0)->pressPosition, Vector2(135, 240));
    EXPECT_TRUE(live[10].Pointer(MousePointerId)->releasedThisFrame);
    EXPECT_TRUE(live[11].GetKeyDown(KeyCode::Escape) && live[11].GetKeyDown(KeyCode::Return));

    // Played back without the window.
    SessionReplay replay(recording);
    Runtime runtime(replay.MakeClock());
    // The replay stands where the window's input source stood, and also makes the clock, so
    // nothing here reads SDL.
    InputSystem input(runtime.loop(), &replay);
    replay.Attach(runtime.loop());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        runtime.RunFrame();
        EXPECT_TRUE(input.snapshot() == live[i]) << "frame " << i;
    }
}

TEST(GameWindowTest, AMinimisePausesTheFrameItHappenedInAndACloseQuits) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    window->PumpEvents();
    Runtime runtime;
    window->Attach(runtime.loop());
    std::vector<std::pair<int, bool>> paused;
    auto s = runtime.loop().applicationPaused().Subscribe([&](bool p) { paused.emplace_back(Time::frameCount(), p); });
    auto push = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    runtime.RunFrame();
    push(SDL_WINDOWEVENT_MINIMIZED);
    runtime.RunFrame();
    // Read straight after the frame, so it is the number of the frame that handled the event. The
    // pause must be reported in that frame and the resume in the next: 2 and 3, say. Frames go on
    // counting while paused.
    const int minimisedIn = Time::frameCount();
    EXPECT_TRUE(runtime.loop().isPaused());
    push(SDL_WINDOWEVENT_RESTORED);
    runtime.RunFrame();
    EXPECT_FALSE(runtime.loop().isPaused());
    EXPECT_EQ(paused, (std::vector<std::pair<int, bool>>{{minimisedIn, true}, {minimisedIn + 1, false}}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The second frame runs only if the first still returned true, so the quit may show in either
    // return value.
    EXPECT_FALSE(runtime.RunFrame() && runtime.RunFrame());
    EXPECT_TRUE(runtime.loop().hasQuit());
}

TEST(GameWindowTest, WindowPointsMapToTheLetterboxedLogicalScreen) {
    // SDL picks its video driver when video starts, so the hint has to come before Open.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    WindowOptions options;
    options.logicalWidth = 100;
    options.logicalHeight = 200;
    options.windowWidth = 400; // twice as wide as the picture needs
    options.windowHeight = 400;
    options.hidden = true;
    std::string whyNot;
    auto window = GameWindow::Open(options, whyNot);
    ASSERT_NE(window, nullptr) << whyNot;
    // The scale is the smaller of 400 / 100 and 400 / 200, that is 2. The picture is then 200 by
    // 400, with (400 - 200) / 2 = 100 left on each side.
    const Rect box = window->letterbox();
    EXPECT_EQ(box, (Rect{100, 0, 200, 400}));
    EXPECT_EQ(window->WindowToLogical(100, 400), Vector2(0, 0));
    EXPECT_EQ(window->WindowToLogical(300, 0), Vector2(100, 200));
    // Bar off, scale divided out, y turned over: (200 - 100) / 2 = 50 and (400 - 100) / 2 = 150.
    EXPECT_EQ(window->WindowToLogical(200, 100), Vector2(50, 150));
}
