#include "interactables/TokenPickupPack.h"

#include "core/logging/Log.h"
#include "engine/render/MeshRenderer.h"
#include "interactables/IPickupRunContext.h"

namespace Vellgate::Interactables {

namespace {
std::function<IPickupRunContext*()>& Provider() {
    static std::function<IPickupRunContext*()> instance;
    return instance;
}
const std::shared_ptr<Core::Logging::Log>& Log() {
    static const auto instance = Core::Logging::Log::Create("TokenPickupPack");
    return instance;
}
} // namespace

void TokenPickupPack::InitializeType(std::function<IPickupRunContext*()> runContext) {
    Provider() = std::move(runContext);
}

void TokenPickupPack::OnCloned(const Engine::CloneMap& map) {
    CurrencyPickup<TokenPickupPack>::OnCloned(map);
    for (auto& renderer : _objects) renderer = map.Map(renderer);
}

void TokenPickupPack::OnSpawn() {
    CurrencyPickup<TokenPickupPack>::OnSpawn();
    IPickupRunContext* context = Provider() ? Provider()() : nullptr;
    _tokenLootParameters = context ? context->selectedRunnerTokenCurrency() : nullptr;
    for (const ModelMap& entry : _mapping) {
        if (entry.type != _tokenLootParameters) continue;
        for (Engine::MeshRenderer* renderer : _objects)
            if (renderer) renderer->setMesh(entry.mesh);
        return;
    }
    Log()->Error("The token pack has no model for the selected runner's token", sceneObject());
}

} // namespace Vellgate::Interactables
