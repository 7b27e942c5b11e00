#include "economy/Loot.h"

#include "economy/LootParameters.h"

namespace Vellgate::Economy {

std::string Loot::icon() const { return _parameters ? _parameters->icon() : std::string(); }

std::string Loot::iconBig() const { return _parameters ? _parameters->iconBig() : std::string(); }

} // namespace Vellgate::Economy
