#pragma once
// The headline widget of onboarding steps. Least form: the component the
// onboarding references hold; the onboarding issue gives it its content.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Onboarding {

class OnboardingHeadline : public Engine::Behaviour {};

} // namespace Vellgate::Onboarding
