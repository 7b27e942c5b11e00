/*
 * Plays one definition through an instance that Start creates and Play reuses.
 */
#include "app/audio/PlayableSound.h"

#include "app/audio/AudioDefinition.h"
#include "app/audio/AudioInstance.h"

namespace Vellgate::App::Audio {

PlayableSound::PlayableSound() = default;
// The definition is shared with the copy but the instance is not, so a copy stays silent until its
// own Start has run.
PlayableSound::PlayableSound(const PlayableSound& other)
    : Engine::Behaviour(other), _audioDefinition(other._audioDefinition) {}
PlayableSound::~PlayableSound() = default;

void PlayableSound::Start() { _instance = std::make_unique<AudioInstance>(_audioDefinition); }

void PlayableSound::Play() {
    if (_instance) _instance->Play();
}

void PlayableSound::Reflect(Engine::TypeBuilder<PlayableSound>& t) {
    t.Name("PlayableSound").Base<Engine::Behaviour>().Field("_audioDefinition", &PlayableSound::_audioDefinition);
}

} // namespace Vellgate::App::Audio
