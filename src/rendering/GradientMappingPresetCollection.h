#pragma once
// Data asset: the gradient presets of one atlas; the release's colour data
// (level/art) picks from it by index. GetPreset of an index
// outside the list logs "Trying to get a gradient mapping at index <i>,
// but there are only <n> mappings available" (tag
// "GradientMappingPresetCollection") and gives null.

#include "level/art/IGradientMappingPresetCollection.h"
#include "rendering/GradientMappingPreset.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class Texture2DAtlas;

class GradientMappingPresetCollection final : public Level::Art::IGradientMappingPresetCollection {
public:
    explicit GradientMappingPresetCollection(std::string assetName = {}) : name(std::move(assetName)) {}

    std::string name;
    Texture2DAtlas* _textureAtlas = nullptr;
    std::vector<GradientMappingPreset> _mappingPresets;

    int presets() const override { return static_cast<int>(_mappingPresets.size()); }
    const Texture2DAtlas* textureAtlas() const { return _textureAtlas; }
    const GradientMappingPreset* GetPreset(int index) const override;

    static void Reflect(Engine::TypeBuilder<GradientMappingPresetCollection>& t);
};

} // namespace Vellgate::Rendering
