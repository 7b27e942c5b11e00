#pragma once
// The release's colour presets for vehicles, in named groups of indices
// into the rendering's preset collection (data asset of the release
// bundle). GetRandomPreset draws one of a group's presets uniformly;
// GetPreset takes one by position.
//
// Fails (logged, none returned): a group outside the groups ("Attempting to
// retrieve a random gradient from group {0}, but there are only {1}
// groups", or "Attempting to retrieve a gradient from group {0} at index
// {1}, but there are only {2} groups"); an index outside the group
// ("Attempting to retrieve a gradient from group {0} at index {1}, but
// there are only {2} presets in the group"). A group without presets, or
// data without a collection, gives none silently.

#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Rendering {
class GradientMappingPreset;
}

namespace Vellgate::Level::Art {

class IGradientMappingPresetCollection;

class UpdateSpecificGradientData {
public:
    struct GradientDataGroup {
        std::string _name;
        std::vector<int> _presets;

        const std::string& name() const { return _name; }
        const std::vector<int>& presets() const { return _presets; }

        static void Reflect(Engine::TypeBuilder<GradientDataGroup>& t) {
            t.Name("UpdateSpecificGradientData.GradientDataGroup")
                .Field("_name", &GradientDataGroup::_name)
                .Field("_presets", &GradientDataGroup::_presets);
        }
    };

    const std::vector<GradientDataGroup>& gradientGroups() const { return _gradientGroups; }
    const IGradientMappingPresetCollection* presetCollection() const { return _presetCollection; }

    const Rendering::GradientMappingPreset* GetRandomPreset(int group) const;
    const Rendering::GradientMappingPreset* GetPreset(int group, int index) const;

    const IGradientMappingPresetCollection* _presetCollection = nullptr;
    std::vector<GradientDataGroup> _gradientGroups;

    static void Reflect(Engine::TypeBuilder<UpdateSpecificGradientData>& t);

private:
    bool IsValidGroup(int group) const { return group >= 0 && group < static_cast<int>(_gradientGroups.size()); }
    static const std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Level::Art
