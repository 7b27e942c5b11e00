/*
 * Switches the onboarding view's scene object and _isActive around the hooks: loading leaves it
 * hidden, gaining focus shows it and losing focus hides it again.
 */
#include "ui/core/OnboardingView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "ui/core/OnboardingReferences.h"

namespace Vellgate::UI::Core {

void OnboardingView::InvokeLoad(OnboardingReferences& references) {
    Load();
    if (Engine::SceneObject* object = sceneObject()) object->SetActive(false);
    references.setBackgroundInputEnabled(false);
    // When the lookup gives no text, the label is set to an empty string.
    if (Engine::Label* label = references.tapToContinueLabel())
        label->setText(strings().Get(TapToContinueKey).value_or(std::string()));
}

void OnboardingView::InvokeGainedFocus() {
    _isActive = true;
    if (Engine::SceneObject* object = sceneObject()) object->SetActive(true);
    GainedFocus();
}

void OnboardingView::InvokeLostFocus() {
    _isActive = false;
    LostFocus();
    // Hidden after the hook, so the object is not yet turned off while LostFocus runs.
    if (Engine::SceneObject* object = sceneObject()) object->SetActive(false);
}

void OnboardingView::Reflect(Engine::TypeBuilder<OnboardingView>& t) { t.Name("OnboardingView").Base<View>(); }

} // namespace Vellgate::UI::Core
