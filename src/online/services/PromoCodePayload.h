#pragma once
// The rewards of a redeemed code, as the caller receives them. The service
// reuses one payload for every redemption, so a caller takes the loot
// before it starts the next one.

#include "economy/Loot.h"

#include <optional>
#include <vector>

namespace Vellgate::Online {

struct PromoCodePayload {
    // Absent until a redemption with content has run.
    std::optional<std::vector<Economy::Loot>> lootItems;

    void Cleanup() {
        if (lootItems) lootItems->clear();
    }
};

} // namespace Vellgate::Online
