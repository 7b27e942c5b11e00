#pragma once
// Hands out release art and road art for placements in chunks and menus:
// an instance from its template's pool under parent, at parent's world
// position and rotation with local scale 1, or none when the release has
// no template for the request.

#include "level/art/ArtObjectType.h"
#include "level/art/RoadArtType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

namespace Engine {
class Transform;
}

namespace Vellgate::Level::Art {

class UpdateSpecificArtObject;

class IUpdateSpecificArtProvider {
public:
    virtual ~IUpdateSpecificArtProvider() = default;
    virtual UpdateSpecificArtObject* GetUpdateSpecificArtObject(ArtObjectType type, LevelZone zone,
                                                                Engine::Transform* parent) = 0;
    virtual UpdateSpecificArtObject* GetRoadArtObject(RoadArtType type, LevelWorld world, LevelZone zone,
                                                      Engine::Transform* parent) = 0;
};

} // namespace Vellgate::Level::Art
