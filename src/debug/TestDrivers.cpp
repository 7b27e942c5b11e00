/*
 * Drives test scenes from components: they simulate swipes, walk paths, tick a game clock, spawn a
 * billboard and switch the role of a collider. Some of them reach the running game through
 * provider functions held in statics below; the matching InitializeType fills such a static and
 * has to run before the component needs the service. A provider is a function rather than a
 * pointer, so the service is looked up at the time of use, and a provider that was not set is
 * treated like a missing service. The unit compiles to nothing unless VG_DEVELOPMENT_BUILD is
 * defined.
 */
#ifdef VG_DEVELOPMENT_BUILD

#include "debug/TestDrivers.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/pools/Pool.h"
#include "core/pools/PoolFactory.h"
#include "core/values/EventVariableFloat.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/paths/LevelPath.h"
#include "run/input/IInputSimulation.h"
#include "run/input/InputHandler.h"
#include "run/level/AdSpace.h"
#include "run/level/IGameTime.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/ScreenResources.h"

#include <fmt/format.h>

namespace Vellgate::Debug {

namespace {

const std::shared_ptr<Core::Logging::Log> TriggerLog = Core::Logging::Log::Create("MovementTrigger");
const std::shared_ptr<Core::Logging::Log> StressLog = Core::Logging::Log::Create("PathChangeStressTester");
// The static sits inside the function, so it is constructed at the first call and does not depend
// on the initialization order of other files. The returned reference lets InitializeType assign
// the provider and the trigger read it.
std::function<Run::Input::IInputSimulation*()>& InputSimulation() {
    static std::function<Run::Input::IInputSimulation*()> provider;
    return provider;
}
std::function<Run::Level::IGameTime*()>& GameTime() {
    static std::function<Run::Level::IGameTime*()> provider;
    return provider;
}
std::function<bool()>& InBenchmarkRun() {
    static std::function<bool()> provider;
    return provider;
}

std::string Text(const Engine::Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// Takes a handle instead of a raw pointer because the object may be destroyed during the
// one-second wait; the handle is then expected to give null and nothing is reactivated.
Engine::Routine Reactivate(Engine::Handle<Engine::SceneObject> object) {
    co_yield Engine::WaitForSeconds(1.0f);
    if (Engine::SceneObject* alive = object.get()) alive->SetActive(true);
}

} // namespace

void MovementTrigger::InitializeType(std::function<Run::Input::IInputSimulation*()> inputSimulation) {
    InputSimulation() = std::move(inputSimulation);
}

void MovementTrigger::OnTriggerEnter(Engine::Collider& other) {
    // Contacts may still be reported to a disabled component, hence the check of its own state
    // besides the filter on the other collider.
    if (!isActiveAndEnabled() || other.isTrigger()) return;
    const Engine::Vector3 theirs = other.transform()->position();
    const Engine::Vector3 own = transform()->position();
    // The z difference is own minus theirs: a trigger at z 12 entered by an object at z 11.5 logs
    // 0.5, so a positive value means the trigger lies further along z.
    TriggerLog->Info(fmt::format("Movement Trigger collided with {} who's at {} (z: {}) (own position: {} (z: {})) "
                                 "z-diff: {}",
                                 other.sceneObject()->name(), Text(theirs), theirs.z, Text(own), own.z,
                                 own.z - theirs.z));
    // The first pair of parentheses fetches the stored function, the second calls it; calling an
    // empty std::function would throw. Without a simulation no swipe starts, but the contact is
    // still logged and the object still pauses.
    if (Run::Input::IInputSimulation* input = InputSimulation() ? InputSimulation()() : nullptr)
        input->TriggerSwipeStart(_movementDirection);
    Engine::SceneObject* self = sceneObject();
    self->SetActive(false);
    Core::App::RoutineUtil::StartRoutine(Reactivate(Engine::Handle<Engine::SceneObject>(self)));
}

void MovementTrigger::Reflect(Engine::TypeBuilder<MovementTrigger>& t) {
    t.Name("MovementTrigger").Field("_movementDirection", &MovementTrigger::_movementDirection);
}

// Drawn anew after each swipe; the default interval gives a wait between 1 and 3 seconds.
float RandomInputTester::NextWait() const {
    return Engine::Random::shared().Range(_inputIntervalMinMax.x, _inputIntervalMinMax.y);
}

void RandomInputTester::Awake() { _currentInputWait = NextWait(); }

void RandomInputTester::Update() {
    // Frames spent searching for the handler return before the timer is advanced, so the first
    // wait starts once the handler is known.
    if (!_inputHandler) {
        _inputHandler = Engine::SceneObject::FindObjectOfType<Run::Input::InputHandler>();
        return;
    }
    _timeSinceInput += Engine::Time::deltaTime();
    if (_timeSinceInput <= _currentInputWait) return;
    // The timer restarts from zero and drops the overshoot: with a wait of 1.0 and frames of 0.4
    // the swipe comes at 1.2, and the next wait counts from 0, not from 0.2.
    _timeSinceInput = 0.0f;
    _currentInputWait = NextWait();
    // The integer drawn is cast directly, so this line depends on the numeric values of
    // SwipeDirection.
    _inputHandler->TriggerSwipeStart(static_cast<Run::Input::SwipeDirection>(Engine::Random::shared().Range(0, 4)));
}

void RandomInputTester::Reflect(Engine::TypeBuilder<RandomInputTester>& t) {
    t.Name("RandomInputTester")
        .Field("_inputIntervalMinMax", &RandomInputTester::_inputIntervalMinMax)
        .Field("_timeSinceInput", &RandomInputTester::_timeSinceInput)
        .Field("_currentInputWait", &RandomInputTester::_currentInputWait);
}

// Puts the walk back to the beginning of the first path. An empty list or a null first entry
// leaves the position alone, and Update makes the same check before using that path.
void PathChangeStressTester::Start() {
    _currentT = 0.0f;
    _endReached = false;
    if (!_paths.empty() && _paths.front()) _currentPosition = _paths.front()->GetPos(0.0f);
}

// With unit vectors the dot product is the cosine of the angle between the line to the closest
// point and the path's forward, so 0 means exactly sideways. Direction (1, 0, 0) against a forward
// with x 0.05 gives 0.05 and passes; x 0.2 gives 0.2 and fails. The absolute value treats a point
// ahead and one behind alike.
bool PathChangeStressTester::IsDirectlyBeside(Engine::Vector3 probe, Engine::Vector3 closest,
                                              Engine::Vector3 forward) const {
    const Engine::Vector3 direction = Engine::Normalized(closest - probe);
    const float dot = std::abs(Engine::Dot(direction, forward));
    StressLog->Info(fmt::format("Abs dot product: {} position: {} target: {} direction: {} forward: {} dotProduct: {} "
                                "maxPathChangeDotProduct: {}",
                                dot, Text(probe), Text(closest), Text(direction), Text(forward), dot,
                                MaxPathChangeDotProduct));
    return dot < MaxPathChangeDotProduct;
}

void PathChangeStressTester::Update() {
    // Tested before the step, so the frame in which MoveAlong reports the end still checks its
    // position, and the following frames do nothing.
    if (_endReached || _paths.empty() || !_paths.front()) return;
    Level::Paths::LevelPath& first = *_paths.front();
    first.MoveAlong(_currentPosition, _currentT, StepDistance, _endReached);
    // The offset runs along world x and does not turn with the path.
    const Engine::Vector3 probe = _currentPosition + Engine::Vector3(-1.0f, 0.0f, 0.0f);
    // The first path is searched too, and null entries are skipped. A path without a close enough
    // point logs its error and the loop goes on with the next.
    for (Level::Paths::LevelPath* path : _paths) {
        if (!path) continue;
        Engine::Vector3 closest;
        float closestT = 0.0f;
        if (!path->TryGetClosestPoint(probe, SearchDistance, closest, closestT)) {
            StressLog->Error(
                fmt::format("Couldn't find closest point on {} from {}", path->sceneObject()->name(), Text(probe)));
            continue;
        }
        // The cubes are moved for each path that yields a point, so after the loop they show the
        // last such path.
        if (_testCube1) _testCube1->setPosition(closest);
        if (_testCube2) _testCube2->setPosition(probe);
        // The forward comes from the first path at the walked position, not from the path being
        // searched, so the others are measured against the direction of the walk.
        const Engine::Vector3 forward = first.GetForward(_currentT);
        if (!IsDirectlyBeside(probe, closest, forward))
            StressLog->Error(fmt::format("Position {} is not directly right of {}!", Text(closest), Text(probe)));
    }
}

void PathChangeStressTester::Reflect(Engine::TypeBuilder<PathChangeStressTester>& t) {
    t.Name("PathChangeStressTester")
        .Field("_paths", &PathChangeStressTester::_paths)
        .Field("_testCube1", &PathChangeStressTester::_testCube1)
        .Field("_testCube2", &PathChangeStressTester::_testCube2);
}

void GameTimeUpdater::InitializeType(std::function<Run::Level::IGameTime*()> gameTime) {
    GameTime() = std::move(gameTime);
}

// A game time already set on the component takes precedence over the provider. The lookup is not
// repeated in Update, so a clock that is missing here leaves the component idle.
void GameTimeUpdater::Start() {
    if (!_gameTime && GameTime()) _gameTime = GameTime()();
    if (_gameTime) _gameTime->baseTimeScale().setValue(1.0f);
}

void GameTimeUpdater::Update() {
    if (_gameTime) _gameTime->Update();
}

void GameTimeUpdater::Reflect(Engine::TypeBuilder<GameTimeUpdater>& t) { t.Name("GameTimeUpdater"); }

// _instance decides which half of the toggle runs. It is cleared right after Despawn because the
// billboard then belongs to the pool again and must not be used through this pointer.
void InGameAdTest::OnMouseDown() {
    if (_instance) {
        _instance->Despawn();
        _instance = nullptr;
        return;
    }
    if (!adTemplate) return;
    const auto pool = Core::Pools::PoolFactory::GetPoolForTemplate<Run::Level::AdSpace>(adTemplate->sceneObject());
    // Without an anchor the billboard is placed at the origin, unrotated, and the pool receives a
    // null parent.
    const Engine::Vector3 position = anchor ? anchor->position() : Engine::Vector3{};
    const Engine::Quaternion rotation = anchor ? anchor->rotation() : Engine::QuaternionIdentity;
    _instance = pool->Get(anchor, position, rotation, Engine::Vector3(1.0f, 1.0f, 1.0f));
}

void InGameAdTest::Reflect(Engine::TypeBuilder<InGameAdTest>& t) {
    // The serialized name is "template", a reserved word in C++, which is why the member has a
    // different name.
    t.Name("InGameAdTest").Field("template", &InGameAdTest::adTemplate).Field("anchor", &InGameAdTest::anchor);
}

void MainMenuTestPageTestButtons::InputTestButtonClicked() {
    UI::Core::IUISystem& ui = system();
    // ShowScreen is reached through the internal interface, so the system has to be cast. A failed
    // cast and an unbound screen end in the same error message.
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(&ui);
    UI::Core::ScreenBase* screen = ui.screens().TryGetBound("inputTest");
    if (!internal || !screen) {
        log()->Error("The input test screen is not there");
        return;
    }
    internal->ShowScreen(screen);
}

void MainMenuTestPageTestButtons::Reflect(Engine::TypeBuilder<MainMenuTestPageTestButtons>& t) {
    t.Name("MainMenuTestPageTestButtons").Base<UI::Menu::Page>();
}

void BenchmarkHelper::InitializeType(std::function<bool()> isInBenchmarkRun) {
    InBenchmarkRun() = std::move(isInBenchmarkRun);
}

void BenchmarkHelper::OnEnable() {
    // The flag, not the pointer, records that the lookup was done: an object without a box
    // collider is searched once and the null result is kept at later enablings.
    if (!_colliderTaken) {
        _collider = sceneObject()->GetComponent<Engine::BoxCollider>();
        _colliderTaken = true;
    }
    if (!_collider) return;
    // With no provider set the collider gets its normal role.
    if (InBenchmarkRun() && InBenchmarkRun()()) SetupForBenchmarkRun();
    else SetupForNormalRun();
}

void BenchmarkHelper::OnDisable() { SetupForNormalRun(); }

void BenchmarkHelper::SetupForBenchmarkRun() { Setup(true, BenchmarkLayer); }

void BenchmarkHelper::SetupForNormalRun() { Setup(false, NormalLayer); }

// Checks the collider itself because OnDisable arrives here without a check of its own. The
// trigger flag is set first; if the resources are not installed or the layer index is negative,
// the object keeps its layer while the new flag stays in force.
void BenchmarkHelper::Setup(bool solid, const char* layer) {
    if (!_collider) return;
    _collider->setIsTrigger(!solid);
    const int index =
        Engine::Resources::installed() ? Engine::Resources::current().projectSettings().NameToLayer(layer) : -1;
    if (index >= 0) sceneObject()->setLayer(index);
}

void BenchmarkHelper::Reflect(Engine::TypeBuilder<BenchmarkHelper>& t) { t.Name("BenchmarkHelper"); }

// The text and rectangle are computed once, so a later change of the sphere count or the screen
// size does not reach them. The 20 taken off the width leaves 10 on both sides, and the height is
// an integer division: a 1920 by 1080 screen gives a button 1900 wide and 180 high.
void RenderTestButton::Awake() {
    _labelStyle = {40, Engine::Color::Red};
    _buttonContent = "Instantiate " + std::to_string(NumberOfSpheresToInstantiate) + " Spheres";
    _buttonRect = Engine::Rect(10.0f, 10.0f, static_cast<float>(Engine::Screen::width() - 20),
                               static_cast<float>(Engine::Screen::height() / 6));
}

void RenderTestButton::Reflect(Engine::TypeBuilder<RenderTestButton>& t) {
    t.Name("RenderTestButton")
        .Field("NumberOfSpheresToInstantiate", &RenderTestButton::NumberOfSpheresToInstantiate)
        .Field("SpheresInRow", &RenderTestButton::SpheresInRow);
}

} // namespace Vellgate::Debug

#endif
