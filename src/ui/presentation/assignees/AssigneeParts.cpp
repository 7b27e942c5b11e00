/*
 * Null-tolerant helpers for optional scene parts, plus a type test for coin items.
 */
#include "ui/presentation/assignees/AssigneeParts.h"

#include "economy/CoinParameters.h"
#include "economy/records/CurrencyItem.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::UI::Presentation {

void AssigneeParts::SetActive(Engine::SceneObject* part, bool active) {
    if (part) part->SetActive(active);
}

// False for a missing part or one already in the wanted state, so callers can skip a needless
// layout pass.
bool AssigneeParts::Show(Engine::SceneObject* part, bool shown) {
    if (!part || part->activeSelf() == shown) return false;
    part->SetActive(shown);
    return true;
}

bool AssigneeParts::IsCoin(const Economy::CurrencyItem& item) {
    return dynamic_cast<const Economy::CoinParameters*>(item.type()) != nullptr;
}

} // namespace Vellgate::UI::Presentation
