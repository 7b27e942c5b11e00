/*
 * Walks the vault parameter stores first and the vault room data second, and adds a problem for
 * each rule an asset breaks instead of stopping at the first. A store is tested twice: once by
 * asking it for each kind, then entry by entry. An asset that does not load adds nothing here and
 * the walk goes on. Problems come back in the order found, and an empty list means neither pass
 * found one.
 */
#include "hideout/vaults/VaultContentCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "hideout/VaultRoomData.h"
#include "hideout/vaults/VaultParameterStore.h"
#include "hideout/vaults/VaultParameters.h"

#include <memory>
#include <string>

namespace Vellgate::Hideout::Vaults {

namespace {

// The general check names a file that does not load.
template <class T>
std::shared_ptr<T> TryLoad(Engine::AssetDatabase& database, const std::string& path) {
    // Turns a load failure into null, which Run takes as a sign to skip to the next path. An
    // exception not derived from std::exception still leaves Run.
    try {
        return database.Load<T>(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

std::vector<Engine::ContentProblem> VaultContentCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "VaultParameterStore")) {
        const std::string file = database.FileFor(path).generic_string();
        const auto store = TryLoad<VaultParameterStore>(database, path);
        if (!store) continue;
        // Casting through int relies on the kinds from Tier1 to Tier6 having consecutive numbers.
        for (int kind = static_cast<int>(VaultType::Tier1); kind <= static_cast<int>(VaultType::Tier6); ++kind)
            if (!store->GetVaultParameters(static_cast<VaultType>(kind)))
                problems.push_back(
                    {file, file + ": _vaultParameters has no " + Upgrades::ToString(static_cast<VaultType>(kind))});
        for (std::size_t i = 0; i < store->_vaultParameters.size(); ++i) {
            const VaultParameters* vault = store->_vaultParameters[i];
            const std::string field = file + ": _vaultParameters[" + std::to_string(i) + "]";
            // The checks below read through the pointer, so an empty entry ends here. A store
            // listing Tier1 to Tier5 and one empty entry gives two problems: no Tier6 from the
            // loop above, and entry 5 empty.
            if (!vault) {
                problems.push_back({file, field + " is empty"});
                continue;
            }
            if (!vault->_lootTable) problems.push_back({file, field + "._lootTable is empty"});
            if (vault->_packetsToOpen <= 0) problems.push_back({file, field + "._packetsToOpen is not above 0"});
            // The maximum needs no test of its own: 0 to 3 fails the first half, 4 to 2 fails the
            // second, and whatever passes both has a maximum of at least 1.
            if (vault->_rollCountMin < 1 || vault->_rollCountMin > vault->_rollCountMax)
                problems.push_back({file, field + ": the roll range " + std::to_string(vault->_rollCountMin) + " to " +
                                              std::to_string(vault->_rollCountMax) + " is not from 1 upward"});
        }
    }
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "VaultRoomData")) {
        const std::string file = database.FileFor(path).generic_string();
        const auto data = TryLoad<VaultRoomData>(database, path);
        if (!data) continue;
        for (std::size_t i = 0; i < data->_upgrades.size(); ++i) {
            const VaultRoomUpgrade& level = data->_upgrades[i];
            const std::string field = file + ": _upgrades[" + std::to_string(i) + "]";
            if (level._roomHackingPower <= 0) problems.push_back({file, field + "._roomHackingPower is not above 0"});
            if (level._assigneeSlotAvailable < 0 || level._assigneeSlotAvailable > 3)
                problems.push_back({file, field + "._assigneeSlotAvailable is outside 0 to 3"});
        }
    }
    return problems;
}

} // namespace Vellgate::Hideout::Vaults
