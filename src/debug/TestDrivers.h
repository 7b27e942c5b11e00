#pragma once
// Test-scene drivers of the development build (absent from a release build):
//
// - MovementTrigger: when a collider that is not itself a trigger enters,
//   logs the contact, simulates the start of a swipe in its direction and
//   deactivates its object for 1 s of game time, so a second entry within
//   that second does nothing.
// - RandomInputTester: waits a random time within its interval (seeded by
//   the shared random), then swipes a random one of the four directions
//   through the scene's input handler, again and again.
// - PathChangeStressTester: walks a probe 1 to the left of the first path,
//   0.137 a frame until its end (that frame included), and logs for every
//   path whether its closest point within 10 is directly beside the probe
//   (|cos| to the first path's forward below 0.1), or an error when there
//   is none.
// - GameTimeUpdater: a stand-alone game clock: at its first activation sets
//   the game time's base scale to 1, then advances it every frame.
// - InGameAdTest: a click on its object spawns one ad billboard from the
//   template's pool under the anchor, the next click returns it.
// - MainMenuTestPageTestButtons: a main-screen page whose button shows the
//   input drill screen (the screen registry's "inputTest").
// - BenchmarkHelper: while a frame-rate benchmark run is on, its box
//   collider is solid on the "PathColliders" layer; otherwise (and when
//   disabled) a trigger on "CharacterTriggers".
// - RenderTestButton: prepares the rendering stress test's button (a red
//   label of size 40, "Instantiate <n> Spheres", across the top sixth of
//   the screen); nothing draws it yet.
#ifdef VG_DEVELOPMENT_BUILD

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"
#include "run/input/SwipeDirection.h"
#include "ui/menu/Page.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
class BoxCollider;
class Transform;
} // namespace Engine

namespace Vellgate::Run::Input {
class IInputSimulation;
}
namespace Vellgate::Run::Level {
class AdSpace;
class IGameTime;
} // namespace Vellgate::Run::Level
namespace Vellgate::Level::Paths {
class LevelPath;
}

namespace Vellgate::Debug {

class MovementTrigger final : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    Run::Input::SwipeDirection _movementDirection = Run::Input::SwipeDirection::None;

    // The input simulation every trigger swipes through (the composition root's).
    static void InitializeType(std::function<Run::Input::IInputSimulation*()> inputSimulation);

    void OnTriggerEnter(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<MovementTrigger>& t);
};

class RandomInputTester final : public Engine::Behaviour {
public:
    // Null: the scene's input handler, looked up each frame until found.
    Run::Input::IInputSimulation* _inputHandler = nullptr;
    Engine::Vector2 _inputIntervalMinMax{1.0f, 3.0f};
    float _timeSinceInput = 0.0f;
    float _currentInputWait = 0.0f;

    void Awake() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<RandomInputTester>& t);

private:
    float NextWait() const;
};

class PathChangeStressTester final : public Engine::Behaviour {
public:
    static constexpr float StepDistance = 0.137f;
    static constexpr float SearchDistance = 10.0f;
    static constexpr float MaxPathChangeDotProduct = 0.1f;

    std::vector<Level::Paths::LevelPath*> _paths;
    Engine::Transform* _testCube1 = nullptr;
    Engine::Transform* _testCube2 = nullptr;
    float _currentT = 0.0f;
    Engine::Vector3 _currentPosition{};
    bool _endReached = false;

    void Start() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<PathChangeStressTester>& t);

private:
    bool IsDirectlyBeside(Engine::Vector3 probe, Engine::Vector3 closest, Engine::Vector3 forward) const;
};

class GameTimeUpdater final : public Engine::Behaviour {
public:
    // The game time every updater drives (the composition root's).
    static void InitializeType(std::function<Run::Level::IGameTime*()> gameTime);

    Run::Level::IGameTime* _gameTime = nullptr;

    void Start() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<GameTimeUpdater>& t);
};

class InGameAdTest final : public Engine::Behaviour {
public:
    // "template": the billboard to pool.
    Run::Level::AdSpace* adTemplate = nullptr;
    Engine::Transform* anchor = nullptr;
    Run::Level::AdSpace* _instance = nullptr;

    // A click on the object's collider.
    void OnMouseDown();

    static void Reflect(Engine::TypeBuilder<InGameAdTest>& t);
};

class MainMenuTestPageTestButtons final : public UI::Menu::Page {
public:
    // Bound to the page's button.
    void InputTestButtonClicked();

    static void Reflect(Engine::TypeBuilder<MainMenuTestPageTestButtons>& t);
};

class BenchmarkHelper final : public Engine::Behaviour {
public:
    static constexpr const char* BenchmarkLayer = "PathColliders";
    static constexpr const char* NormalLayer = "CharacterTriggers";

    // Whether a benchmark run is on (the composition root's frame-rate
    // benchmark); asked at each enabling.
    static void InitializeType(std::function<bool()> isInBenchmarkRun);

    Engine::BoxCollider* _collider = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<BenchmarkHelper>& t);

private:
    void SetupForBenchmarkRun();
    void SetupForNormalRun();
    void Setup(bool solid, const char* layer);
    bool _colliderTaken = false;
};

class RenderTestButton final : public Engine::Behaviour {
public:
    struct LabelStyle {
        int fontSize = 0;
        Engine::Color textColor;
    };

    int NumberOfSpheresToInstantiate = 500;
    int SpheresInRow = 5;
    int _rowCount = 0;
    int _columnCount = 0;
    int _layerCount = 0;
    int _totalNumberOfSpheres = 0;
    std::string _buttonContent;
    LabelStyle _labelStyle;
    Engine::Rect _buttonRect;

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<RenderTestButton>& t);
};

} // namespace Vellgate::Debug

#endif
