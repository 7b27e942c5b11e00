// The game in the offscreen window through the real composition root, as a
// person plays it: SDL key, mouse and window events under the GL back end.
// A seeded run is drawn where the run camera puts it, under the HUD; a scripted session
// (Enter, a left arrow, a mouse drag, two finger drags, Escape twice, a
// collision, the menu again, closing the window) plays as it should and, recorded, replays
// headless to the same frames.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/StartupHarness.h"

#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SessionRecorder.h"
#include "engine/input/SessionReplay.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Bend.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/SdlInputSource.h"
#include "engine/window/ScreenshotComparison.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"
#include "run/IRun.h"
#include "run/level/Level.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

using Vellgate::App::States::AppRunState;
using Vellgate::Run::Character::CollisionType;
using Vellgate::Tests::StartupHarness;

constexpr int Width = 270;
constexpr int Height = 480;
constexpr int Seed = 11;

void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

void Button(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// A finger at (x, y), as fractions of the window, with the mouse event SDL
// makes from it (which the window's input drops).
void Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 3;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
    SDL_Event mouse{};
    if (type == SDL_FINGERMOTION) {
        mouse.type = SDL_MOUSEMOTION;
        mouse.motion.which = SDL_TOUCH_MOUSEID;
        mouse.motion.state = SDL_BUTTON_LMASK;
        mouse.motion.x = static_cast<int>(x * Width);
        mouse.motion.y = static_cast<int>(y * Height);
    } else {
        mouse.type = type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        mouse.button.which = SDL_TOUCH_MOUSEID;
        mouse.button.button = SDL_BUTTON_LEFT;
        mouse.button.x = static_cast<int>(x * Width);
        mouse.button.y = static_cast<int>(y * Height);
    }
    SDL_PushEvent(&mouse);
}

AppRunState* RunState(StartupHarness& harness) {
    auto* machine = harness.machine();
    return machine ? dynamic_cast<AppRunState*>(machine->currentState()) : nullptr;
}

Vellgate::Run::Level::Level* CurrentLevel(StartupHarness& harness) {
    AppRunState* state = RunState(harness);
    if (!state || !state->currentRun()) return nullptr;
    return dynamic_cast<Vellgate::Run::Level::Level*>(state->currentRun()->level());
}

template <class S>
bool InRunStateIs(StartupHarness& harness) {
    AppRunState* state = RunState(harness);
    return state && dynamic_cast<S*>(state->currentInRunState());
}

// What a frame of the game shows of its simulation: the application state,
// the in-run state and the runner's position, folded frame by frame.
class FrameDigest {
public:
    void Fold(StartupHarness& harness) {
        auto* machine = harness.machine();
        const std::string state = machine && machine->currentState() ? typeid(*machine->currentState()).name() : "-";
        Bytes(state.data(), state.size());
        if (AppRunState* run = RunState(harness); run && run->currentInRunState()) {
            const std::string inRun = typeid(*run->currentInRunState()).name();
            Bytes(inRun.data(), inRun.size());
        }
        if (auto* level = CurrentLevel(harness); level && level->character() && level->character()->transform()) {
            const Engine::Vector3 p = level->character()->transform()->position();
            const float xyz[3] = {p.x, p.y, p.z};
            Bytes(xyz, sizeof xyz);
        }
    }
    std::uint64_t value() const { return _hash; }

private:
    void Bytes(const void* data, std::size_t size) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) _hash = (_hash ^ b[i]) * 1099511628211ull;
    }
    std::uint64_t _hash = 14695981039346656037ull;
};

