/*
 * Passes the graphics preferences through to the save game's preferences record. Nothing is
 * cached: each getter and setter asks the save for its record again, so a value changed elsewhere
 * in that record is seen on the next read.
 */
#include "app/device/SavedQualityPreferences.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::App::Device {

SavedQualityPreferences::SavedQualityPreferences(std::shared_ptr<Persistence::Save::ISaveGame> save)
    : _save(std::move(save)) {
    // Checked once here, because the other methods use the pointer without a test.
    if (!_save) throw Engine::ArgumentNullError("save");
}

std::optional<bool> SavedQualityPreferences::highQualityGraphics() const {
    return _save->preferences().highQualityGraphics();
}

// An empty optional is handed on as it is, so "not chosen" stays distinct from false.
void SavedQualityPreferences::setHighQualityGraphics(std::optional<bool> value) {
    _save->preferences().setHighQualityGraphics(value);
}

std::optional<bool> SavedQualityPreferences::highFrameRate() const { return _save->preferences().highFrameRate(); }

void SavedQualityPreferences::setHighFrameRate(std::optional<bool> value) {
    _save->preferences().setHighFrameRate(value);
}

std::optional<bool> SavedQualityPreferences::benchmarkResult() const { return _save->preferences().benchmarkResult(); }

void SavedQualityPreferences::setBenchmarkResult(std::optional<bool> value) {
    _save->preferences().setBenchmarkResult(value);
}

void SavedQualityPreferences::Reflect(Engine::TypeBuilder<SavedQualityPreferences>& t) {
    t.Name("SavedQualityPreferences").Implements<IQualityPreferences>();
}

} // namespace Vellgate::App::Device
