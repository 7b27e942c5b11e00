/*
 * Borrows one art object per placement through a provider that all placements share.
 * InitializeType has to run first, since without a provider Init leaves the placement empty.
 */
#include "level/art/UpdateSpecificArtPlacement.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/art/IUpdateSpecificArtProvider.h"
#include "level/art/UpdateSpecificArtObject.h"

namespace Vellgate::Level::Art {

void UpdateSpecificArtPlacement::InitializeType(std::function<IUpdateSpecificArtProvider*()> artProvider) {
    _artProvider = std::move(artProvider);
}

void UpdateSpecificArtPlacement::Init(LevelZone zone) {
    IUpdateSpecificArtProvider* provider = _artProvider ? _artProvider() : nullptr;
    // Despawn must come before a second Init: this assignment replaces the held pointer without
    // returning its object.
    _artObject = provider ? provider->GetUpdateSpecificArtObject(_type, zone, transform()) : nullptr;
}

void UpdateSpecificArtPlacement::Despawn() {
    if (_artObject) _artObject->Despawn();
    // Cleared so that a repeated Despawn cannot return the same object twice.
    _artObject = nullptr;
}

void UpdateSpecificArtPlacement::Reflect(Engine::TypeBuilder<UpdateSpecificArtPlacement>& t) {
    t.Name("UpdateSpecificArtPlacement").Base<Engine::Behaviour>().Field("_type", &UpdateSpecificArtPlacement::_type);
}

} // namespace Vellgate::Level::Art
