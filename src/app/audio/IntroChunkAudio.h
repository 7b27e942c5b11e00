#pragma once
// The intro chunk's sounds (level's IIntroAudio): the security camera's
// idle toss, one sound per idle variation and the cinematic's sounds, each
// played after its own delay following the pivot the asking chunk hands
// over (its own props' audio pivot). It sits in the main scene; the
// composition root hands it to the intro chunks. It makes the
// toss's and the variations' instances when it starts, each cinematic
// sound's on its first play, and releases them all when destroyed.
//
// The toss may play while the audio system (given by the composition root,
// held weakly) lets it: its sound-effect toggle; without one it may not.
// Unset definitions, and indexes without a sound, are skipped.

#include "engine/scene/Behaviour.h"
#include "level/chunks/IIntroAudio.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::App::Audio {

class AudioDefinition;
class IAudioInstance;
class IAudioSystem;

class IntroChunkAudio : public Engine::Behaviour, public Level::IIntroAudio {
public:
    // One cinematic sound: made on first use, played delay seconds after
    // Play, following the pivot when one is given.
    struct AudioEntry {
        const AudioDefinition* _audioDefinition = nullptr;
        float delay = 0.0f;
        std::shared_ptr<IAudioInstance> instance;

        void Play(Engine::Transform* pivot);
        static void Reflect(Engine::TypeBuilder<AudioEntry>& t);
    };

    IntroChunkAudio();
    // Designer fields only: a copy has made no sound yet.
    IntroChunkAudio(const IntroChunkAudio& other);
    ~IntroChunkAudio() override;
    static void Reflect(Engine::TypeBuilder<IntroChunkAudio>& t);

    const AudioDefinition* _idleTossAudio = nullptr;
    std::vector<const AudioDefinition*> _idleVariationAudio;
    std::vector<AudioEntry> _audioEntries;

    void StopMenuSounds() override;
    bool isTossPlaying() const override;
    bool CanPlayToss() const override;
    void PlayToss() override;
    void StopToss() override;
    void FadeOutToss(float seconds) override;
    bool isIdleVariationPlaying(int index) const override;
    void PlayIdleVariation(int index) override;
    void SetMenuVolume(float volume) override;
    void PlayCinematic(Engine::Transform* pivot) override;

    void setAudioSystem(std::weak_ptr<IAudioSystem> system) { _audioSystem = std::move(system); }
    // Null before Start or without a toss definition.
    IAudioInstance* tossInstance() const { return _idleTossAudioInstance.get(); }
    IAudioInstance* idleVariationInstance(int index) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MakeInstances();
    void Release();

    std::unique_ptr<IAudioInstance> _idleTossAudioInstance;
    std::vector<std::unique_ptr<IAudioInstance>> _idleVariationAudioInstances;
    std::weak_ptr<IAudioSystem> _audioSystem;
    bool _made = false;
};

} // namespace Vellgate::App::Audio
