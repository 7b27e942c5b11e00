#pragma once
// The world rendering's colour presets as the release's colour data picks
// them by index: the preset at an index, or none (the collection reports an
// index beyond its presets). The rendering's preset collection answers it;
// the preset itself stays opaque here.

namespace Vellgate::Rendering {
class GradientMappingPreset;
}

namespace Vellgate::Level::Art {

class IGradientMappingPresetCollection {
public:
    virtual ~IGradientMappingPresetCollection() = default;
    virtual const Rendering::GradientMappingPreset* GetPreset(int preset) const = 0;
    // How many presets it holds: valid indices are 0 to presets() - 1.
    virtual int presets() const = 0;
};

} // namespace Vellgate::Level::Art
