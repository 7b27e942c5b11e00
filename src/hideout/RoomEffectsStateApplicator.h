#pragma once
// The part of a room's background model that applies the room's effect
// states. Least form: a marker the room screens find on their model; the
// hideout issue gives it the states.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Hideout {

class RoomEffectsStateApplicator : public Engine::Behaviour {
public:
    // Template: the hideout library itself needs no type registry.
    template <class B>
    static void Reflect(B& t) {
        t.Name("RoomEffectsStateApplicator").template Base<Engine::Behaviour>();
    }
};

} // namespace Vellgate::Hideout
