#pragma once
// The stumble effect of an obstacle, played when the runner stumbles on
// it. Least form: it counts its plays; the effects issue spawns the pooled
// effect.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Interactables {

class ObstacleStumbleVFX : public Engine::Behaviour {
public:
    void Play() { ++_plays; }
    int plays() const { return _plays; }

private:
    int _plays = 0;
};

} // namespace Vellgate::Interactables
