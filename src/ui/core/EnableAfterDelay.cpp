/*
 * Counts frame time from each enabling and then switches on its three lists of targets in a single
 * Update. The _delaying flag gates the work: OnEnable raises it, and firing or OnDisable lowers
 * it.
 */
#include "ui/core/EnableAfterDelay.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/vfx/ParticleSystem.h"

namespace Vellgate::UI::Core {

void EnableAfterDelay::OnEnable() {
    _delayTimer = 0.0f;
    _delaying = true;
}

void EnableAfterDelay::OnDisable() { _delaying = false; }

void EnableAfterDelay::Update() {
    if (!_delaying) return;
    // The test comes before the frame's time is added, so a delay of 0 fires on the first Update.
    // With a delay of 1.0 and frames of 0.4 s the timer reads 0, 0.4, 0.8 and 1.2, and the fourth
    // Update fires.
    if (_delayInSeconds <= _delayTimer) {
        for (Engine::ParticleSystem* system : _particleSystems) {
            if (system) system->Play();
        }
        for (Engine::Behaviour* component : _components) {
            if (component) component->setEnabled(true);
        }
        for (Engine::SceneObject* object : _sceneObjects) {
            if (object) object->SetActive(true);
        }
        _delaying = false;
    }
    _delayTimer += Engine::Time::deltaTime();
}

std::unique_ptr<Engine::Component> EnableAfterDelay::Clone() const {
    return std::unique_ptr<Engine::Component>(new EnableAfterDelay(*this));
}

void EnableAfterDelay::Reflect(Engine::TypeBuilder<EnableAfterDelay>& t) {
    t.Name("EnableAfterDelay")
        .Base<Engine::Behaviour>()
        .Field("_delayInSeconds", &EnableAfterDelay::_delayInSeconds)
        .Field("_particleSystems", &EnableAfterDelay::_particleSystems)
        .Field("_components", &EnableAfterDelay::_components)
        .Field("_sceneObjects", &EnableAfterDelay::_sceneObjects);
}

} // namespace Vellgate::UI::Core
