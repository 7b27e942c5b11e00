/*
 * Passes the settings through to the current record; setting one only stores it and applies
 * nothing to sound or graphics. Music and sound effects are plain on or off, while the other
 * choices can also be unset.
 */
#pragma once
// The player's sound, music, language and graphics choices.

#include "persistence/ChangeableData.h"
#include "persistence/save/PreferencesSaveData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeablePreferencesSaveData final : public ChangeableData<PreferencesSaveData> {
public:
    const std::optional<std::string>& language() const { return _data->language; }
    void setLanguage(std::optional<std::string> value) { _data->language = std::move(value); }
    bool music() const { return _data->music; }
    void setMusic(bool value) { _data->music = std::move(value); }
    bool soundEffects() const { return _data->soundEffects; }
    void setSoundEffects(bool value) { _data->soundEffects = std::move(value); }
    // Has three states: unset, off and on. Testing the optional itself tells whether a choice is
    // stored, so a stored false also passes that test; read the value to get the choice.
    std::optional<bool> highQualityGraphics() const { return _data->highQualityGraphics; }
    void setHighQualityGraphics(std::optional<bool> value) { _data->highQualityGraphics = std::move(value); }
    std::optional<bool> highFrameRate() const { return _data->highFrameRate; }
    void setHighFrameRate(std::optional<bool> value) { _data->highFrameRate = std::move(value); }
    // Kept apart from the two graphics choices: storing a result changes neither of them.
    std::optional<bool> benchmarkResult() const { return _data->benchmarkResult; }
    void setBenchmarkResult(std::optional<bool> value) { _data->benchmarkResult = std::move(value); }
};

} // namespace Vellgate::Persistence::Save
