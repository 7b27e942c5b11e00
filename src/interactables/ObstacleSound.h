#pragma once
// An obstacle's slot for one sound: empty until Create finds a definition
// and a context that makes sounds, then kept for the obstacle's life. A
// copy (a template instantiated) starts empty, so no two obstacles share a
// sound. Every call on an empty slot does nothing.

#include "interactables/IObstacleSound.h"

#include <memory>
#include <string>

namespace Engine {
class Transform;
}

namespace Vellgate::Interactables {

class ObstacleSound {
public:
    ObstacleSound() = default;
    ObstacleSound(const ObstacleSound&) {}
    ObstacleSound& operator=(const ObstacleSound&) { return *this; }

    // Makes the sound once (later calls keep the first); none for an empty
    // definition.
    void Create(const std::string& audioDefinition, Engine::Transform* follow);
    bool exists() const { return _sound != nullptr; }
    bool isPlaying() const { return _sound && _sound->isPlaying(); }
    void Play() {
        if (_sound) _sound->Play();
    }
    void Stop() {
        if (_sound) _sound->Stop();
    }
    void Release() {
        if (_sound) _sound->Release();
    }
    void SetVolume(float volume) {
        if (_sound) _sound->SetVolume(volume);
    }
    void Follow(Engine::Transform* target) {
        if (_sound) _sound->SetFollowTarget(target);
    }
    // 1 at the runner, falling to 0 at MinAudioDistance.
    static float VolumeAt(float distance);

    static constexpr float MinAudioDistance = 50.0f;

private:
    std::unique_ptr<IObstacleSound> _sound;
};

} // namespace Vellgate::Interactables
