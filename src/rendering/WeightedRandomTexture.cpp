/*
 * Picks a texture by weighted chance each time the object is enabled and sets it on the material
 * of its mesh renderer. Each pick first refreshes the adjusted weights through a service shared by
 * the whole class, then draws from the list. The material pointer is cached between picks and
 * forgotten on destruction.
 */
#include "rendering/WeightedRandomTexture.h"

#include "core/util/WeightedRandom.h"
#include "economy/records/IWeightAdjustmentService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Rendering {

namespace {

Engine::Provider<Economy::IWeightAdjustmentService>& ServiceProvider() {
    static Engine::Provider<Economy::IWeightAdjustmentService> provider;
    return provider;
}

} // namespace

void WeightedRandomTexture::WeightedTexture::AdjustWeight(const std::vector<std::string>& domains,
                                                          Economy::IWeightAdjustmentService* service) {
    // Without a service the adjusted weight is cleared, so a value from an earlier pass does not
    // outlive the service that gave it.
    if (service) _adjustedWeight = service->AdjustWeight(domains, _name, _weight);
    else _adjustedWeight.reset();
}

void WeightedRandomTexture::WeightedTexture::Reflect(Engine::TypeBuilder<WeightedTexture>& t) {
    t.Name("WeightedRandomTexture.WeightedTexture")
        .Field("_name", &WeightedTexture::_name)
        .Field("_weight", &WeightedTexture::_weight);
}

WeightedRandomTexture::~WeightedRandomTexture() = default;

void WeightedRandomTexture::InitializeType(Engine::Provider<Economy::IWeightAdjustmentService> provider) {
    ServiceProvider() = std::move(provider);
}

void WeightedRandomTexture::ResetTypeForTests() { ServiceProvider() = nullptr; }

void WeightedRandomTexture::OnEnable() { ApplyRandomTexture(); }

void WeightedRandomTexture::OnDestroy() { CleanupMaterial(); }

void WeightedRandomTexture::AdjustWeights() {
    // An unset provider and one that returns null both lead to a null service. The shared pointer
    // keeps the service alive for the whole loop, while the entries only borrow it.
    std::shared_ptr<Economy::IWeightAdjustmentService> service = ServiceProvider() ? ServiceProvider()() : nullptr;
    for (WeightedTexture& entry : _textures)
        entry.AdjustWeight(_domains, service.get());
}

void WeightedRandomTexture::ApplyRandomTexture() {
    AdjustWeights();
    // There must be an entry to draw from; with an empty list the material keeps its texture.
    if (_textures.empty()) return;
    static const int mainTexture = Engine::Shader::PropertyToID("_MainTex");
    const WeightedTexture picked = Core::Util::WeightedRandom::GetRandomItem(_textures);
    // Without a mesh renderer the draw has no effect.
    if (Engine::Material* material = GetMaterial()) material->SetTexture(mainTexture, picked.texture());
}

// A null result is not remembered, so a renderer added later is found at the next pick.
Engine::Material* WeightedRandomTexture::GetMaterial() {
    if (!_material)
        if (auto* renderer = GetComponent<Engine::MeshRenderer>()) _material = renderer->material();
    return _material;
}

// The copy belongs to the renderer, which drops it with itself; forgetting
// it here keeps a later lookup from reaching a copy that is gone.
void WeightedRandomTexture::CleanupMaterial() { _material = nullptr; }

void WeightedRandomTexture::Reflect(Engine::TypeBuilder<WeightedRandomTexture>& t) {
    t.Name("WeightedRandomTexture")
        .Base<Engine::Behaviour>()
        .Method("InitializeType", &WeightedRandomTexture::InitializeType)
        .Field("_domains", &WeightedRandomTexture::_domains)
        .Field("_textures", &WeightedRandomTexture::_textures);
}

} // namespace Vellgate::Rendering
