#pragma once
// A sound effect that fits the time it is played for: Play takes the clip
// whose length is closest to the duration asked (the first of equally
// close clips; none from an empty list, leaving the definition's own) as
// the override clip of its sound instance, made from _audioDefinition on
// first use, and plays it. Running while the instance plays; Stop stops
// it. Without a definition it plays nothing.

#include "rendering/VFX.h"

#include <memory>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Vellgate::App::Audio {

class AudioDefinition;
class AudioInstance;

class FlexibleDurationAudioVFX : public Rendering::VFX {
public:
    FlexibleDurationAudioVFX();
    // Designer fields only: a copy makes its own sound instance.
    FlexibleDurationAudioVFX(const FlexibleDurationAudioVFX& other);
    ~FlexibleDurationAudioVFX() override;

    bool isEffectActive() const override;
    // The clip whose length is closest to duration; null for none.
    static const Engine::AudioClip* ClosestClip(const std::vector<Engine::AudioClip*>& clips, float duration);
    AudioInstance* instance() const { return _instance.get(); }

    std::vector<Engine::AudioClip*> _audioClips;
    const AudioDefinition* _audioDefinition = nullptr;

    static void Reflect(Engine::TypeBuilder<FlexibleDurationAudioVFX>& t);

protected:
    void OnPlay() override;
    void OnStop() override;

private:
    std::unique_ptr<AudioInstance> _instance;
};

} // namespace Vellgate::App::Audio