class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = OpenOffscreenWindow(Width, Height, whyNot);
        ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
        Engine::Screen::Device device;
        device.width = Width;
        device.height = Height;
        Engine::Screen::Configure(device);
        Engine::Random::ResetShared(Seed);
    }
    void TearDown() override { Engine::Screen::ResetForTests(); }

    // The game as the executable builds it around the window: its frames on
    // a recorded fixed-step clock, its input the window's, drawn by GL.
    struct Session {
        // returningPlayer: the data folder holds a save with the tutorial
        // finished, so Enter starts a normal run.
        explicit Session(Engine::GameWindow& window, bool returningPlayer = false)
            : recorder(Seed, Width, Height), harness("window-run") {
            if (returningPlayer) {
                ready = harness.PrepareReturningPlayer();
                Engine::Random::ResetShared(Seed);
            }
            harness.Start(recorder.Wrap(std::make_unique<Engine::HeadlessClock>()));
            window.Attach(harness.runtime->loop());
            input = std::make_unique<Engine::InputSystem>(harness.runtime->loop(), &window.input());
            pipeline = std::make_unique<Engine::RenderPipeline>(harness.runtime->loop(), &window.backend());
            recorder.Attach(harness.runtime->loop(), input.get());
        }
        ~Session() {
            pipeline.reset();
            input.reset();
        }
        void Step(int frames) {
            for (int i = 0; i < frames; ++i) {
                harness.Step();
                digest.Fold(harness);
            }
        }
        bool StepUntilMenu(int limit) {
            for (int i = 0; i < limit && !harness.inMenu(); ++i) Step(1);
            return harness.inMenu();
        }
        Engine::SessionRecorder recorder;
        StartupHarness harness;
        bool ready = true;
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        FrameDigest digest;
    };

    std::string whyNot;
    std::unique_ptr<Engine::GameWindow> window;
};

// Presses and releases a key over two frames.
void Press(WindowRunTest* /*unused*/, std::function<void(int)> step, SDL_Keycode key) {
    Key(key, true);
    step(1);
    Key(key, false);
    step(1);
}

TEST_F(WindowRunTest, ASeededRunIsDrawnWhereTheRunCameraPutsIt) {
    Session session(*window);
    ASSERT_TRUE(session.StepUntilMenu(600));
    Key(SDLK_RETURN, true);
    session.Step(1);
    Key(SDLK_RETURN, false);
    for (int i = 0; i < 600 && !InRunStateIs<Vellgate::Run::InRunStateNormal>(session.harness); ++i) session.Step(1);
    ASSERT_TRUE(InRunStateIs<Vellgate::Run::InRunStateNormal>(session.harness));
    auto* level = CurrentLevel(session.harness);
    ASSERT_NE(level, nullptr);
    // The nearest obstacle ahead in the runner's lane.
    auto obstacleAhead = [&]() -> const Engine::Collider* {
        std::vector<Engine::Collider*> ahead;
        const Engine::Vector3 runner = level->character()->transform()->position();
        Engine::PhysicsWorld::active()->OverlapBox(runner + Engine::Vector3{0, 0.5f, 45.0f}, {0.3f, 0.4f, 40.0f},
                                                   Engine::Quaternion{1, 0, 0, 0}, ahead);
        const Engine::Collider* nearest = nullptr;
        for (const Engine::Collider* c : ahead)
            if (c->CompareTag("Obstacle") && (!nearest || c->bounds().center.z < nearest->bounds().center.z))
                nearest = c;
        return nearest;
    };
    // The frame the picture is taken at: the first obstacle in the lane is
    // between 15 and 20 ahead (the same frame on every run of this seed).
    for (int i = 0; i < 600; ++i) {
        const Engine::Collider* next = obstacleAhead();
        if (next && next->bounds().center.z - level->character()->transform()->position().z < 20.0f) break;
        session.Step(1);
    }
    const Engine::Collider* obstacle = obstacleAhead();
    ASSERT_NE(obstacle, nullptr) << "an obstacle lies ahead in the runner's lane";

    auto* host = Engine::SceneObject::FindObjectOfType<Vellgate::App::States::CameraMachineBehaviour>(true);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->cameraContainer(), nullptr);
    auto* camera = host->cameraContainer()->sceneObject()->GetComponentInChildren<Engine::Camera>(true);
    ASSERT_NE(camera, nullptr) << "the run has a camera";

    const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
    const Engine::ScreenshotResult result = Engine::ScreenshotComparison::Compare(
        image, "tests/app/window/reference/seeded_run.png", VG_TEST_OUTPUT_DIR, 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
    // The back end's rows run from the bottom, as screen points do.
    // Drawn where the curved world's bend puts it.
    auto pixel = [&](Engine::Vector3 world) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(Engine::Bend::ApplyGlobal(world));
        const int x = static_cast<int>(screen.x);
        const int y = static_cast<int>(screen.y);
        EXPECT_TRUE(x >= 0 && x < Width && y >= 0 && y < Height && screen.z > 0.0f) << "off screen";
        const std::size_t at = (static_cast<std::size_t>(std::clamp(y, 0, Height - 1)) * Width +
                                static_cast<std::size_t>(std::clamp(x, 0, Width - 1))) * 4u;
        return Engine::Color(image.pixels[at] / 255.0f, image.pixels[at + 1] / 255.0f, image.pixels[at + 2] / 255.0f);
    };
    const Engine::Vector3 runner = level->character()->transform()->position();
    // The runner's blue body, the grey ground of its lane and of the lanes
    // beside it, and the first obstacle of its lane ahead.
    const Engine::Color body = pixel(runner + Engine::Vector3{0, 1.0f, 0});
    EXPECT_GT(body.b, body.r + 0.3f) << "runner";
    for (float dx : {-2.0f, 0.0f, 2.0f}) {
        const Engine::Color ground = pixel(Engine::Vector3{runner.x + dx, 0.0f, runner.z + 8.0f});
        EXPECT_NEAR(ground.r, ground.b, 0.15f) << "grey ground of the lane at " << dx;
        EXPECT_LT(ground.r, 0.75f) << "not the sky, at " << dx;
    }
    const Engine::Bounds b = obstacle->bounds();
    // A box's centre always projects inside its silhouette.
    const Engine::Color face = pixel(b.center);
    EXPECT_GT(face.r, face.b + 0.3f) << "the obstacle";
}

