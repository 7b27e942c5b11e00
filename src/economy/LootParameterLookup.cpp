/*
 * Finds reward kinds by their stored identifier in a table filled at the first query. Both lookups
 * share that table, so the list and the kinds' names must be final by then; later changes to
 * either are not picked up.
 */
#include "economy/LootParameterLookup.h"

#include "economy/LootParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

const Engine::OrderedMap<std::string, LootParameters*>& LootParameterLookup::lootParamLookup() {
    if (!_built) {
        for (LootParameters* kind : _lootParameters)
            if (kind) _lootParamLookup.insert_or_assign(kind->serializableId(), kind);
        // A flag marks the table as built, so a list with no usable kinds is not walked again at
        // each query.
        _built = true;
    }
    return _lootParamLookup;
}

LootParameters& LootParameterLookup::LookUp(std::string_view id) {
    if (LootParameters* kind = TryGet(id)) return *kind;
    throw Engine::ArgumentOutOfRangeError(std::string(id));
}

LootParameters* LootParameterLookup::TryGet(std::string_view id) {
    const auto& table = lootParamLookup();
    auto it = table.find(std::string(id));
    return it == table.end() ? nullptr : it->second;
}

void LootParameterLookup::Reflect(Engine::TypeBuilder<LootParameterLookup>& t) {
    t.Name("LootParameterLookup").Field("_lootParameters", &LootParameterLookup::_lootParameters);
}

} // namespace Vellgate::Economy
