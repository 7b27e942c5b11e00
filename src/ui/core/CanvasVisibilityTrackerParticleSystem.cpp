/*
 * Turns the visibility found by the base class into play and stop calls on one particle system.
 * _withChildren chooses between the call for the single system and the one that includes its
 * children, for both directions alike, and _stopBehavior is handed on with each stop.
 */
#include "ui/core/CanvasVisibilityTrackerParticleSystem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/vfx/ParticleSystem.h"

namespace Vellgate::UI::Core {

void CanvasVisibilityTrackerParticleSystem::SetTrackObjectActive(bool active) {
    // Without a particle system the base class still records the visibility; only the effect is
    // skipped.
    if (!_trackComponent) return;
    if (active) {
        if (_withChildren) _trackComponent->PlayWithChildren();
        else _trackComponent->Play();
    } else if (_withChildren) {
        _trackComponent->StopWithChildren(_stopBehavior);
    } else {
        _trackComponent->Stop(_stopBehavior);
    }
}

std::unique_ptr<Engine::Component> CanvasVisibilityTrackerParticleSystem::Clone() const {
    return std::unique_ptr<Engine::Component>(new CanvasVisibilityTrackerParticleSystem(*this));
}

void CanvasVisibilityTrackerParticleSystem::OnCloned(const Engine::CloneMap& map) {
    CanvasVisibilityTracker::OnCloned(map);
    // Mapped so that a copy plays and stops its own system; the stop behaviour and the child flag
    // are plain values and need no mapping.
    _trackComponent = map.Map(_trackComponent);
}

void CanvasVisibilityTrackerParticleSystem::Reflect(Engine::TypeBuilder<CanvasVisibilityTrackerParticleSystem>& t) {
    t.Name("CanvasVisibilityTrackerParticleSystem")
        .Base<Engine::Behaviour>()
        .Field("_trackComponent", &CanvasVisibilityTrackerParticleSystem::_trackComponent)
        .Field("_stopBehavior", &CanvasVisibilityTrackerParticleSystem::_stopBehavior)
        .Field("_withChildren", &CanvasVisibilityTrackerParticleSystem::_withChildren);
}

} // namespace Vellgate::UI::Core
