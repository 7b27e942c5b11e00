/*
 * Adjusts two separate time scales, the engine's through AddToTimescale and the game clock's
 * through SetGameTimescale. Both helpers read the current value, change it and limit the result to
 * 0 or more, while the engine's two fixed settings write their value directly.
 */
#include "run/input/DebugTimeControls.h"

#include "core/values/EventVariableFloat.h"
#include "engine/loop/Time.h"
#include "run/level/IGameTime.h"

#include <algorithm>

namespace Vellgate::Run::Input {

// From 0.3, a step of -0.5 gives -0.2, which is stored as 0; a following +0.1 then counts from 0.
void DebugTimeControls::AddToTimescale(float amount) {
    Engine::Time::setTimeScale(std::max(0.0f, Engine::Time::timeScale() + amount));
}

void DebugTimeControls::SetGameTimescale(const std::function<float(float)>& change) {
    // The provider is asked on each call and the clock is not kept, so a replaced clock is picked
    // up by the next call.
    Level::IGameTime* gameTime = _gameTime ? _gameTime() : nullptr;
    if (!gameTime) return;
    Core::Values::EventVariableFloat& scale = gameTime->baseTimeScale();
    scale.setValue(std::max(0.0f, change(scale.value())));
}

void DebugTimeControls::IncreaseTimescale() { AddToTimescale(0.1f); }
void DebugTimeControls::IncreaseTimescaleMore() { AddToTimescale(0.5f); }
void DebugTimeControls::DecreaseTimescale() { AddToTimescale(-0.1f); }
void DebugTimeControls::DecreaseTimescaleMore() { AddToTimescale(-0.5f); }
void DebugTimeControls::DefaultTimescale() { Engine::Time::setTimeScale(1.0f); }
void DebugTimeControls::ZeroTimescale() { Engine::Time::setTimeScale(0.0f); }
void DebugTimeControls::IncreaseGameTimescale() {
    SetGameTimescale([](float v) { return v + 0.1f; });
}
void DebugTimeControls::DecreaseGameTimescale() {
    SetGameTimescale([](float v) { return v - 0.1f; });
}
void DebugTimeControls::DefaultGameTimescale() {
    SetGameTimescale([](float) { return 1.0f; });
}
void DebugTimeControls::ZeroGameTimescale() {
    SetGameTimescale([](float) { return 0.0f; });
}

} // namespace Vellgate::Run::Input
