#pragma once
// A reward paid as season-pass XP. Least form: the kind only.

#include "economy/LootParameters.h"

namespace Vellgate::Economy {

class SeasonPassXpLootParameters final : public LootParameters {};

} // namespace Vellgate::Economy
