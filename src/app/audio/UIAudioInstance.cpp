/*
 * Creates UI sounds from definitions loaded by name and passes playback on to an AudioInstance.
 * The wrapper owns both the definition and the instance, since the instance is built from a bare
 * pointer to the definition.
 */
#include "app/audio/UIAudioInstance.h"

#include "app/audio/AudioDefinition.h"
#include "app/audio/AudioInstance.h"
#include "app/audio/ObstacleAudioInstance.h"
#include "core/logging/Log.h"
#include "engine/assets/Resources.h"

namespace Vellgate::App::Audio {

namespace {
const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("UIAudioInstance");
    return *log;
}
} // namespace

std::unique_ptr<UI::Core::IUISound> UIAudioInstance::Create(const std::string& audioDefinition) {
    // An empty name or absent resources give null without a log entry; only a name that fails to
    // load is reported.
    if (audioDefinition.empty() || !Engine::Resources::installed()) return nullptr;
    std::shared_ptr<AudioDefinition> definition =
        Engine::Resources::Load<AudioDefinition>(ObstacleAudioInstance::DefinitionFolder + audioDefinition);
    if (!definition) {
        ClassLog().Error("No audio definition named " + audioDefinition);
        return nullptr;
    }
    // Must run before the definition is moved below, because get() on a moved-from shared_ptr
    // returns null.
    auto instance = std::make_unique<AudioInstance>(definition.get());
    return std::make_unique<UIAudioInstance>(std::move(definition), std::move(instance));
}

UIAudioInstance::UIAudioInstance(std::shared_ptr<const AudioDefinition> definition,
                                 std::unique_ptr<AudioInstance> instance)
    : _definition(std::move(definition)), _instance(std::move(instance)) {}

// Members are destroyed in reverse order of declaration, so the instance goes before the
// definition.
UIAudioInstance::~UIAudioInstance() = default;

void UIAudioInstance::Play() { _instance->Play(); }
void UIAudioInstance::Stop() { _instance->Stop(); }
bool UIAudioInstance::isPlaying() const { return _instance->isPlaying(); }

} // namespace Vellgate::App::Audio
