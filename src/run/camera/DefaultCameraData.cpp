/*
 * Answers which theme and which placement belong to a world and zone. Both lookups run through one
 * template, which chooses a list by world, turns the zone into an index and falls back when that
 * place is empty. The fallback pointers may themselves be null and are then returned as they are.
 */
#include "run/camera/DefaultCameraData.h"

#include "core/camera/CameraTransformData.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/camera/CameraThemeData.h"

namespace Vellgate::Run::Camera {

using Vellgate::Level::LevelWorld;
using Vellgate::Level::LevelZone;

namespace {

template <class T>
const T* Pick(const std::vector<T*>& main, const std::vector<T*>& underground, const std::vector<T*>& rooftops,
              const std::vector<T*>& megacorp, const T* fallback, LevelWorld world, LevelZone zone) {
    const std::vector<T*>* list = &main;
    if (world == LevelWorld::Rooftops) list = &rooftops;
    else if (world == LevelWorld::Underground) list = &underground;
    else if (world == LevelWorld::MegacorpHQ) list = &megacorp;
    // Zone3 gives index 2. With two entries in the chosen list that lies outside it and the
    // fallback is returned; with three entries the third one is looked at.
    const int index = DefaultCameraData::GetLevelZoneIndex(zone);
    if (index < 0 || static_cast<std::size_t>(index) >= list->size()) return fallback;
    const T* entry = (*list)[static_cast<std::size_t>(index)];
    // A null slot counts as missing, so a list can have a gap without shifting the zones after it.
    return entry ? entry : fallback;
}

} // namespace

// The order of the lists is main, underground, rooftops, megacorp. All four have the same type, so
// two swapped arguments would still compile and give one world the assets of another.
const CameraThemeData* DefaultCameraData::GetThemeData(LevelWorld world, LevelZone zone) const {
    return Pick<CameraThemeData>(_mainThemeData, _undergroundThemeData, _rooftopThemeData, _megacorpHQThemeData,
                                 _fallbackThemeData, world, zone);
}

const CameraTransformData* DefaultCameraData::GetTransformData(LevelWorld world, LevelZone zone) const {
    return Pick<CameraTransformData>(_mainTransformData, _undergroundTransformData, _rooftopTransformData,
                                     _megacorpHQTransformData, _fallbackTransformData, world, zone);
}

int DefaultCameraData::GetLevelZoneIndex(LevelZone zone) {
    for (std::size_t i = 0; i < zoneValues.size(); ++i)
        if (zoneValues[i] == zone) return static_cast<int>(i);
    return -1;
}

void DefaultCameraData::Reflect(Engine::TypeBuilder<DefaultCameraData>& t) {
    t.Name("DefaultCameraData")
        .Field("_fallbackThemeData", &DefaultCameraData::_fallbackThemeData)
        .Field("_fallbackTransformData", &DefaultCameraData::_fallbackTransformData)
        .Field("_introThemeData", &DefaultCameraData::_introThemeData)
        .Field("_mainThemeData", &DefaultCameraData::_mainThemeData)
        .Field("_undergroundThemeData", &DefaultCameraData::_undergroundThemeData)
        .Field("_rooftopThemeData", &DefaultCameraData::_rooftopThemeData)
        .Field("_megacorpHQThemeData", &DefaultCameraData::_megacorpHQThemeData)
        .Field("_mainTransformData", &DefaultCameraData::_mainTransformData)
        .Field("_undergroundTransformData", &DefaultCameraData::_undergroundTransformData)
        .Field("_rooftopTransformData", &DefaultCameraData::_rooftopTransformData)
        .Field("_megacorpHQTransformData", &DefaultCameraData::_megacorpHQTransformData);
}

} // namespace Vellgate::Run::Camera
