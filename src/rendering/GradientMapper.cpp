/*
 * Turns a random choice or an index into a preset and writes its gradients to the target
 * renderers. The random and index overloads resolve the preset, and the pointer overload does the
 * writing. _useUpdateSpecificGradients decides, both when resolving and when writing, whether the
 * release's data or the mapper's own collection is used. The two sources are not mixed: without
 * release data that path ends and does not fall back to the own collection.
 */
#include "rendering/GradientMapper.h"

#include "core/util/HRandom.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"
#include "level/art/UpdateSpecificGradientData.h"
#include "rendering/GradientMappingPresetCollection.h"
#include "rendering/Texture2DAtlas.h"

namespace Vellgate::Rendering {

using Level::Art::UpdateSpecificGradientData;

namespace {

// Shared by all mappers and built on first use, so static initialization order does not matter.
std::function<const UpdateSpecificGradientData*()>& GradientDataProvider() {
    static std::function<const UpdateSpecificGradientData*()> provider;
    return provider;
}

// Asks the provider on each call, so the data may change or vanish between calls and every caller
// must handle null.
const UpdateSpecificGradientData* GradientData() { return GradientDataProvider() ? GradientDataProvider()() : nullptr; }

} // namespace

void GradientMapper::InitializeType(std::function<const UpdateSpecificGradientData*()> gradientData) {
    GradientDataProvider() = std::move(gradientData);
}

void GradientMapper::ResetTypeForTests() { GradientDataProvider() = nullptr; }

// The reference to each pointer lets the loop replace it in place, so the list keeps its order and
// length.
void GradientMapper::OnCloned(const Engine::CloneMap& map) {
    for (Engine::MeshRenderer*& target : _targets)
        target = map.Map(target);
}

// Runs at each enabling, so an object that is disabled and enabled again draws a new preset.
void GradientMapper::OnEnable() {
    if (_applyRandomOnEnable) ApplyRandomPreset();
}

void GradientMapper::ApplyRandomPreset() {
    if (_useUpdateSpecificGradients) {
        const UpdateSpecificGradientData* data = GradientData();
        if (data) ApplyPreset(data->GetRandomPreset(_gradientGroup));
        return;
    }
    // An empty list has no position to draw, so the targets stay as they are.
    if (_legalPresets.empty()) return;
    // The number drawn is a position in _legalPresets, not an index into the collection; the index
    // overload translates it.
    ApplyPreset(Core::Util::HRandom::Range(0, static_cast<int>(_legalPresets.size())));
}

// For the own collection, presetIndex is a position in _legalPresets: with {4, 7}, index 1 applies
// the collection's preset 7. For release data it is passed on as it is, together with the group.
void GradientMapper::ApplyPreset(int presetIndex) {
    if (_useUpdateSpecificGradients) {
        const UpdateSpecificGradientData* data = GradientData();
        if (data) ApplyPreset(data->GetPreset(_gradientGroup, presetIndex));
        return;
    }
    // A position outside _legalPresets is ignored silently. An entry that is itself outside the
    // collection gets past this check; GetPreset then logs it and returns null, which the pointer
    // overload ignores.
    if (!_presetCollection || presetIndex < 0 || presetIndex >= static_cast<int>(_legalPresets.size())) return;
    ApplyPreset(_presetCollection->GetPreset(_legalPresets[static_cast<std::size_t>(presetIndex)]));
}

void GradientMapper::ApplyPreset(const GradientMappingPreset* preset) {
    if (!preset) return;
    static const int a = Engine::Shader::PropertyToID(TextureAProperty);
    static const int b = Engine::Shader::PropertyToID(TextureBProperty);
    static const int c = Engine::Shader::PropertyToID(TextureCProperty);
    static const int count = Engine::Shader::PropertyToID(TextureCountProperty);
    const GradientMappingPresetCollection* collection = _presetCollection;
    if (_useUpdateSpecificGradients) {
        // The cast gives null for another kind of collection. The gradient indices are still
        // written then, with a texture count of 0.
        const UpdateSpecificGradientData* data = GradientData();
        // The release's collection is the rendering's own kind.
        collection = data ? dynamic_cast<const GradientMappingPresetCollection*>(data->presetCollection()) : nullptr;
    }
    const Texture2DAtlas* atlas = collection ? collection->textureAtlas() : nullptr;
    const float textures = atlas ? static_cast<float>(atlas->textures()) : 0.0f;
    for (Engine::MeshRenderer* target : _targets) {
        if (!target) continue;
        // _block is reused for every target, so it must be refilled from the current one before
        // writing; otherwise values of the previous target could be carried over.
        target->GetPropertyBlock(_block);
        _block.SetFloat(a, static_cast<float>(preset->gradientA()));
        _block.SetFloat(b, static_cast<float>(preset->gradientB()));
        _block.SetFloat(c, static_cast<float>(preset->gradientC()));
        _block.SetFloat(count, textures);
        target->SetPropertyBlock(_block);
    }
}

// The number in each pair is the group's position in the release data's list.
std::vector<std::pair<int, std::string>> GradientMapper::GetGradientGroupNames() const {
    std::vector<std::pair<int, std::string>> names;
    const UpdateSpecificGradientData* data = GradientData();
    if (!data) return names;
    for (std::size_t i = 0; i < data->gradientGroups().size(); ++i)
        names.emplace_back(static_cast<int>(i), data->gradientGroups()[i].name());
    return names;
}

void GradientMapper::Reflect(Engine::TypeBuilder<GradientMapper>& t) {
    t.Name("GradientMapper")
        .Base<Engine::Behaviour>()
        .Field("_useUpdateSpecificGradients", &GradientMapper::_useUpdateSpecificGradients)
        .Field("_gradientGroup", &GradientMapper::_gradientGroup)
        .Field("_presetCollection", &GradientMapper::_presetCollection)
        .Field("_targets", &GradientMapper::_targets)
        .Field("_legalPresets", &GradientMapper::_legalPresets)
        .Field("_applyRandomOnEnable", &GradientMapper::_applyRandomOnEnable);
}

} // namespace Vellgate::Rendering
