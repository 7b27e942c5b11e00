#pragma once
// A room state presentation that swaps materials: entering its state gives
// every target renderer the state's material as its shared material;
// leaving gives them the leaving material when told to, and otherwise
// leaves them as they are. Missing renderers are skipped.

#include "engine/scene/Behaviour.h"
#include "hideout/IEffectsStatePresentation.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Material;
class MeshRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout {

class RoomStateMaterials final : public Engine::Behaviour, public IEffectsStatePresentation {
public:
    RoomStateMaterials();
    RoomStateMaterials(const RoomStateMaterials& other);
    ~RoomStateMaterials() override;

    RoomEffectsStateKey* _stateKey = nullptr;
    std::shared_ptr<Engine::Material> _materialInState;
    bool _setMaterialOnLeaving = false;
    std::shared_ptr<Engine::Material> _materialOnLeaving;
    std::vector<Engine::MeshRenderer*> _targetRenderers;

    const RoomEffectsStateKey* stateKey() const override { return _stateKey; }
    void OnEnteredState() override;
    void OnLeftState() override;
    void Update() override {}

    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<RoomStateMaterials>& t);

private:
    void Give(const std::shared_ptr<Engine::Material>& material);
};

} // namespace Vellgate::Hideout
