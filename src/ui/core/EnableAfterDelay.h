#pragma once
// After _delayInSeconds of game time from each enabling, plays the listed
// particle systems, enables the listed components and activates the listed
// objects, in that order, once; disabling before then
// cancels, and the next enabling starts the delay from 0. Nothing is
// switched back off.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class EnableAfterDelay : public Engine::Behaviour {
public:
    float _delayInSeconds = 0.0f;
    std::vector<Engine::ParticleSystem*> _particleSystems;
    std::vector<Engine::Behaviour*> _components;
    std::vector<Engine::SceneObject*> _sceneObjects;

    bool delaying() const { return _delaying; }

    static void Reflect(Engine::TypeBuilder<EnableAfterDelay>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool _delaying = false;
    float _delayTimer = 0.0f;
};

} // namespace Vellgate::UI::Core
