/*
 * Asks the run context for the model name that fits a coin amount, then gives the renderer the
 * first listed mesh with that name.
 */
#include "interactables/CoinBagCustomizer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "interactables/IPickupRunContext.h"

namespace Vellgate::Interactables {

void CoinBagCustomizer::UpdateMesh(int coinAmount, const Economy::CurrencyParameters* coinBagParameters,
                                   const IPickupRunContext& meshes) {
    if (!_meshFilter) return;
    const auto name = meshes.CoinBagModelName(coinBagParameters ? coinBagParameters : _coinBagParameters, coinAmount);
    if (!name) return;
    for (const NamedMesh& entry : _meshes)
        if (entry.name == *name) {
            _meshFilter->setMesh(entry.mesh);
            return;
        }
}

void CoinBagCustomizer::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copied pointer is remapped for the clone; the meshes and parameters are shared with the
    // original as they are.
    _meshFilter = map.Map(_meshFilter);
}

} // namespace Vellgate::Interactables
