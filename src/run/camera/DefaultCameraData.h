#pragma once
// Data asset: the camera theme and camera transform data of every world
// and zone, and the intro chunk's theme. Lists are indexed by the zone's
// position in zoneValues (Zone1 at 0 … Zone8 at 7); Rooftops, Underground
// and MegacorpHQ have their own lists, every other world value (Main
// included) uses the main lists. A zone outside its list, a missing entry
// or a value that is not a single zone gives the fallback of that kind:
// lookups never fail.

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <array>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Vellgate::Run::Camera {

struct CameraThemeData;
using Core::Camera::CameraTransformData;

class DefaultCameraData {
public:
    using LevelWorld = Vellgate::Level::LevelWorld;
    using LevelZone = Vellgate::Level::LevelZone;

    static constexpr std::array<LevelZone, 8> zoneValues = {
        LevelZone::Zone1, LevelZone::Zone2, LevelZone::Zone3, LevelZone::Zone4,
        LevelZone::Zone5, LevelZone::Zone6, LevelZone::Zone7, LevelZone::Zone8,
    };

    CameraThemeData* _fallbackThemeData = nullptr;
    CameraTransformData* _fallbackTransformData = nullptr;
    CameraThemeData* _introThemeData = nullptr;
    std::vector<CameraThemeData*> _mainThemeData;
    std::vector<CameraThemeData*> _undergroundThemeData;
    std::vector<CameraThemeData*> _rooftopThemeData;
    std::vector<CameraThemeData*> _megacorpHQThemeData;
    std::vector<CameraTransformData*> _mainTransformData;
    std::vector<CameraTransformData*> _undergroundTransformData;
    std::vector<CameraTransformData*> _rooftopTransformData;
    std::vector<CameraTransformData*> _megacorpHQTransformData;

    const CameraThemeData* introThemeData() const { return _introThemeData; }

    const CameraThemeData* GetThemeData(LevelWorld world, LevelZone zone) const;
    const CameraTransformData* GetTransformData(LevelWorld world, LevelZone zone) const;
    // The zone's position in zoneValues; -1 for None or a combination.
    static int GetLevelZoneIndex(LevelZone zone);

    static void Reflect(Engine::TypeBuilder<DefaultCameraData>& t);
};

} // namespace Vellgate::Run::Camera
