/*
 * Checks the upgrade identifiers in the purchase data assets and registers the data's fields for
 * reflection. Check loads the assets one by one and collects the problems instead of stopping at
 * the first, so a single run reports them all.
 */
#include "economy/PurchaseData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeBuilder.h"

#include <exception>

namespace Vellgate::Economy {

std::vector<Engine::ContentProblem> PurchaseData::Check(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "PurchaseData")) {
        const std::string file = database.FileFor(path).generic_string();
        // Declared outside the try block so that the loaded data can be used after it, while the
        // catch covers the loading alone.
        std::shared_ptr<PurchaseData> data;
        try {
            data = database.Load<PurchaseData>(path);
        } catch (const std::exception&) {
            continue; // the general check names a file that does not load
        }
        // The message joins file, collection prefix and finding: file "f", prefix "p" and finding
        // "w" give "f: _upgrades.p: w".
        for (Hideout::Upgrades::AbstractUpgradeCollection* collection : data->_upgrades.collections())
            for (const std::string& wrong : collection->CheckIdentifiers())
                problems.push_back({file, file + ": _upgrades." + collection->upgradeIdPrefix() + ": " + wrong});
    }
    return problems;
}

void PurchaseData::Reflect(Engine::TypeBuilder<PurchaseData>& t) {
    t.Name("PurchaseData")
        .Field("_shieldForCoins", &PurchaseData::_shieldForCoins)
        .Field("_upgrades", &PurchaseData::_upgrades)
        .Field("_workshopUnlock", &PurchaseData::_workshopUnlock)
        .Field("_vaultHackingSlot", &PurchaseData::_vaultHackingSlot);
}

} // namespace Vellgate::Economy
