#pragma once
// Data asset: a release's gradient presets for its vehicles: one preset
// collection and named groups of preset indices into it. GetRandomPreset
// and GetPreset log an error and give null for a group or index that does
// not exist. Kept beside the gradient mapper that reads it (the release
// data below rendering cannot name the collection).

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class GradientMappingPresetCollection;
struct GradientMappingPreset;

class UpdateSpecificGradientData {
public:
    struct GradientDataGroup {
        std::string _name;
        std::vector<int> _presets;

        const std::string& name() const { return _name; }
        const std::vector<int>& presets() const { return _presets; }

        static void Reflect(Engine::TypeBuilder<GradientDataGroup>& t);
    };

    explicit UpdateSpecificGradientData(std::string assetName = {}) : name(std::move(assetName)) {}

    std::string name;
    GradientMappingPresetCollection* _presetCollection = nullptr;
    std::vector<GradientDataGroup> _gradientGroups;

    const std::vector<GradientDataGroup>& gradientGroups() const { return _gradientGroups; }
    const GradientMappingPresetCollection* presetCollection() const { return _presetCollection; }
    const GradientMappingPreset* GetRandomPreset(int group) const;
    const GradientMappingPreset* GetPreset(int group, int index) const;

    static void Reflect(Engine::TypeBuilder<UpdateSpecificGradientData>& t);

private:
    const GradientDataGroup* Group(int group) const;
};

} // namespace Vellgate::Rendering
