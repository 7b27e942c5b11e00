// The game in the offscreen window through the real composition root, as a
// person plays it: SDL key, mouse and window events under the GL back end.
// A seeded run is drawn where the run camera puts it, under the HUD; a paused
// run shows its micro mission on the pause popup, read headless alike; a scripted session
// (Enter, a left arrow, a mouse drag, two finger drags, Escape twice, a
// collision, the menu again, closing the window) plays as it should and, recorded, replays
// headless to the same frames.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/StartupHarness.h"
#include "SdlEvents.h"
#include "SourceTree.h"
#include "app/root/Service.h"
#include "app/states/AppRunState.h"
#include "app/states/AutopilotSteering.h"
#include "app/states/CameraMachineBehaviour.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/IMicroMission.h"
#include "economy/IMicroMissions.h"
#include "economy/MicroMissions.h"
#include "economy/records/IUnlockService.h"
#include "engine/animation/Animator.h"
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
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/text/Label.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "interactables/PowerupHandler.h"
#include "interactables/SpeedSuitPowerup.h"
#include "level/art/FlatMeshRenderer.h"
#include "level/art/RoadArtPlacement.h"
#include "level/art/UpdateSpecificVehicleSpawner.h"
#include "rendering/CharacterAnimation.h"
#include "rendering/CharacterModelVFX.h"
#include "rendering/CharacterVFX.h"
#include "rendering/CoinExplosionVFX.h"
#include "rendering/MatcapBlender.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"
#include "run/character/Character.h"
#include "run/input/IInputSimulation.h"
#include "run/level/AdSpace.h"
#include "run/level/Level.h"
#include "ui/core/IUISystem.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/PausePopup.h"
#include "ui/run/PausePopupMicroMission.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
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

using WindowTest::Button;
using WindowTest::Key;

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

// The run camera the camera host's container holds; null without one.
const Engine::Camera* RunCamera() {
    auto* host = Engine::SceneObject::FindObjectOfType<Vellgate::App::States::CameraMachineBehaviour>(true);
    if (!host || !host->cameraContainer()) return nullptr;
    return host->cameraContainer()->sceneObject()->GetComponentInChildren<Engine::Camera>(true);
}

// Where the camera draws a world point (bent as the curved world bends it)
// and the picture's colour there; the back end's rows run from the bottom,
// as screen points do.
Engine::Vector3 ScreenOf(const Engine::Camera& camera, Engine::Vector3 world) {
    return camera.WorldToScreenPoint(Engine::Bend::ApplyGlobal(world));
}
std::size_t PixelIndex(Engine::Vector3 screen) {
    return (static_cast<std::size_t>(std::clamp(static_cast<int>(screen.y), 0, Height - 1)) * Width +
            static_cast<std::size_t>(std::clamp(static_cast<int>(screen.x), 0, Width - 1))) *
           4u;
}
Engine::Color PixelOf(const Engine::RgbaImage& image, const Engine::Camera& camera, Engine::Vector3 world) {
    const std::size_t at = PixelIndex(ScreenOf(camera, world));
    return Engine::Color(image.pixels[at] / 255.0f, image.pixels[at + 1] / 255.0f, image.pixels[at + 2] / 255.0f);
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
        for (std::size_t i = 0; i < size; ++i)
            _hash = (_hash ^ b[i]) * 1099511628211ull;
    }
    std::uint64_t _hash = 14695981039346656037ull;
};

class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = OpenOffscreenWindow(Width, Height, whyNot);
        ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
        ConfigureScreen(Width, Height);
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
                ++stepped;
            }
        }
        bool StepUntilMenu(int limit) {
            for (int i = 0; i < limit && !harness.inMenu(); ++i)
                Step(1);
            return harness.inMenu();
        }
        // From the start to a normal run: the menu, then Enter.
        bool EnterNormalRun() {
            if (!StepUntilMenu(600)) return false;
            // Past the main page's play block after its first focus.
            Step(20);
            Key(SDLK_RETURN, true);
            Step(1);
            Key(SDLK_RETURN, false);
            Step(1);
            for (int i = 0; i < 600 && !InRunStateIs<Vellgate::Run::InRunStateNormal>(harness); ++i)
                Step(1);
            return InRunStateIs<Vellgate::Run::InRunStateNormal>(harness);
        }
        Engine::SessionRecorder recorder;
        StartupHarness harness;
        bool ready = true;
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        FrameDigest digest;
        // Frames stepped since the start: the recording's frames.
        std::size_t stepped = 0;
    };

    std::string whyNot;
    std::unique_ptr<Engine::GameWindow> window;
};

