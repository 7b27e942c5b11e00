/*
 * Forwards each preference read and write to the save game's preferences record, fetched anew on
 * every call, so no copy is held here that could go stale.
 */
#include "app/audio/SavedAudioPreferences.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::App::Audio {

SavedAudioPreferences::SavedAudioPreferences(std::shared_ptr<Persistence::Save::ISaveGame> save)
    : _save(std::move(save)) {
    // Tests the member, because the parameter has already been moved from and would be null even
    // for a valid save game.
    if (!_save) throw Engine::ArgumentNullError("save");
}

bool SavedAudioPreferences::music() const { return _save->preferences().music(); }

void SavedAudioPreferences::setMusic(bool value) { _save->preferences().setMusic(value); }

bool SavedAudioPreferences::soundEffects() const { return _save->preferences().soundEffects(); }

void SavedAudioPreferences::setSoundEffects(bool value) { _save->preferences().setSoundEffects(value); }

void SavedAudioPreferences::Reflect(Engine::TypeBuilder<SavedAudioPreferences>& t) {
    t.Name("SavedAudioPreferences").Implements<IAudioPreferences>();
}

} // namespace Vellgate::App::Audio
