#include "ui/presentation/OnboardingDialogBox.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Presentation {

void OnboardingDialogBox::Reflect(Engine::TypeBuilder<OnboardingDialogBox>& t) {
    t.Name("OnboardingDialogBox").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Presentation
