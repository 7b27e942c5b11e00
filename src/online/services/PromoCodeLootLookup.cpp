/*
 * Looks up a content key in the designer's list by a linear scan, and describes the list and its
 * entries to reflection.
 */
#include "online/services/PromoCodeLootLookup.h"

#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

// The result points into _lootLookup, so it holds until that vector changes. A found entry can
// still have a null lootParameter, which the caller has to test.
const LootReference* PromoCodeLootLookup::Find(std::string_view key) const {
    for (const LootReference& entry : _lootLookup)
        if (entry.key == key) return &entry;
    return nullptr;
}

void LootReference::Reflect(Engine::TypeBuilder<LootReference>& t) {
    t.Name("LootReference").Field("key", &LootReference::key).Field("lootParameter", &LootReference::lootParameter);
}

void PromoCodeLootLookup::Reflect(Engine::TypeBuilder<PromoCodeLootLookup>& t) {
    t.Name("PromoCodeLootLookup").Field("_lootLookup", &PromoCodeLootLookup::_lootLookup);
}

} // namespace Vellgate::Online
