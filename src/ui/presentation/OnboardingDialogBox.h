#pragma once
// The dialog box onboarding steps speak through. Least form: the
// component the onboarding references hold; the presentation issue gives
// it its content.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Presentation {

class OnboardingDialogBox : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<OnboardingDialogBox>& t);
};

} // namespace Vellgate::UI::Presentation
