/*
 * Finds a reward's replacement sprite by scanning the table in order.
 */
#include "ui/core/IconOverride.h"

namespace Vellgate::UI::Core {

std::optional<std::string> IconOverride::GetIconOverride(const Economy::LootParameters* lootParameters) const {
    // Without this, a null argument would match an entry whose own parameters were left null.
    if (!lootParameters) return std::nullopt;
    for (const IconOverrideData& entry : _iconOverrideData) {
        if (entry.parameterToOverride() == lootParameters) return entry.overrideSprite();
    }
    return std::nullopt;
}

} // namespace Vellgate::UI::Core
