/*
 * Fills a placement with road art and gives it back. InitializeType must have stored a provider
 * function before Init can obtain anything; that function is static and so shared by all
 * placements. Init keeps the object it receives until Despawn releases it.
 */
#include "level/art/RoadArtPlacement.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/art/IUpdateSpecificArtProvider.h"
#include "level/art/UpdateSpecificArtObject.h"

namespace Vellgate::Level::Art {

// Leaves _roadArtObject null, since otherwise two placements would despawn the same object. A new
// designer field must be added to this list by hand as well as to Reflect.
RoadArtPlacement::RoadArtPlacement(const RoadArtPlacement& other)
    : Engine::Behaviour(other), _type(other._type), _overrideWorld(other._overrideWorld),
      _overrideWorldValue(other._overrideWorldValue), _overrideZone(other._overrideZone),
      _overrideZoneValue(other._overrideZoneValue) {}

void RoadArtPlacement::InitializeType(std::function<IUpdateSpecificArtProvider*()> artProvider) {
    _artProvider = std::move(artProvider);
}

void RoadArtPlacement::Init(LevelWorld chunkWorld, LevelZone chunkZone) {
    IUpdateSpecificArtProvider* provider = _artProvider ? _artProvider() : nullptr;
    // World and zone are decided separately. An override that is switched on but whose value casts
    // to 0 falls back to the chunk's.
    const LevelWorld world =
        _overrideWorld && static_cast<int>(_overrideWorldValue) >= 1 ? _overrideWorldValue : chunkWorld;
    const LevelZone zone = _overrideZone && static_cast<int>(_overrideZoneValue) >= 1 ? _overrideZoneValue : chunkZone;
    _roadArtObject = provider ? provider->GetRoadArtObject(_type, world, zone, transform()) : nullptr;
}

void RoadArtPlacement::Despawn() {
    if (_roadArtObject) _roadArtObject->Despawn();
    // Clearing the pointer makes a second Despawn do nothing.
    _roadArtObject = nullptr;
}

void RoadArtPlacement::Reflect(Engine::TypeBuilder<RoadArtPlacement>& t) {
    t.Name("RoadArtPlacement")
        .Base<Engine::Behaviour>()
        .Field("_type", &RoadArtPlacement::_type)
        .Field("_overrideWorld", &RoadArtPlacement::_overrideWorld)
        .Field("_overrideWorldValue", &RoadArtPlacement::_overrideWorldValue)
        .Field("_overrideZone", &RoadArtPlacement::_overrideZone)
        .Field("_overrideZoneValue", &RoadArtPlacement::_overrideZoneValue);
}

} // namespace Vellgate::Level::Art
