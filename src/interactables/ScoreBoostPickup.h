#pragma once
// The ScoreBoostPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class ScoreBoostPickup : public InteractableObject<ScoreBoostPickup> {
public:
    ScoreBoostPickup() = default;
    ScoreBoostPickup(const ScoreBoostPickup& other) = default;
};

} // namespace Vellgate::Interactables
