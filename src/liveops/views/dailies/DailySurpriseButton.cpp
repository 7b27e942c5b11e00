/*
 * Shows the daily surprise button while its service reports the feature unlocked and active, and
 * opens the preview popup on a click.
 */
#include "liveops/views/dailies/DailySurpriseButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/views/dailies/DailySurprisePreviewPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
// One provider for all buttons, created on first use and empty until InitializeType sets it.
Engine::Provider<Progression::IDailySurpriseService>& TheButtonProvider() {
    static Engine::Provider<Progression::IDailySurpriseService> provider;
    return provider;
}
} // namespace

void DailySurpriseButton::InitializeType(Engine::Provider<Progression::IDailySurpriseService> dailySurpriseService) {
    TheButtonProvider() = std::move(dailySurpriseService);
}

void DailySurpriseButton::ResetTypeForTests() { TheButtonProvider() = {}; }

bool DailySurpriseButton::internalShouldShowButton() const {
    // The provider is tested before the call, and the service is asked anew each time, so the
    // answer follows its current state.
    auto surprise = TheButtonProvider() ? TheButtonProvider()() : nullptr;
    return surprise && surprise->isUnlocked() && surprise->isActive();
}

void DailySurpriseButton::OnClicked() {
    auto* ui = uiSystem();
    if (!ui) return;
    // The cast gives null both for an unbound popup and for one of another type; the click then
    // does nothing.
    if (auto* popup = dynamic_cast<DailySurprisePreviewPopup*>(
            ui->popups().TryGetBound(DailySurprisePreviewPopup::PopupProperty)))
        popup->Show();
}

void DailySurpriseButton::Reflect(Engine::TypeBuilder<DailySurpriseButton>& t) {
    t.Name("DailySurpriseButton")
        .Base<UI::Menu::MainMenuButtonBase>()
        .Method("InitializeType", &DailySurpriseButton::InitializeType);
}

} // namespace Vellgate::LiveOps::Views::Dailies
