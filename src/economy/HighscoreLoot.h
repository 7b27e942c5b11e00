#pragma once
// The reward kind of the highscore celebration: its amount is the new
// score. Paying it pays nothing; the celebration submits the score.

#include "economy/LootParameters.h"

namespace Vellgate::Economy {

class HighscoreLoot final : public LootParameters {};

} // namespace Vellgate::Economy
