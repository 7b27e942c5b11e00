/*
 * Makes the sound once in the constructor and keeps it, so RunAction only starts it, again on each
 * replay.
 */
#include "onboarding/PlayAudioSequence.h"

#include "ui/core/IUISound.h"
#include "ui/presentation/OnboardingWidgets.h"

namespace Vellgate::Onboarding {

PlayAudioSequence::PlayAudioSequence(const std::string& audioDefinition)
    : _audioInstance(UI::Presentation::CreateWidgetSound(audioDefinition)) {}

void PlayAudioSequence::RunAction() {
    if (_audioInstance) _audioInstance->Play();
}

} // namespace Vellgate::Onboarding
