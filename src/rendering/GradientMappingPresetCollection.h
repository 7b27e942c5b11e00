#pragma once
// Data asset: the gradient presets of one atlas. GetPreset of an index
// outside the list logs "Trying to get a gradient mapping at index <i>,
// but there are only <n> mappings available" (tag
// "GradientMappingPresetCollection") and gives null.

#include "rendering/GradientMappingPreset.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class Texture2DAtlas;

class GradientMappingPresetCollection {
public:
    explicit GradientMappingPresetCollection(std::string assetName = {}) : name(std::move(assetName)) {}

    std::string name;
    Texture2DAtlas* _textureAtlas = nullptr;
    std::vector<GradientMappingPreset> _mappingPresets;

    int presets() const { return static_cast<int>(_mappingPresets.size()); }
    const Texture2DAtlas* textureAtlas() const { return _textureAtlas; }
    const GradientMappingPreset* GetPreset(int index) const;

    static void Reflect(Engine::TypeBuilder<GradientMappingPresetCollection>& t);
};

} // namespace Vellgate::Rendering