// The runner's presentation as one frame leaves it: its animator's state and
// parameters, where the clips put its bones, and the speed suit.
struct RunnerLook {
    std::string state;
    bool grounded = true;
    float movementSpeed = 0.0f;
    float verticalSpeed = 0.0f;
    float hipsHeight = 0.0f;
    float leftArmAngle = 0.0f;
    bool suitActive = false;
    // The runner's coin explosion: playing, its burst's count and the
    // particles out.
    bool exploding = false;
    int burst = -1;
    int particles = 0;
    // The model's matcap tint: the blend it holds, whether its texture is
    // the speed suit's, and whether the body draws with that blend.
    float matcapBlend = -1.0f;
    bool suitMatcap = false;
    bool bodyTinted = false;
    bool operator==(const RunnerLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RunnerLook& look) {
    return out << look.state << (look.grounded ? " grounded" : " airborne") << " speed " << look.movementSpeed
               << " vertical " << look.verticalSpeed << " hips " << look.hipsHeight << " arm " << look.leftArmAngle
               << (look.suitActive ? " suit" : "") << (look.exploding ? " exploding " : " burst ") << look.burst
               << " particles " << look.particles << " matcap " << look.matcapBlend
               << (look.suitMatcap ? " suit's" : " other") << (look.bodyTinted ? " tinted" : " plain");
}

RunnerLook LookOf(StartupHarness& harness) {
    RunnerLook look;
    auto* level = CurrentLevel(harness);
    auto* presentation =
        level && level->character()
            ? level->character()->transform()->sceneObject()->GetComponent<Vellgate::Rendering::CharacterAnimation>()
            : nullptr;
    Engine::Animator* animator = presentation ? presentation->animator() : nullptr;
    if (!animator) return look;
    look.state = animator->GetCurrentAnimatorStateInfo().name;
    look.grounded = animator->GetBool("isGrounded");
    look.movementSpeed = animator->GetFloat("movementSpeed");
    look.verticalSpeed = animator->GetFloat("verticalSpeed");
    const Engine::Transform* model = animator->transform();
    if (const Engine::Transform* hips = model->Find("Hips")) look.hipsHeight = hips->localPosition().y;
    // Turned about z, between -180 and 180: below -90 it is raised over the head.
    if (const Engine::Transform* arm = model->Find("Hips/ArmLeft"))
        look.leftArmAngle = std::remainder(arm->localEulerAngles().z, 360.0f);
    auto powerups = Vellgate::App::Root::Service::Get<Vellgate::Interactables::PowerupHandler>();
    look.suitActive = powerups && powerups->speedSuitPowerup() &&
                      powerups->speedSuitPowerup()->state() == Vellgate::Interactables::Powerup::State::Active;
    auto* vfx = level->character()->transform()->sceneObject()->GetComponent<Vellgate::Rendering::CharacterVFX>();
    auto* blender = vfx && vfx->modelVFX() ? vfx->modelVFX()->_matcapBlender : nullptr;
    if (blender) {
        look.matcapBlend = blender->blend();
        look.suitMatcap = blender->texture() && blender->texture() == vfx->_speedSuitMatcap;
        const Engine::Transform* body = model->Find("Hips/Body");
        auto* renderer = body ? body->sceneObject()->GetComponent<Engine::MeshRenderer>() : nullptr;
        const Engine::Material* material = renderer ? renderer->sharedMaterial().get() : nullptr;
        look.bodyTinted =
            material && material->IsKeywordEnabled(Vellgate::Rendering::MatcapBlender::MatcapBlendKeyword) &&
            material->GetTexture(Engine::Shader::PropertyToID("_SecondaryMatcap")) == blender->texture() &&
            material->GetFloat(Engine::Shader::PropertyToID("_MatcapBlend")) == look.matcapBlend;
    }
    auto* explosion =
        level->character()->transform()->sceneObject()->GetComponentInChildren<Vellgate::Rendering::CoinExplosionVFX>(
            true);
    if (explosion && explosion->_particleSystem) {
        look.exploding = explosion->isPlaying();
        look.particles = explosion->_particleSystem->particleCount();
        if (!explosion->_particleSystem->bursts.empty()) look.burst = explosion->_particleSystem->bursts.front().count;
    }
    return look;
}

// The run holds 100 coins and the runner's coin explosion goes off.
void BurstCoins(StartupHarness& harness) {
    AppRunState* state = RunState(harness);
    ASSERT_TRUE(state && state->currentRun());
    Vellgate::Economy::CurrencyParameters* coins =
        Vellgate::App::Root::Service::Get<Vellgate::Economy::CurrencyData>()->coinParameters();
    ASSERT_NE(coins, nullptr);
    Vellgate::Run::IRunData* data = state->currentRun()->runData();
    data->AddCurrency(*coins, 100 - data->GetEventVariableForCurrency(*coins).value());
    auto* explosion = CurrentLevel(harness)
                          ->character()
                          ->transform()
                          ->sceneObject()
                          ->GetComponentInChildren<Vellgate::Rendering::CoinExplosionVFX>(true);
    ASSERT_NE(explosion, nullptr);
    explosion->Play(0.0f);
}

void StartSpeedSuit() {
    auto powerups = Vellgate::App::Root::Service::Get<Vellgate::Interactables::PowerupHandler>();
    ASSERT_TRUE(powerups && powerups->speedSuitPowerup());
    powerups->speedSuitPowerup()->Start(Vellgate::Interactables::PowerupOrigin::Pickup);
}

// The run's micro missions unlocked and one started, as a touched pickup
// starts it.
void StartMicroMission(StartupHarness& harness) {
    auto missions = Vellgate::App::Root::Service::Get<Vellgate::Economy::IMicroMissions>();
    auto* controller = dynamic_cast<Vellgate::Economy::MicroMissions*>(missions.get());
    AppRunState* state = RunState(harness);
    ASSERT_TRUE(controller && state && state->currentRun());
    Vellgate::App::Root::Service::Get<Vellgate::Economy::IUnlockService>()->Unlock(*controller);
    missions->Start(*state->currentRun());
    ASSERT_NE(missions->current(), nullptr) << "a mission of the content's set started";
}

// The texts drawn under a view with where each is drawn (its rectangle's
// centre, to a tenth of a pixel), in drawing order.
std::vector<std::string> TextsUnder(const Engine::Component& view) {
    std::vector<std::string> out;
    std::vector<Engine::Label*> labels;
    view.sceneObject()->GetComponentsInChildren(labels);
    for (Engine::Label* label : labels) {
        if (!label->sceneObject()->activeInHierarchy() || label->text().empty()) continue;
        const Engine::Vector3 at = label->sceneObject()->transform()->position();
        out.push_back(label->text() + " @ " + std::to_string(std::lround(at.x * 10)) + "," +
                      std::to_string(std::lround(at.y * 10)));
    }
    return out;
}
std::vector<std::string> PausePopupTexts() {
    return TextsUnder(*Vellgate::App::Root::Service::Get<Vellgate::UI::Run::PausePopup>());
}
std::vector<std::string> HudTexts() {
    return TextsUnder(*Vellgate::App::Root::Service::Get<Vellgate::UI::Run::IngameScreen>());
}

// A session's recording replayed headless on its own clock and input, from
// a returning player's save and the session's seed.
struct HeadlessReplay {
    HeadlessReplay(const Engine::SessionRecording& recording, const char* name)
        : replay((Engine::Random::ResetShared(Seed), recording)), harness(name) {
        ready = harness.PrepareReturningPlayer();
        Engine::Random::ResetShared(Seed);
        harness.Start(replay.MakeClock());
        replay.Attach(harness.runtime->loop());
        input = std::make_unique<Engine::InputSystem>(harness.runtime->loop(), &replay);
    }
    ~HeadlessReplay() { input.reset(); }
    Engine::SessionReplay replay;
    StartupHarness harness;
    std::unique_ptr<Engine::InputSystem> input;
    bool ready = false;
};

// Presses and releases a key over two frames.
void Press(WindowRunTest* /*unused*/, std::function<void(int)> step, SDL_Keycode key) {
    Key(key, true);
    step(1);
    Key(key, false);
    step(1);
}

// A returning player's run with a micro mission running, paused with
// Escape: the pause popup over the blurred run shows the mission's title,
// objective, progress and goal; the frame is drawn against its reference,
// and the recording replayed headless (the mission started at the same
// frame) shows the same texts at the same places.
TEST_F(WindowRunTest, APausedRunShowsItsMicroMissionOverTheBlurredRunAndReadsHeadlessAlike) {
    std::optional<Engine::SessionRecording> recorded;
    std::size_t missionFrame = 0;
    std::size_t pictureFrame = 0;
    std::size_t hudFrame = 0;
    std::vector<std::string> inWindow, hudInWindow;
    {
        Session session(*window, true);
        ASSERT_TRUE(session.ready);
        ASSERT_TRUE(session.EnterNormalRun());
        session.Step(20);
        missionFrame = session.stepped;
        StartMicroMission(session.harness);
        if (HasFatalFailure()) return;
        session.Step(60);
        hudFrame = session.stepped;
        hudInWindow = HudTexts();
        auto step = [&](int n) { session.Step(n); };
        Press(this, step, SDLK_ESCAPE);
        ASSERT_TRUE(InRunStateIs<Vellgate::Run::InRunStatePause>(session.harness)) << "Escape pauses";
        session.Step(60);
        auto pause = Vellgate::App::Root::Service::Get<Vellgate::UI::Run::PausePopup>();
        ASSERT_EQ(Vellgate::App::Root::Service::Get<Vellgate::UI::Core::IUISystem>()->currentPopup(), pause.get());
        ASSERT_TRUE(pause->showed());
        Vellgate::UI::Run::PausePopupInternal::MicroMission* cell = pause->_microMissionPauseUIHandler;
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->sceneObject()->activeInHierarchy()) << "the running mission's cell";
        ASSERT_NE(cell->_objectiveLabel, nullptr);
        EXPECT_EQ(cell->_objectiveLabel->text(),
                  Vellgate::App::Root::Service::Get<Vellgate::Economy::IMicroMissions>()->current()->objective());
        pictureFrame = session.stepped;
        inWindow = PausePopupTexts();
        const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
        const Engine::ScreenshotResult result = Engine::ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/app/window/reference/pause_micro_mission.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
        recorded = session.recorder.recording();
    }
    ASSERT_TRUE(recorded.has_value());
    HeadlessReplay replayed(*recorded, "window-pause-replay");
    ASSERT_TRUE(replayed.ready);
    std::vector<std::string> hudHeadless;
    for (std::size_t i = 0; i < pictureFrame; ++i) {
        if (i == missionFrame) StartMicroMission(replayed.harness);
        if (HasFatalFailure()) return;
        if (i == hudFrame) hudHeadless = HudTexts();
        replayed.harness.Step();
    }
    EXPECT_EQ(hudHeadless, hudInWindow) << "the running HUD's score, coins and multiplier alike headless";
    for (const char* shown : {"Score ", "Coins ", "x1 @"})
        EXPECT_TRUE(std::any_of(hudInWindow.begin(), hudInWindow.end(),
                                [&](const std::string& text) { return text.rfind(shown, 0) == 0; }))
            << shown << " in " << testing::PrintToString(hudInWindow);
    EXPECT_EQ(PausePopupTexts(), inWindow) << "the same texts at the same places headless";
}

