#pragma once
// A place for an art block that the designers lay out in a chunk's
// art-block container, one row on each side of the track. It exists only
// until its container is set up: the container turns each slot into a
// RuntimeArtblockSlot and removes it (a pre-occupied slot keeps its object,
// which holds art of the chunk template). oppositeSlot is the slot facing
// it across the track; spanners and bridges cover both.

#include "engine/scene/Behaviour.h"
#include "level/art/ArtblockSide.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class ArtblockSlot : public Engine::Behaviour {
public:
    ArtblockSlot() = default;
    ArtblockSlot(const ArtblockSlot&) = default;

    bool IsLeftSide() const { return _side == Side::Left; }

    bool _preOccupied = false;
    bool _allowBridge = false;
    bool _allowRoad = true;
    ArtblockSlot* oppositeSlot = nullptr;
    Side _side = Side::Left;

    static void Reflect(Engine::TypeBuilder<ArtblockSlot>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::Level::Art
