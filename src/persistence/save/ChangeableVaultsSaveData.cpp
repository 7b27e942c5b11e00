#include "persistence/save/ChangeableVaultsSaveData.h"

#include "persistence/save/SaveTime.h"

namespace Vellgate::Persistence::Save {

void ChangeableVaultsSaveData::setActiveVault(std::optional<VaultState> value) {
    // Stamp first: when no clock exists the record stays as it was.
    const Engine::DateTime now = SaveTime::UtcNow();
    _data->activeVault = std::move(value);
    _data->activeVaultStateLastChanged = now;
}

} // namespace Vellgate::Persistence::Save
