/*
 * Registers every listener, copies included, with the engine active when it is constructed and
 * unregisters it on destruction; one made while no engine is active stays unregistered.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioEngine.h"

namespace Engine {

AudioListener::AudioListener() {
    if (AudioEngine* engine = AudioEngine::active()) engine->AddListener(*this);
}

AudioListener::AudioListener(const AudioListener& other) : Behaviour(other) {
    if (AudioEngine* engine = AudioEngine::active()) engine->AddListener(*this);
}

AudioListener::~AudioListener() {
    if (_engine) _engine->RemoveListener(*this);
}

void AudioListener::Reflect(TypeBuilder<AudioListener>& t) { t.Name("AudioListener").Base<Behaviour>(); }

} // namespace Engine
