/*
 * Turns taps on the button into the page's claim of the onboarding loot while the component is
 * enabled. OnEnable stores the click subscription and OnDisable drops it.
 */
#include "ui/menu/crew/SkinOnboardingClaimButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "ui/menu/crew/CrewPage.h"

namespace Vellgate::UI::Menu {

void SkinOnboardingClaimButton::OnEnable() {
    if (_button)
        _clicked = _button->onClick().Subscribe([this] {
            // The page is read at the tap, not at subscription; without one the tap does nothing.
            if (_page) _page->OnboardingClaimSkinCurrencyLoot();
        });
}

void SkinOnboardingClaimButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _page = map.Map(_page);
}

void SkinOnboardingClaimButton::Reflect(Engine::TypeBuilder<SkinOnboardingClaimButton>& t) {
    t.Name("SkinOnboardingClaimButton")
        .Base<Engine::Behaviour>()
        .Field("_button", &SkinOnboardingClaimButton::_button)
        .Field("_page", &SkinOnboardingClaimButton::_page);
}

} // namespace Vellgate::UI::Menu
