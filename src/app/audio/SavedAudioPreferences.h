#pragma once
// The audio preferences of the save game's preferences record: "music"
// and "soundEffects". Reads and writes go to the record of the save game
// it was given; writing the file stays the save game's.

#include "app/audio/IAudioPreferences.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::App::Audio {

class SavedAudioPreferences final : public IAudioPreferences {
public:
    explicit SavedAudioPreferences(std::shared_ptr<Persistence::Save::ISaveGame> save);

    bool music() const override;
    void setMusic(bool value) override;
    bool soundEffects() const override;
    void setSoundEffects(bool value) override;

    static void Reflect(Engine::TypeBuilder<SavedAudioPreferences>& t);

private:
    std::shared_ptr<Persistence::Save::ISaveGame> _save;
};

} // namespace Vellgate::App::Audio
