#pragma once
// The content check of the vaults, beyond what loading checks: every
// VaultParameterStore holds each of Tier1 to Tier6, and each of its kinds
// has a loot table, a size above 0 and a roll range from at least 1 with
// its minimum not above its maximum; every level of every VaultRoomData
// has a base hacking power above 0 and 0 to 3 robot slots (the vault
// service keeps one more slot to buy, and hacking strength is counted over
// at most 4). A problem names the file and field.

#include "engine/assets/ContentCheck.h"

#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Hideout::Vaults {

class VaultContentCheck {
public:
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::Hideout::Vaults
