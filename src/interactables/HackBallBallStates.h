#pragma once
// What became of one hack ball in a run, as the end-of-run analytics tell
// it: CouldNotPickup while its pickup is out and its fate open, Missed when
// the pickup went away with its ball after the runner had passed it,
// PickedUp when the runner took it.

#include <cstdint>

namespace Vellgate::Interactables {

enum class HackBallBallStates : std::int32_t { CouldNotPickup = -1, Missed = 0, PickedUp = 1 };

} // namespace Vellgate::Interactables
