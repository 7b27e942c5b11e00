#pragma once
// One presentation state of a room's 3D model (locked, idle, working, ...):
// a data asset without fields, identified by the asset itself.

namespace Vellgate::Hideout {

class RoomEffectsStateKey {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RoomEffectsStateKey");
    }
};

} // namespace Vellgate::Hideout
