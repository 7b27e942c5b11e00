/*
 * Connects a button to a registry popup: Awake subscribes to the button on its own object, and
 * each tap looks the popup up again, so nothing but the subscription is kept.
 */
#include "debug/OutfitStatsButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Debug {

void OutfitStatsButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        _clicked = button->onClick().Subscribe([this] { OnStatsButtonClicked(); });
}

void OutfitStatsButton::OnStatsButtonClicked() {
    auto ui = UI::Core::ViewServices::Get<UI::Core::IUISystem>();
    if (!ui) return;
    // A name that is not bound, or is bound to something other than a popup, yields null and the
    // tap has no effect.
    if (auto* popup = dynamic_cast<UI::Core::Popup*>(ui->popups().TryGetBound("bonusEffectStatsPopup"))) popup->Show();
}

void OutfitStatsButton::Reflect(Engine::TypeBuilder<OutfitStatsButton>& t) {
    t.Name("OutfitStatsButton").Base<Engine::Behaviour>();
}

} // namespace Vellgate::Debug
