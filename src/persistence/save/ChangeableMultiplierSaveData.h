/*
 * Reads and writes the multiplier and its token count in the current record.
 */
#pragma once
// The meta score multiplier's view of its record.

#include "persistence/ChangeableData.h"
#include "persistence/save/MultiplierSaveData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableMultiplierSaveData final : public ChangeableData<MultiplierSaveData> {
public:
    int scoreMultiplier() const { return _data->scoreMultiplier; }
    void setScoreMultiplier(int value) { _data->scoreMultiplier = std::move(value); }
    int scoreMultiplierTokens() const { return _data->scoreMultiplierTokens; }
    // Replaces the count and does not add to it: to give two tokens to a player with three, pass
    // 5. The multiplier stays unchanged.
    void setScoreMultiplierTokens(int value) { _data->scoreMultiplierTokens = std::move(value); }
};

} // namespace Vellgate::Persistence::Save
