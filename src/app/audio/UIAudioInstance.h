#pragma once
// A UI sound in the running game (the UI's IUISound): an audio instance of
// a definition under "Audio/Definitions/", by name. The loading state
// hands Create to the UI system as its sound factory, so popups and
// buttons play their sounds. Create answers null for an empty name or an
// unknown definition (logged at error level), so the view stays silent
// rather than failing.

#include "ui/core/IUISound.h"

#include <memory>
#include <string>

namespace Vellgate::App::Audio {

class AudioDefinition;
class AudioInstance;

class UIAudioInstance final : public UI::Core::IUISound {
public:
    static std::unique_ptr<UI::Core::IUISound> Create(const std::string& audioDefinition);

    UIAudioInstance(std::shared_ptr<const AudioDefinition> definition, std::unique_ptr<AudioInstance> instance);
    ~UIAudioInstance() override;

    void Play() override;
    void Stop() override;
    bool isPlaying() const;

private:
    std::shared_ptr<const AudioDefinition> _definition;
    std::unique_ptr<AudioInstance> _instance;
};

} // namespace Vellgate::App::Audio
