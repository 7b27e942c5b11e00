/*
 * Resolves a vehicle colour in two steps: a group and a position give a stored number, and the
 * preset collection turns that number into the preset. Both lookups check the group first and
 * differ only in how they choose the position. They change no state, and the presets they return
 * belong to neither the caller nor this data.
 */
#include "level/art/UpdateSpecificGradientData.h"

#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "engine/base/TextFormat.h"
#include "level/art/IGradientMappingPresetCollection.h"

namespace Vellgate::Level::Art {

const std::shared_ptr<Core::Logging::Log> UpdateSpecificGradientData::_log =
    Core::Logging::Log::Create("UpdateSpecificGradientData");

const Rendering::GradientMappingPreset* UpdateSpecificGradientData::GetRandomPreset(int group) const {
    // Checked before the cast to size_t below, which would turn a negative group into a huge
    // index.
    if (!IsValidGroup(group)) {
        _log->Error(
            Engine::Format("Attempting to retrieve a random gradient from group {0}, but there are only {1} groups",
                           group, static_cast<int>(_gradientGroups.size())));
        return nullptr;
    }
    const std::vector<int>& presets = _gradientGroups[static_cast<std::size_t>(group)]._presets;
    // Must precede the draw, because an empty group has no position to pick.
    if (presets.empty()) return nullptr;
    // The size is passed as the exclusive upper bound: three presets give 0, 1 or 2.
    const int index = Core::Util::HRandom::Range(0, static_cast<int>(presets.size()));
    return _presetCollection ? _presetCollection->GetPreset(presets[static_cast<std::size_t>(index)]) : nullptr;
}

const Rendering::GradientMappingPreset* UpdateSpecificGradientData::GetPreset(int group, int index) const {
    if (!IsValidGroup(group)) {
        _log->Error(Engine::Format(
            "Attempting to retrieve a gradient from group {0} at index {1}, but there are only {2} groups", group,
            index, static_cast<int>(_gradientGroups.size())));
        return nullptr;
    }
    const std::vector<int>& presets = _gradientGroups[static_cast<std::size_t>(group)]._presets;
    if (index < 0 || index >= static_cast<int>(presets.size())) {
        _log->Error(Engine::Format("Attempting to retrieve a gradient from group {0} at index {1}, but there are only "
                                   "{2} presets in the group",
                                   group, index, static_cast<int>(presets.size())));
        return nullptr;
    }
    // The position is not the collection's index: with _presets holding 4, 7 and 9, index 1 asks
    // the collection for preset 7.
    return _presetCollection ? _presetCollection->GetPreset(presets[static_cast<std::size_t>(index)]) : nullptr;
}

void UpdateSpecificGradientData::Reflect(Engine::TypeBuilder<UpdateSpecificGradientData>& t) {
    t.Name("UpdateSpecificGradientData")
        .Field("_presetCollection", &UpdateSpecificGradientData::_presetCollection)
        .Field("_gradientGroups", &UpdateSpecificGradientData::_gradientGroups);
}

} // namespace Vellgate::Level::Art
