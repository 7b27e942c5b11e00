/*
 * Keeps the amount, the end time and two seen flags of the current record. Neither the amount's
 * limit nor the passing of the end time is checked here; callers do that.
 */
#pragma once
// The piggy bank. ResetPiggyBank empties it and ends it; the seen flags stay.

#include "persistence/ChangeableData.h"
#include "persistence/save/PiggyBankSaveData.h"

#include <optional>

namespace Vellgate::Persistence::Save {

class ChangeablePiggyBankSaveData final : public ChangeableData<PiggyBankSaveData> {
public:
    int amount() const { return _data->amount; }
    void setAmount(int value) { _data->amount = value; }
    // Empty after ResetPiggyBank or when no end time was stored.
    std::optional<Engine::DateTime> endTime() const { return _data->endTime; }
    void setEndTime(std::optional<Engine::DateTime> value) { _data->endTime = value; }
    bool infoPopupSeen() const { return _data->infoPopupSeen; }
    void setInfoPopupSeen(bool value) { _data->infoPopupSeen = value; }
    bool newPiggyBankSeen() const { return _data->newPiggyBankSeen; }
    void setNewPiggyBankSeen(bool value) { _data->newPiggyBankSeen = value; }
    // To show either notice again for the next bank, clear its flag through its own setter as
    // well.
    void ResetPiggyBank() {
        _data->amount = 0;
        _data->endTime.reset();
    }
};

} // namespace Vellgate::Persistence::Save
