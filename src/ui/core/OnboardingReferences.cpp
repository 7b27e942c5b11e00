/*
 * Gathers the parts of the onboarding screen and turns its two input blockers into simple input
 * switches. The background and foreground switches share the same helpers but act on separate
 * blockers, so one can be closed while the other stays open.
 */
#include "ui/core/OnboardingReferences.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/core/Widget.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/OnboardingHeadline.h"

namespace Vellgate::UI::Core {

namespace {
// Without a blocker nothing stops input.
bool InputEnabled(const Widget* blocker) { return !blocker || !blocker->enabled(); }
// The sense is inverted: allowing input disables the blocker, and false enables it. Without a
// blocker the call does nothing, so input still reads as enabled after a request to turn it off.
void SetInputEnabled(Widget* blocker, bool value) {
    if (blocker) blocker->setEnabled(!value);
}
} // namespace

// Read from the blocker itself, with no copy kept here, so a change made directly to the widget
// shows up too.
bool OnboardingReferences::backgroundInputEnabled() const { return InputEnabled(_inputBlocker); }
void OnboardingReferences::setBackgroundInputEnabled(bool value) { SetInputEnabled(_inputBlocker, value); }
bool OnboardingReferences::foregroundInputEnabled() const { return InputEnabled(_foregroundInputBlocker); }
void OnboardingReferences::setForegroundInputEnabled(bool value) { SetInputEnabled(_foregroundInputBlocker, value); }

void OnboardingReferences::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Points the copy at its own parts; otherwise switching input on a clone could act on the
    // source's blockers.
    _backgroundButton = map.Map(_backgroundButton);
    _inputBlocker = map.Map(_inputBlocker);
    _foregroundInputBlocker = map.Map(_foregroundInputBlocker);
    _darkOverlayCanvasGroup = map.Map(_darkOverlayCanvasGroup);
    _characterGuide = map.Map(_characterGuide);
    _guardGuide = map.Map(_guardGuide);
    _headline = map.Map(_headline);
    _dialogBox = map.Map(_dialogBox);
    _tapToContinueLabel = map.Map(_tapToContinueLabel);
}

void OnboardingReferences::Reflect(Engine::TypeBuilder<OnboardingReferences>& t) {
    // Names are paired with members by hand, so renaming a member leaves its registered name
    // unchanged.
    t.Name("OnboardingReferences")
        .Base<Engine::Behaviour>()
        .Field("_backgroundButton", &OnboardingReferences::_backgroundButton)
        .Field("_inputBlocker", &OnboardingReferences::_inputBlocker)
        .Field("_foregroundInputBlocker", &OnboardingReferences::_foregroundInputBlocker)
        .Field("_darkOverlayCanvasGroup", &OnboardingReferences::_darkOverlayCanvasGroup)
        .Field("_characterGuide", &OnboardingReferences::_characterGuide)
        .Field("_guardGuide", &OnboardingReferences::_guardGuide)
        .Field("_headline", &OnboardingReferences::_headline)
        .Field("_dialogBox", &OnboardingReferences::_dialogBox)
        .Field("_tapToContinueLabel", &OnboardingReferences::_tapToContinueLabel);
}

} // namespace Vellgate::UI::Core
