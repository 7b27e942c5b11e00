#pragma once
// Plays a particle system (with the systems below it when _withChildren)
// while its canvases can be seen and stops it, by _stopBehavior, while
// they cannot; the systems themselves are kept.

#include "engine/vfx/ParticleSystemStopBehavior.h"
#include "ui/core/CanvasVisibilityTracker.h"

#include <memory>

namespace Engine {
class CloneMap;
class ParticleSystem;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class CanvasVisibilityTrackerParticleSystem : public CanvasVisibilityTracker {
public:
    Engine::ParticleSystem* _trackComponent = nullptr;
    Engine::ParticleSystemStopBehavior _stopBehavior = Engine::ParticleSystemStopBehavior::StopEmitting;
    bool _withChildren = true;

    static void Reflect(Engine::TypeBuilder<CanvasVisibilityTrackerParticleSystem>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void SetTrackObjectActive(bool active) override;
};

} // namespace Vellgate::UI::Core
