#pragma once
// An obstacle's sound in the running game: an audio instance of the
// definition, following the obstacle's model. Create answers null for an
// unknown definition (logged at error level once per call), so the
// obstacle stays silent rather than failing.

#include "interactables/IObstacleSound.h"

#include <memory>
#include <string>

namespace Engine {
class Transform;
}

namespace Vellgate::App::Audio {

class AudioDefinition;
class AudioInstance;

class ObstacleAudioInstance final : public Interactables::IObstacleSound {
public:
    // Definitions live under this content folder, by name.
    static constexpr const char* DefinitionFolder = "Audio/Definitions/";

    static std::unique_ptr<Interactables::IObstacleSound> Create(const std::string& audioDefinition,
                                                                 Engine::Transform* follow);

    ObstacleAudioInstance(std::shared_ptr<const AudioDefinition> definition, std::unique_ptr<AudioInstance> instance);
    ~ObstacleAudioInstance() override;

    bool isPlaying() const override;
    void Play() override;
    void Stop() override;
    void SetVolume(float volume) override;
    void Release() override;
    void SetFollowTarget(Engine::Transform* target) override;

private:
    std::shared_ptr<const AudioDefinition> _definition;
    std::unique_ptr<AudioInstance> _instance;
};

} // namespace Vellgate::App::Audio
