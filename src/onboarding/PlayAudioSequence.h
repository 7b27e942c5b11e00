#pragma once
// A single-frame step that plays a UI sound, made from its definition name
// when the step is made (silent without a UI system).

#include "onboarding/SingleFrameSequence.h"

#include <memory>
#include <string>

namespace Vellgate::UI::Core {
class IUISound;
}

namespace Vellgate::Onboarding {

class PlayAudioSequence final : public SingleFrameSequence {
public:
    explicit PlayAudioSequence(const std::string& audioDefinition);
    void RunAction() override;

private:
    std::shared_ptr<UI::Core::IUISound> _audioInstance;
};

} // namespace Vellgate::Onboarding
