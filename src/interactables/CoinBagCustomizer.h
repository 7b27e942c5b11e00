#pragma once
// The coin bag's model: shows, of its named meshes, the one the coin-bag
// parameters name for the bag's amount, using its own fallback parameters
// when none are passed. Without a mesh of that name the model keeps its
// mesh.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Interactables {

class IPickupRunContext;

class CoinBagCustomizer : public Engine::Behaviour {
public:
    CoinBagCustomizer() = default;
    CoinBagCustomizer(const CoinBagCustomizer& other) = default;

    void UpdateMesh(int coinAmount, const Economy::CurrencyParameters* coinBagParameters,
                    const IPickupRunContext& meshes);
    void OnCloned(const Engine::CloneMap& map) override;

    struct NamedMesh {
        std::string name;
        std::shared_ptr<const Engine::Mesh> mesh;
    };

    Engine::MeshRenderer* _meshFilter = nullptr;
    std::vector<NamedMesh> _meshes;
    const Economy::CurrencyParameters* _coinBagParameters = nullptr;
};

} // namespace Vellgate::Interactables
