#pragma once
// The picture of one drone delivery crate, drawn by its renderers. Each
// state (closed, damaged, destroyed) shows the renderers its mesh map
// lists and hides every other one of the crate; a state without a map
// writes the warning "<state> has not been setup" and shows nothing.
// Clicked() drops the click particle at a random point of its box.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Views::Dailies {

enum class CrateModelState { Closed = 0, Damaged = 1, Destroyed = 2 };

const char* NameOf(CrateModelState state);

struct CrateModelStateMeshMap {
    CrateModelState state = CrateModelState::Closed;
    std::vector<Engine::SceneObject*> renderers;

    static void Reflect(Engine::TypeBuilder<CrateModelStateMeshMap>& t);
};

class CrateModel : public Engine::Behaviour {
public:
    CrateModel() = default;
    CrateModel(const CrateModel& other) = default;

    std::vector<Engine::SceneObject*> _crateMeshes;
    std::vector<CrateModelStateMeshMap> _crateStates;
    Engine::SceneObject* _clickParticle = nullptr;
    float _particleXMin = 0.0f;
    float _particleXMax = 0.2f;
    float _particleYMin = -0.3f;
    float _particleYMax = 0.0f;

    void ChangeState(CrateModelState newState);
    void Clicked();

    CrateModelState state() const { return _state; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CrateModel>& t);

private:
    CrateModelState _state = CrateModelState::Closed;
};

} // namespace Vellgate::LiveOps::Views::Dailies
