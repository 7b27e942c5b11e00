#pragma once
// Plays a definition on chosen component events, without code: for each
// event the play set is checked first, then the stop set. The trigger
// events count only for another collider whose layer is in _triggerLayers
// (bit n for layer n; designers usually pick the "Character" layer).
// Disable is ignored while the application quits (ApplicationState), so shutting down does not
// cut sounds mid-way; after Destroy the instance is released.
//
// Fails: playing without a definition throws ArgumentError("definition")
// from AudioInstance.

#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Transform;
}

namespace Vellgate::App::Audio {

class AudioDefinition;
class AudioInstance;

class AudioPlayer final : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    enum BehaviourEvent : std::int32_t {
        Created = 1,
        Enable = 2,
        FirstFrame = 4,
        TriggerEnter = 8,
        Disable = 16,
        Destroy = 32,
        TriggerExit = 64,
    };

    AudioPlayer();
    AudioPlayer(const AudioPlayer& other);
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    ~AudioPlayer() override;

    void Play();
    void Stop();
    AudioInstance* instance() const { return _instance.get(); }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Designer settings.
    const AudioDefinition* _audioDefinition = nullptr;
    Engine::Transform* _followTarget = nullptr;
    std::int32_t _playOn = Enable;
    std::int32_t _stopOn = Disable;
    std::uint32_t _triggerLayers = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Handle(BehaviourEvent e);
    bool InTriggerLayers(const Engine::Collider& other) const;

    std::unique_ptr<AudioInstance> _instance;
};

} // namespace Vellgate::App::Audio
