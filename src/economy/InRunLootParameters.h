#pragma once
// A reward kind that appears in the run. Least form: the kind only; the
// economy issue adds the in-run template.

#include "economy/LootParameters.h"

namespace Vellgate::Economy {

class InRunLootParameters : public LootParameters {};

} // namespace Vellgate::Economy