// The menu's camera wears the world camera's look: the menu's frame matches
// the frame the world camera draws from the same place at the same moment
// (the skyline behind, the theme's fog and grading, the quality's far clip).
TEST_F(WindowRunTest, TheMenuShowsTheWorldInTheLookTheWorldCameraGivesIt) {
    constexpr int MenuFrames = 120;
    auto menuFrame = [&](bool throughWorldCamera) {
        Engine::Random::ResetShared(Seed);
        Session session(*window);
        EXPECT_TRUE(session.StepUntilMenu(600));
        session.Step(MenuFrames - 1);
        auto* host = Engine::SceneObject::FindObjectOfType<Vellgate::App::States::CameraMachineBehaviour>(true);
        EXPECT_NE(host, nullptr);
        if (host && throughWorldCamera) {
            host->SetMenuCameraActive(false);
            host->SetMainCameraActive(true);
        }
        session.Step(1);
        if (host && !throughWorldCamera) {
            const auto* grading = host->menuCamera()->GetComponent<Engine::ColorGrading>();
            EXPECT_TRUE(grading && grading->grades()) << "the picture is graded";
        }
        return Engine::RgbaImage{Width, Height, window->backend().ReadPixels()};
    };
    const Engine::RgbaImage menu = menuFrame(false);
    const Engine::ScreenshotResult result = Engine::ScreenshotComparison::Compare(
        menu, "tests/app/window/reference/menu_world_look.png", VG_TEST_OUTPUT_DIR, 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";

    const Engine::RgbaImage world = menuFrame(true);
    const long long different = Engine::ScreenshotComparison::CountDifferent(menu, world, 2);
    EXPECT_LE(different, static_cast<long long>(Width) * Height / 200) << "the world camera draws another look";
}

TEST_F(WindowRunTest, AScriptedSessionPlaysAndReplaysHeadlessToTheSameFrames) {
    std::optional<Engine::SessionRecording> recorded;
    std::uint64_t played = 0;
    std::filesystem::path dataFolder;
    {
        // A player past the tutorial, whose run ends on the first obstacle.
        Session session(*window, true);
        ASSERT_TRUE(session.ready);
        auto step = [&](int frames) { session.Step(frames); };
        ASSERT_TRUE(session.StepUntilMenu(600));
        session.Step(10);
        Press(this, step, SDLK_RETURN);
        for (int i = 0; i < 600 && !InRunStateIs<Vellgate::Run::InRunStateNormal>(session.harness); ++i) step(1);
        ASSERT_TRUE(InRunStateIs<Vellgate::Run::InRunStateNormal>(session.harness)) << "Enter started a run";
        auto* level = CurrentLevel(session.harness);
        int laneChanges = 0;
        std::optional<CollisionType> died;
        Engine::Subscription lanes = level->onLaneChangeStarted().Subscribe([&](auto) { ++laneChanges; });
        Engine::Subscription death =
            level->character()->onDeath().Subscribe([&](CollisionType type) { died = type; });
        const float x0 = level->character()->transform()->position().x;

        Press(this, step, SDLK_LEFT);
        step(40);
        EXPECT_EQ(laneChanges, 1) << "a left arrow";
        EXPECT_LT(level->character()->transform()->position().x, x0 - 1.5f);

        // A drag to the right with the mouse, 120 window pixels over 6 frames.
        Button(true, 80, 300);
        step(1);
        for (int i = 1; i <= 6; ++i) {
            Motion(80 + 20 * i, 300);
            step(1);
        }
        Button(false, 200, 300);
        step(40);
        EXPECT_EQ(laneChanges, 2) << "a mouse drag";
        EXPECT_NEAR(level->character()->transform()->position().x, x0, 0.1f);

        // A finger drawn to the left and one back to the right, each over
        // 6 frames: a lane change each, once (not again as SDL's mouse).
        for (const auto& [from, to] : {std::pair{0.7f, 0.25f}, std::pair{0.25f, 0.7f}}) {
            Finger(SDL_FINGERDOWN, from, 0.6f);
            step(1);
            for (int i = 1; i <= 6; ++i) {
                Finger(SDL_FINGERMOTION, from + (to - from) * static_cast<float>(i) / 6.0f, 0.6f);
                step(1);
            }
            Finger(SDL_FINGERUP, to, 0.6f);
            step(40);
            if (to < from) {
                EXPECT_LT(level->character()->transform()->position().x, x0 - 1.5f) << "a finger to the left";
            }
        }
        EXPECT_EQ(laneChanges, 4) << "two finger drags";
        EXPECT_NEAR(level->character()->transform()->position().x, x0, 0.1f);

        Press(this, step, SDLK_ESCAPE);
        EXPECT_TRUE(InRunStateIs<Vellgate::Run::InRunStatePause>(session.harness)) << "Escape pauses";
        step(30);
        Press(this, step, SDLK_ESCAPE);
        EXPECT_TRUE(InRunStateIs<Vellgate::Run::InRunStateNormal>(session.harness)) << "Escape resumes";

        for (int i = 0; i < 60 * 30 && !died; ++i) step(1);
        ASSERT_TRUE(died.has_value()) << "the runner met an obstacle";
        EXPECT_NE(*died, CollisionType::None);
        lanes.Unsubscribe();
        death.Unsubscribe();
        for (int i = 0; i < 60 * 15 && !session.harness.inMenu(); ++i) step(1);
        EXPECT_TRUE(session.harness.inMenu()) << "the run ended and the menu is back";

        // Closing the window quits the way a quit does: the game saves.
        dataFolder = session.harness.dataFolder;
        std::filesystem::remove(dataFolder / "offlineUser" / "userData");
        SDL_Event close{};
        close.type = SDL_QUIT;
        SDL_PushEvent(&close);
        step(1);
        EXPECT_TRUE(session.harness.runtime->loop().hasQuit());
        EXPECT_TRUE(std::filesystem::exists(dataFolder / "offlineUser" / "userData")) << "saved on the way out";
        played = session.digest.value();
        recorded = session.recorder.recording();
    }

    // The recording, replayed headless on its own clock and input.
    ASSERT_TRUE(recorded.has_value());
    Engine::Random::ResetShared(Seed);
    Engine::SessionReplay replay(*recorded);
    StartupHarness harness("window-replay");
    ASSERT_TRUE(harness.PrepareReturningPlayer()) << "the same save as the session's";
    Engine::Random::ResetShared(Seed);
    harness.Start(replay.MakeClock());
    replay.Attach(harness.runtime->loop());
    Engine::InputSystem input(harness.runtime->loop(), &replay);
    FrameDigest digest;
    // The recording holds the frames StepUntilMenu and the script ran.
    for (std::size_t i = 0; i < recorded->frames.size(); ++i) {
        harness.Step();
        digest.Fold(harness);
    }
    EXPECT_EQ(digest.value(), played) << "the window changed the simulation";
}

} // namespace
