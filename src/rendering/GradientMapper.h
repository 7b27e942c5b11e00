#pragma once
// Recolours vehicles: gives its target renderers three gradients of an
// atlas, from a preset of the release's gradient data (group _gradientGroup)
// or, not release-specific, of its own collection restricted to
// _legalPresets. Applying writes "_GradientTextureA", "_GradientTextureB",
// "_GradientTextureC" (the preset's gradient indices) and "_Textures" (the
// atlas's gradient count) into each target's property block, keeping the
// block's other values. A preset that does not exist changes nothing (its
// owner logs why). Enabled with _applyRandomOnEnable, it applies a random
// preset.

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class MeshRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level::Art {
class UpdateSpecificGradientData;
}

namespace Vellgate::Rendering {

class GradientMappingPresetCollection;
class GradientMappingPreset;

class GradientMapper : public Engine::Behaviour {
public:
    static constexpr const char* TextureAProperty = "_GradientTextureA";
    static constexpr const char* TextureBProperty = "_GradientTextureB";
    static constexpr const char* TextureCProperty = "_GradientTextureC";
    static constexpr const char* TextureCountProperty = "_Textures";

    // The release's gradient data; null or empty: none.
    static void InitializeType(std::function<const Level::Art::UpdateSpecificGradientData*()> gradientData);
    static void ResetTypeForTests();

    bool _useUpdateSpecificGradients = true;
    int _gradientGroup = 0;
    const GradientMappingPresetCollection* _presetCollection = nullptr;
    std::vector<Engine::MeshRenderer*> _targets;
    std::vector<int> _legalPresets;
    bool _applyRandomOnEnable = true;

    void ApplyRandomPreset();
    void ApplyPreset(int presetIndex);
    void ApplyPreset(const GradientMappingPreset* preset);
    // The release data's group names with their indices; empty without data.
    std::vector<std::pair<int, std::string>> GetGradientGroupNames() const;

    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<GradientMapper>& t);

protected:
    void OnEnable() override;

private:
    Engine::MaterialPropertyBlock _block;
};

} // namespace Vellgate::Rendering
