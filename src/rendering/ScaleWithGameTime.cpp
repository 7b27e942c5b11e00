/*
 * Copies a class-wide time scale into a particle system's simulation speed each frame.
 */
#include "rendering/ScaleWithGameTime.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/vfx/ParticleSystem.h"

#include <utility>

namespace Vellgate::Rendering {

namespace {

// Class-wide, handed over by the composition root (InitializeType).
std::function<float()>& TimeScale() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialized.
    static std::function<float()> timeScale;
    return timeScale;
}

} // namespace

void ScaleWithGameTime::InitializeType(std::function<float()> timeScale) { TimeScale() = std::move(timeScale); }

void ScaleWithGameTime::ResetTypeForTests() { TimeScale() = nullptr; }

void ScaleWithGameTime::Update() {
    // Clearing the flag leaves the last speed in place; it does not go back to 1.
    if (!_scaleWithGameTime) return;
    // Cached once found; until then the lookup repeats every frame.
    if (!_particleSystem) _particleSystem = GetComponent<Engine::ParticleSystem>();
    if (_particleSystem) _particleSystem->simulationSpeed = TimeScale() ? TimeScale()() : 1.0f;
}

void ScaleWithGameTime::Reflect(Engine::TypeBuilder<ScaleWithGameTime>& t) {
    t.Name("ScaleWithGameTime")
        .Base<Engine::Behaviour>()
        .Field("_scaleWithGameTime", &ScaleWithGameTime::_scaleWithGameTime);
}

} // namespace Vellgate::Rendering
