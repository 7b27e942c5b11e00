#pragma once
// The two saved audio preferences, "music" and "soundEffects" of the
// player's preferences record. The save game's preferences wrapper
// implements it (the composition root adapts it); tests use a double.
// Setting one stores it in the record; writing the file is the save game's.

namespace Vellgate::App::Audio {

class IAudioPreferences {
public:
    virtual ~IAudioPreferences() = default;
    virtual bool music() const = 0;
    virtual void setMusic(bool value) = 0;
    virtual bool soundEffects() const = 0;
    virtual void setSoundEffects(bool value) = 0;
};

} // namespace Vellgate::App::Audio
