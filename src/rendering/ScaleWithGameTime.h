#pragma once
// Keeps the particle system on its object at the game's pace: every frame,
// while _scaleWithGameTime is set, its simulation speed becomes the game
// time's current time scale, so particles slow down and speed up with the
// game. The time scale comes from InitializeType (the composition root);
// without it the system runs at speed 1.

#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class ParticleSystem;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class ScaleWithGameTime : public Engine::Behaviour {
public:
    ScaleWithGameTime() = default;
    ScaleWithGameTime(const ScaleWithGameTime& other)
        : Engine::Behaviour(other), _scaleWithGameTime(other._scaleWithGameTime) {}

    bool _scaleWithGameTime = true;

    static void InitializeType(std::function<float()> timeScale);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<ScaleWithGameTime>& t);

protected:
    void Update() override;

private:
    Engine::ParticleSystem* _particleSystem = nullptr;
};

} // namespace Vellgate::Rendering
