#pragma once
// A scene component that plays a definition when asked, without code of its
// own: the instance is made on the component's first frame; Play before
// then does nothing.

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Vellgate::App::Audio {

class AudioDefinition;
class AudioInstance;

class PlayableSound final : public Engine::Behaviour {
public:
    PlayableSound();
    PlayableSound(const PlayableSound& other);
    PlayableSound& operator=(const PlayableSound&) = delete;
    ~PlayableSound() override;

    void setAudioDefinition(const AudioDefinition* value) { _audioDefinition = value; }
    void Play();
    AudioInstance* instance() const { return _instance.get(); }

    static void Reflect(Engine::TypeBuilder<PlayableSound>& t);

protected:
    void Start() override;

private:
    const AudioDefinition* _audioDefinition = nullptr;
    std::unique_ptr<AudioInstance> _instance;
};

} // namespace Vellgate::App::Audio
