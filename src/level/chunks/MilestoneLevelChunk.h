#pragma once
// A chunk that carries a distance milestone. Least form: only its kind; the
// milestone feature adds the milestone sign and its placement.

#include "level/chunks/LevelChunk.h"

namespace Vellgate::Level {

class MilestoneLevelChunk : public LevelChunk {};

} // namespace Vellgate::Level
