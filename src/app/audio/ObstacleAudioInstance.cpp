/*
 * Wraps an audio instance as an obstacle's sound and keeps its definition loaded alongside it.
 * Create loads the definition by name, builds the instance, sets its follow target and hands both
 * to the wrapper. After that each call is passed straight to the instance.
 */
#include "app/audio/ObstacleAudioInstance.h"

#include "app/audio/AudioDefinition.h"
#include "app/audio/AudioInstance.h"
#include "core/logging/Log.h"
#include "engine/assets/Resources.h"

namespace Vellgate::App::Audio {

namespace {
const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("ObstacleAudioInstance");
    return *log;
}
} // namespace

std::unique_ptr<Interactables::IObstacleSound> ObstacleAudioInstance::Create(const std::string& audioDefinition,
                                                                             Engine::Transform* follow) {
    // An empty name or missing resources returns null without logging; the error below is kept for
    // a name that fails to load.
    if (audioDefinition.empty() || !Engine::Resources::installed()) return nullptr;
    std::shared_ptr<AudioDefinition> definition =
        Engine::Resources::Load<AudioDefinition>(DefinitionFolder + audioDefinition);
    if (!definition) {
        ClassLog().Error("No audio definition named " + audioDefinition);
        return nullptr;
    }
    // The instance gets a bare pointer, so the shared definition is moved into the wrapper to
    // outlive it: _definition is declared before _instance and is thus destroyed after it.
    auto instance = std::make_unique<AudioInstance>(definition.get());
    instance->SetFollowTarget(follow);
    return std::make_unique<ObstacleAudioInstance>(std::move(definition), std::move(instance));
}

ObstacleAudioInstance::ObstacleAudioInstance(std::shared_ptr<const AudioDefinition> definition,
                                             std::unique_ptr<AudioInstance> instance)
    : _definition(std::move(definition)), _instance(std::move(instance)) {}

ObstacleAudioInstance::~ObstacleAudioInstance() = default;

// These calls use _instance unchecked, so the constructor must be given a non-null one.
bool ObstacleAudioInstance::isPlaying() const { return _instance->isPlaying(); }
void ObstacleAudioInstance::Play() { _instance->Play(); }
void ObstacleAudioInstance::Stop() { _instance->Stop(); }
void ObstacleAudioInstance::SetVolume(float volume) { _instance->SetVolume(volume); }
void ObstacleAudioInstance::SetFollowTarget(Engine::Transform* target) { _instance->SetFollowTarget(target); }
void ObstacleAudioInstance::Release() { _instance->Release(); }

} // namespace Vellgate::App::Audio
