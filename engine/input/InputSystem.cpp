/*
 * Registers a single system for the process and turns what its source reports into the snapshot,
 * once per Update call. The loop constructor adds the phase hook and the destructor takes it out
 * again.
 */
#include "engine/input/InputSystem.h"

#include "engine/base/Errors.h"
#include "engine/input/IInputSource.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace Engine {

namespace {
InputSystem* activeSystem = nullptr;
} // namespace

InputSystem::InputSystem(IInputSource* source) : _source(source) {
    if (activeSystem) throw InvalidOperationError("An input system is already active.");
    activeSystem = this;
}

InputSystem::InputSystem(FrameLoop& loop, IInputSource* source) : InputSystem(source) {
    _loop = &loop;
    _hook = loop.AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::Input, [this] { Update(Time::frameCount()); });
}

InputSystem::~InputSystem() {
    // The loop may have gone first.
    if (_loop && FrameLoop::active() == _loop) _loop->RemovePhaseHook(_hook);
    if (activeSystem == this) activeSystem = nullptr;
}

InputSystem* InputSystem::active() { return activeSystem; }

void InputSystem::Update(int frame) {
    // Sources such as ScriptedInputSource append to the frame they get, so without this the
    // previous events would be delivered again.
    _raw.Clear();
    if (_source) _source->Poll(frame, _raw);
    _snapshot.Advance(_raw);
}

} // namespace Engine
