#pragma once
// What remains of an ArtblockSlot once its container is set up: where a
// block goes (under rootTransform, at its world position plus offset in
// world axes), the slot's rules, the slot across the track, whether a block
// (or pre-placed art, or a spanner or bridge opposite) covers it, and the
// block that starts here.

#include "engine/base/Math.h"

namespace Engine {
class Transform;
}

namespace Vellgate::Level::Art {

class ArtblockChunk;

struct RuntimeArtblockSlot {
    Engine::Transform* rootTransform = nullptr;
    Engine::Vector3 offset{0.0f};
    bool preOccupied = false;
    bool allowBridge = false;
    bool allowRoad = true;
    RuntimeArtblockSlot* oppositeSlot = nullptr;
    bool isAllocated = false;
    ArtblockChunk* chunk = nullptr;
};

} // namespace Vellgate::Level::Art
