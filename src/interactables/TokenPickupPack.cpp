/*
 * Settles at each spawn which currency the pack pays and dresses its renderers to match. OnInit
 * first turns primitive names into meshes; OnSpawn then asks the shared provider for the currency
 * and hands the matching mesh to the renderers.
 */
#include "interactables/TokenPickupPack.h"

#include "core/logging/Log.h"
#include "engine/render/Mesh.h"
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
    // Only the renderers are remapped to the clone's; the mapping's currencies and meshes stay
    // shared.
    for (auto& renderer : _objects)
        renderer = map.Map(renderer);
}

void TokenPickupPack::OnInit() {
    CurrencyPickup<TokenPickupPack>::OnInit();
    for (ModelMap& entry : _mapping) {
        // An assigned mesh wins over a name, so a repeated init leaves finished entries alone.
        if (entry.mesh || entry.meshName.empty()) continue;
        if (entry.meshName == "Cube") entry.mesh = Engine::Mesh::Primitive(Engine::PrimitiveType::Cube);
        else if (entry.meshName == "Sphere") entry.mesh = Engine::Mesh::Primitive(Engine::PrimitiveType::Sphere);
        else if (entry.meshName == "Capsule") entry.mesh = Engine::Mesh::Primitive(Engine::PrimitiveType::Capsule);
        else if (entry.meshName == "Quad") entry.mesh = Engine::Mesh::Primitive(Engine::PrimitiveType::Quad);
    }
}

void TokenPickupPack::OnSpawn() {
    CurrencyPickup<TokenPickupPack>::OnSpawn();
    IPickupRunContext* context = Provider() ? Provider()() : nullptr;
    _tokenLootParameters = context ? context->selectedRunnerTokenCurrency() : nullptr;
    for (const ModelMap& entry : _mapping) {
        // Without a run context the currency is null, which matches only an entry that has no
        // type.
        if (entry.type != _tokenLootParameters) continue;
        for (Engine::MeshRenderer* renderer : _objects)
            if (renderer && entry.mesh) renderer->setMesh(entry.mesh);
        // Stops at the first match even if its mesh is null, so the error below means no entry
        // matched.
        return;
    }
    Log()->Error("The token pack has no model for the selected runner's token", sceneObject());
}

} // namespace Vellgate::Interactables