TEST_F(WindowRunTest, ASeededRunIsDrawnWhereTheRunCameraPutsIt) {
    Session session(*window);
    ASSERT_TRUE(session.StepUntilMenu(600));
    session.Step(20); // past the main page's play block
    Key(SDLK_RETURN, true);
    session.Step(1);
    Key(SDLK_RETURN, false);
    for (int i = 0; i < 600 && !InRunStateIs<Vellgate::Run::InRunStateNormal>(session.harness); ++i)
        session.Step(1);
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

    const Engine::Camera* camera = RunCamera();
    ASSERT_NE(camera, nullptr) << "the run has a camera";

    const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
    const Engine::ScreenshotResult result = Engine::ScreenshotComparison::Compare(
        image, TestSupport::SourcePath("tests/app/window/reference/seeded_run.png"), TestSupport::TestOutputFolder(), 2,
        0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
    // Drawn where the curved world's bend puts it, on the screen.
    auto pixel = [&](Engine::Vector3 world) {
        const Engine::Vector3 screen = ScreenOf(*camera, world);
        EXPECT_TRUE(screen.x >= 0 && screen.x < Width && screen.y >= 0 && screen.y < Height && screen.z > 0.0f)
            << "off screen";
        return PixelOf(image, *camera, world);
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

// The street of a returning player's normal run wears the release's look:
// a vehicle of the release's vehicle data parked at the kerb and its road
// art (a crossing) across the lanes, drawn where the run camera puts them,
// against a reference picture.
TEST_F(WindowRunTest, TheStreetShowsTheReleasesVehiclesAndRoadArt) {
    Session session(*window, true);
    ASSERT_TRUE(session.ready);
    ASSERT_TRUE(session.EnterNormalRun());
    auto* level = CurrentLevel(session.harness);
    ASSERT_NE(level, nullptr);
    // A parked vehicle between 12 and 30 ahead of the runner.
    auto vehicleAhead = [&]() -> const Engine::Transform* {
        std::vector<Vellgate::Level::Art::UpdateSpecificVehicleSpawner*> spawners;
        Engine::SceneObject::FindObjectsOfType(spawners);
        level = CurrentLevel(session.harness);
        if (!level || !level->character()) return nullptr;
        const float runner = level->character()->transform()->position().z;

        for (const auto* spawner : spawners) {
            const Engine::Transform* at = spawner->transform();
            const float ahead = at->position().z - runner;
            if (at->childCount() > 0 && ahead > 12.0f && ahead < 30.0f) return at->GetChild(0);
        }
        return nullptr;
    };
    // Steered round the obstacles as the autopilot steers, through the
    // input handler, until the first parked vehicle is in view.
    Vellgate::App::States::AutopilotSteering steering;
    auto input = Vellgate::App::Root::Service::Get<Vellgate::Run::Input::IInputSimulation>();
    ASSERT_NE(input, nullptr);
    for (int i = 0; i < 1800 && !vehicleAhead(); ++i) {
        if (auto* runner = dynamic_cast<const Vellgate::Run::Character::Character*>(level->character()))
            Vellgate::App::States::AutopilotSteering::Simulate(steering.Decide(*runner), *input);
        session.Step(1);
    }
    const Engine::Transform* vehicle = vehicleAhead();
    ASSERT_NE(vehicle, nullptr) << "a vehicle parked ahead";
    ASSERT_NE(level, nullptr);
    std::vector<Vellgate::Level::Art::RoadArtPlacement*> placements;
    Engine::SceneObject::FindObjectsOfType(placements);
    const Engine::Transform* crossing = nullptr;
    const float runner = level->character()->transform()->position().z;
    for (const auto* placement : placements) {
        const float ahead = placement->transform()->position().z - runner;
        if (placement->transform()->childCount() > 0 && ahead > 6.0f &&
            (!crossing || ahead < crossing->position().z - runner))
            crossing = placement->transform()->GetChild(0);
    }
    ASSERT_NE(crossing, nullptr) << "a crossing ahead";

    const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
    const Engine::ScreenshotResult result = Engine::ScreenshotComparison::Compare(
        image, TestSupport::SourcePath("tests/app/window/reference/street_vehicle_and_crossing.png"),
        TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
    const Engine::Camera* camera = RunCamera();
    ASSERT_NE(camera, nullptr);
    auto pixel = [&](Engine::Vector3 world) { return PixelOf(image, *camera, world); };
    // The vehicle's body in its own colour (grading and fog soften it).
    const Engine::Transform* body = vehicle->Find("Body");
    ASSERT_NE(body, nullptr);
    const Engine::Color drawn = pixel(body->position());
    const Engine::Color own = body->sceneObject()->GetComponent<Vellgate::Level::Art::FlatMeshRenderer>()->_color;
    EXPECT_NEAR(drawn.r, own.r, 0.3f) << "the vehicle's body";
    EXPECT_NEAR(drawn.g, own.g, 0.3f) << "the vehicle's body";
    EXPECT_NEAR(drawn.b, own.b, 0.3f) << "the vehicle's body";
    // A stripe of the crossing, near white on the grey road.
    const Engine::Color stripe = pixel(crossing->GetChild(1)->position());
    EXPECT_GT(std::min({stripe.r, stripe.g, stripe.b}), 0.7f) << "a stripe of the crossing";
}

// A billboard of a returning player's normal run, with the built-in
// settings (every billboard its placeholder, no ad session), drawn beside
// the track in its placeholder's yellow where the run camera puts it,
// against a reference picture.
TEST_F(WindowRunTest, ABillboardShowsItsPlaceholderBesideTheTrack) {
    Session session(*window, true);
    ASSERT_TRUE(session.ready);
    ASSERT_TRUE(session.EnterNormalRun());
    auto* level = CurrentLevel(session.harness);
    ASSERT_NE(level, nullptr);
    // A billboard on the track between 10 and 18 ahead of the runner.
    auto billboardAhead = [&]() -> const Vellgate::Run::Level::AdSpace* {
        std::vector<Vellgate::Run::Level::AdSpace*> spaces;
        Engine::SceneObject::FindObjectsOfType(spaces);
        level = CurrentLevel(session.harness);
        if (!level || !level->character()) return nullptr;
        const float runner = level->character()->transform()->position().z;
        for (const auto* space : spaces) {
            const float ahead = space->transform()->position().z - runner;
            if (space->transform()->parent() && ahead > 10.0f && ahead < 18.0f) return space;
        }
        return nullptr;
    };
    Vellgate::App::States::AutopilotSteering steering;
    auto input = Vellgate::App::Root::Service::Get<Vellgate::Run::Input::IInputSimulation>();
    ASSERT_NE(input, nullptr);
    for (int i = 0; i < 3600 && !billboardAhead(); ++i) {
        if (auto* runner = dynamic_cast<const Vellgate::Run::Character::Character*>(level->character()))
            Vellgate::App::States::AutopilotSteering::Simulate(steering.Decide(*runner), *input);
        session.Step(1);
    }
    const Vellgate::Run::Level::AdSpace* billboard = billboardAhead();
    ASSERT_NE(billboard, nullptr) << "a billboard ahead";
    EXPECT_FALSE(billboard->inGameAdSessionStarted());
    EXPECT_TRUE(billboard->showPlaceholder());
    ASSERT_NE(billboard->_placeholder, nullptr);
    EXPECT_TRUE(billboard->_placeholder->activeInHierarchy());

    const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
    const Engine::ScreenshotResult result = Engine::ScreenshotComparison::Compare(
        image, TestSupport::SourcePath("tests/app/window/reference/billboard_placeholder_run.png"),
        TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
    const Engine::Camera* camera = RunCamera();
    ASSERT_NE(camera, nullptr);
    // The placeholder's panel in its yellow (grading and fog soften it).
    const Engine::Color drawn = PixelOf(image, *camera, billboard->_placeholder->transform()->position());
    EXPECT_GT(drawn.r, drawn.b + 0.3f) << "the placeholder's yellow";
    EXPECT_GT(drawn.g, drawn.b + 0.15f) << "the placeholder's yellow";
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
        menu, TestSupport::SourcePath("tests/app/window/reference/menu_world_look.png"),
        TestSupport::TestOutputFolder(), 2, 0.005);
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
        ASSERT_TRUE(session.EnterNormalRun()) << "Enter started a run";
        auto* level = CurrentLevel(session.harness);
        int laneChanges = 0;
        std::optional<CollisionType> died;
        Engine::Subscription lanes = level->onLaneChangeStarted().Subscribe([&](auto) { ++laneChanges; });
        Engine::Subscription death = level->character()->onDeath().Subscribe([&](CollisionType type) { died = type; });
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

        for (int i = 0; i < 60 * 30 && !died; ++i)
            step(1);
        ASSERT_TRUE(died.has_value()) << "the runner met an obstacle";
        EXPECT_NE(*died, CollisionType::None);
        lanes.Unsubscribe();
        death.Unsubscribe();
        for (int i = 0; i < 60 * 15 && !session.harness.inMenu(); ++i)
            step(1);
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
    HeadlessReplay replayed(*recorded, "window-replay");
    ASSERT_TRUE(replayed.ready) << "the same save as the session's";
    StartupHarness& harness = replayed.harness;
    FrameDigest digest;
    // The recording holds the frames StepUntilMenu and the script ran.
    for (std::size_t i = 0; i < recorded->frames.size(); ++i) {
        harness.Step();
        digest.Fold(harness);
    }
    EXPECT_EQ(digest.value(), played) << "the window changed the simulation";
}

// The runner at a fixed seed and frame: in the speed suit, 24 frames into
// a jump, its arms raised by the jump's clips, tinted by the suit's pulsing
// matcap, its coin explosion bursting a
// hundred coins a tenth of a second before. Drawn where the run
// camera puts it against a reference picture; the recording replayed
// headless reaches the same animator state, parameters, bone pose and
// matcap blend.
TEST_F(WindowRunTest, TheRunnerMidJumpInTheSpeedSuitIsDrawnPosedAndReplaysHeadlessAlike) {
    std::optional<Engine::SessionRecording> recorded;
    std::size_t suitFrame = 0;
    std::size_t burstFrame = 0;
    std::size_t pictureFrame = 0;
    RunnerLook drawn;
    {
        Session session(*window, true);
        ASSERT_TRUE(session.ready);
        auto step = [&](int frames) { session.Step(frames); };
        ASSERT_TRUE(session.EnterNormalRun());
        step(30);
        suitFrame = session.stepped;
        StartSpeedSuit();
        step(20);
        Press(this, step, SDLK_UP);
        step(16);
        // Late enough that the burst is still around the runner.
        burstFrame = session.stepped;
        BurstCoins(session.harness);
        step(6);
        pictureFrame = session.stepped;
        drawn = LookOf(session.harness);

        const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
        const Engine::ScreenshotResult result = Engine::ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/app/window/reference/runner_mid_jump.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
        // The raised left arm where its bone puts it, beside and above the
        // body, in the suit's orange matcap over its own blue.
        const Engine::Camera* camera = RunCamera();
        ASSERT_NE(camera, nullptr);
        auto* level = CurrentLevel(session.harness);
        const Engine::Transform* arm = level->character()->transform()->FindInHierarchy("ArmLeftMesh");
        ASSERT_NE(arm, nullptr);
        const Engine::Vector3 screen = ScreenOf(*camera, arm->position());
        const std::size_t at = PixelIndex(screen);
        EXPECT_GT(image.pixels[at] - image.pixels[at + 2], 100) << "the arm at " << screen.x << ", " << screen.y;
        EXPECT_LT(screen.x, static_cast<float>(Width) / 2.0f) << "left of the body";
        recorded = session.recorder.recording();
    }
    // In the air in the suit: the jump's lift or fall, the arms raised over
    // the head, the hips where the clips hold them.
    EXPECT_TRUE(drawn.state == "jumpLift" || drawn.state == "fall") << drawn;
    EXPECT_TRUE(drawn.suitActive) << drawn;
    EXPECT_LT(drawn.leftArmAngle, -90.0f) << drawn;
    EXPECT_GE(drawn.movementSpeed, 0.9375f) << drawn;
    // The suit pulses the model's matcap: its texture on the body, well
    // into the blend.
    EXPECT_TRUE(drawn.suitMatcap) << drawn;
    EXPECT_TRUE(drawn.bodyTinted) << drawn;
    EXPECT_GT(drawn.matcapBlend, 0.3f) << drawn;
    // A hundred coins burst twenty particles, still flying.
    EXPECT_TRUE(drawn.exploding) << drawn;
    EXPECT_EQ(drawn.burst, 20) << drawn;
    EXPECT_EQ(drawn.particles, 20) << drawn;

    ASSERT_TRUE(recorded.has_value());
    HeadlessReplay replayed(*recorded, "window-runner-replay");
    ASSERT_TRUE(replayed.ready);
    StartupHarness& harness = replayed.harness;
    for (std::size_t frame = 0; frame < pictureFrame; ++frame) {
        if (frame == suitFrame) StartSpeedSuit();
        if (frame == burstFrame) BurstCoins(harness);
        harness.Step();
    }
    EXPECT_EQ(LookOf(harness), drawn) << "headless, the same frame's presentation";
}

} // namespace
