/*
 * Sorts the audio types by how content uses them: the play mode enum, the data assets and a nested
 * entry type go to the type registry, while the components go to the factory. The engine's own
 * audio types are registered first, in the same call.
 */
#include "app/audio/AudioContentTypes.h"

#include "app/audio/AudioDefinition.h"
#include "app/audio/AudioSystem.h"
#include "app/audio/CharacterAudio.h"
#include "app/audio/FlexibleDurationAudioVFX.h"
#include "app/audio/IntroChunkAudio.h"
#include "app/audio/PlayableSound.h"
#include "app/audio/StateBasedAudioData.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"

namespace Vellgate::App::Audio {

void AudioContentTypes::Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    Engine::AudioTypes::Register(registry);
    registry.Register<AudioPlayMode>([](Engine::TypeBuilder<AudioPlayMode>& t) {
        // Each enumerator is paired with its text name by hand, so a new play mode needs a line
        // here as well.
        t.Name("AudioPlayMode")
            .Value("OneShot", AudioPlayMode::OneShot)
            .Value("Interrupted", AudioPlayMode::Interrupted)
            .Value("Loop", AudioPlayMode::Loop);
    });
    registry.Register<AudioDefinition>();
    registry.Register<StateBasedAudioData>();
    components.Register<Engine::AudioSource>();
    components.Register<Engine::AudioListener>();
    components.Register<AudioSystem>();
    components.Register<PlayableSound>();
    components.Register<CharacterAudio>();
    components.Register<FlexibleDurationAudioVFX>();
    // The entry is a plain nested type and not a component, so it goes to the registry while its
    // owner goes to the factory.
    registry.Register<IntroChunkAudio::AudioEntry>();
    components.Register<IntroChunkAudio>();
}

} // namespace Vellgate::App::Audio
