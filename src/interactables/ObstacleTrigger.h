#pragma once
// Sits on an obstacle's pass-by trigger. The runner disables the trigger
// colliders it has counted, so the trigger turns _collider back on
// whenever its object is enabled (a pooled chunk reused).
// ConvertToObstacleOverTrigger (design time) swaps it for an
// ObstacleOverTrigger keeping the collider.

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Collider;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class ObstacleTrigger : public Engine::Behaviour {
public:
    ObstacleTrigger() = default;
    ObstacleTrigger(const ObstacleTrigger& other) : Engine::Behaviour(other), _collider(other._collider) {}

    virtual void ConvertToObstacleOverTrigger();

    Engine::Collider* _collider = nullptr;

    static void Reflect(Engine::TypeBuilder<ObstacleTrigger>& t);

protected:
    void OnEnable() override { DoOnEnable(); }
    void OnCloned(const Engine::CloneMap& map) override;
    virtual void DoOnEnable();
};

} // namespace Vellgate::Interactables
