#pragma once
// What the story popup is opened with: the backdrop template (none: the
// popup's default one) and the story to play, normally a character
// story's sequence.

#include <memory>

namespace Vellgate::Onboarding {

class OnboardingBackground;
class OnboardingSequence;

struct StoryOnboardingPayload {
    OnboardingBackground* background = nullptr;
    std::shared_ptr<OnboardingSequence> sequence;
};

} // namespace Vellgate::Onboarding
