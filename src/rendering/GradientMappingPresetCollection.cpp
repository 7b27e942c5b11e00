/*
 * Hands out presets by index, logging an error for an index outside the collection, and registers
 * the atlas and the preset list for reflection.
 */
#include "rendering/GradientMappingPresetCollection.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "rendering/Texture2DAtlas.h"

#include <fmt/format.h>

namespace Vellgate::Rendering {

namespace {

const std::shared_ptr<Core::Logging::Log>& TheLog() {
    static const std::shared_ptr<Core::Logging::Log> log =
        Core::Logging::Log::Create("GradientMappingPresetCollection");
    return log;
}

} // namespace

const GradientMappingPreset* GradientMappingPresetCollection::GetPreset(int index) const {
    // Negative values must be caught before the cast to size_t, which would make them huge. With
    // three presets, 0 to 2 pass and 3 is logged.
    if (index < 0 || index >= presets()) {
        TheLog()->Error(fmt::format("Trying to get a gradient mapping at index {0}, but there are only {1} mappings "
                                    "available",
                                    index, presets()));
        return nullptr;
    }
    // Points at the collection's own element, so it is valid only while the collection lives and
    // its list is not changed.
    return &_mappingPresets[static_cast<std::size_t>(index)];
}

void GradientMappingPresetCollection::Reflect(Engine::TypeBuilder<GradientMappingPresetCollection>& t) {
    t.Name("GradientMappingPresetCollection")
        .Implements<Level::Art::IGradientMappingPresetCollection>()
        .Field("_textureAtlas", &GradientMappingPresetCollection::_textureAtlas)
        .Field("_mappingPresets", &GradientMappingPresetCollection::_mappingPresets);
}

} // namespace Vellgate::Rendering
