/*
 * Resolves a group number and a position within that group to a preset of the shared collection.
 * Both lookups go through Group for the range check, and the random one draws a position and hands
 * it to GetPreset, so the final resolution happens in one place. Failures end in null, so callers
 * must test the result.
 */
#include "rendering/UpdateSpecificGradientData.h"

#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "engine/reflect/TypeBuilder.h"
#include "rendering/GradientMappingPresetCollection.h"

#include <fmt/format.h>

namespace Vellgate::Rendering {

namespace {

const std::shared_ptr<Core::Logging::Log>& TheLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("UpdateSpecificGradientData");
    return log;
}

} // namespace

// With 3 groups the valid numbers are 0 to 2. The result points into _gradientGroups and must not
// be kept across a change of that vector.
const UpdateSpecificGradientData::GradientDataGroup* UpdateSpecificGradientData::Group(int group) const {
    if (group < 0 || group >= static_cast<int>(_gradientGroups.size())) {
        TheLog()->Error(fmt::format("There is no gradient group {0}; {1} groups exist", group, _gradientGroups.size()));
        return nullptr;
    }
    return &_gradientGroups[static_cast<std::size_t>(group)];
}

const GradientMappingPreset* UpdateSpecificGradientData::GetRandomPreset(int group) const {
    const GradientDataGroup* g = Group(group);
    if (!g) return nullptr;
    // Tested before the draw, because an empty group leaves no index to pick.
    if (g->_presets.empty()) {
        TheLog()->Error(fmt::format("The gradient group {0} has no presets", g->_name));
        return nullptr;
    }
    return GetPreset(group, Core::Util::HRandom::Range(0, static_cast<int>(g->_presets.size())));
}

const GradientMappingPreset* UpdateSpecificGradientData::GetPreset(int group, int index) const {
    const GradientDataGroup* g = Group(group);
    if (!g) return nullptr;
    if (index < 0 || index >= static_cast<int>(g->_presets.size())) {
        TheLog()->Error(fmt::format("The gradient group {0} has no preset {1}", g->_name, index));
        return nullptr;
    }
    // A missing collection gives null without a log entry, unlike a bad group or index.
    if (!_presetCollection) return nullptr;
    // Two levels of index: with _presets {5, 9}, index 1 asks the collection for preset 9.
    return _presetCollection->GetPreset(g->_presets[static_cast<std::size_t>(index)]);
}

void UpdateSpecificGradientData::GradientDataGroup::Reflect(Engine::TypeBuilder<GradientDataGroup>& t) {
    t.Name("UpdateSpecificGradientData.GradientDataGroup")
        .Field("_name", &GradientDataGroup::_name)
        .Field("_presets", &GradientDataGroup::_presets);
}

void UpdateSpecificGradientData::Reflect(Engine::TypeBuilder<UpdateSpecificGradientData>& t) {
    t.Name("UpdateSpecificGradientData")
        .Field("_presetCollection", &UpdateSpecificGradientData::_presetCollection)
        .Field("_gradientGroups", &UpdateSpecificGradientData::_gradientGroups);
}

} // namespace Vellgate::Rendering
