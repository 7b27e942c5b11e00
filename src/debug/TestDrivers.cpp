#ifdef VG_DEVELOPMENT_BUILD

#include "debug/TestDrivers.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "engine/base/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "run/input/IInputSimulation.h"
#include "run/input/InputHandler.h"

#include <fmt/format.h>

namespace Vellgate::Debug {

namespace {

const std::shared_ptr<Core::Logging::Log> TriggerLog = Core::Logging::Log::Create("MovementTrigger");
std::function<Run::Input::IInputSimulation*()>& InputSimulation() {
    static std::function<Run::Input::IInputSimulation*()> provider;
    return provider;
}

std::string Text(const Engine::Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

Engine::Routine Reactivate(Engine::Handle<Engine::SceneObject> object) {
    co_yield Engine::WaitForSeconds(1.0f);
    if (Engine::SceneObject* alive = object.get()) alive->SetActive(true);
}

} // namespace

void MovementTrigger::InitializeType(std::function<Run::Input::IInputSimulation*()> inputSimulation) {
    InputSimulation() = std::move(inputSimulation);
}

void MovementTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!isActiveAndEnabled() || other.isTrigger()) return;
    const Engine::Vector3 theirs = other.transform()->position();
    const Engine::Vector3 own = transform()->position();
    TriggerLog->Info(fmt::format("Movement Trigger collided with {} who's at {} (z: {}) (own position: {} (z: {})) "
                                 "z-diff: {}",
                                 other.sceneObject()->name(), Text(theirs), theirs.z, Text(own), own.z,
                                 own.z - theirs.z));
    if (Run::Input::IInputSimulation* input = InputSimulation() ? InputSimulation()() : nullptr)
        input->TriggerSwipeStart(_movementDirection);
    Engine::SceneObject* self = sceneObject();
    self->SetActive(false);
    Core::App::RoutineUtil::StartRoutine(Reactivate(Engine::Handle<Engine::SceneObject>(self)));
}

void MovementTrigger::Reflect(Engine::TypeBuilder<MovementTrigger>& t) {
    t.Name("MovementTrigger").Field("_movementDirection", &MovementTrigger::_movementDirection);
}

float RandomInputTester::NextWait() const {
    return Engine::Random::shared().Range(_inputIntervalMinMax.x, _inputIntervalMinMax.y);
}

void RandomInputTester::Awake() { _currentInputWait = NextWait(); }

void RandomInputTester::Update() {
    if (!_inputHandler) {
        _inputHandler = Engine::SceneObject::FindObjectOfType<Run::Input::InputHandler>();
        return;
    }
    _timeSinceInput += Engine::Time::deltaTime();
    if (_timeSinceInput <= _currentInputWait) return;
    _timeSinceInput = 0.0f;
    _currentInputWait = NextWait();
    _inputHandler->TriggerSwipeStart(static_cast<Run::Input::SwipeDirection>(Engine::Random::shared().Range(0, 4)));
}

void RandomInputTester::Reflect(Engine::TypeBuilder<RandomInputTester>& t) {
    t.Name("RandomInputTester")
        .Field("_inputIntervalMinMax", &RandomInputTester::_inputIntervalMinMax)
        .Field("_timeSinceInput", &RandomInputTester::_timeSinceInput)
        .Field("_currentInputWait", &RandomInputTester::_currentInputWait);
}

} // namespace Vellgate::Debug

#endif
