/*
 * Decides whether the dailies button is available and opens the popup on a click. InitializeType
 * stores one set of providers for the whole type, and internalShouldShowButton resolves them again
 * on each call, so an unlock is noticed at the next check. The click takes a separate path through
 * the UI system's popup registry and needs none of the providers.
 */
#include "liveops/views/dailies/DailiesButton.h"

#include "economy/IDailyGoalsService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IDailyGiftSystem.h"
#include "liveops/progression/IDroneDeliveryManager.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
struct ButtonProviders {
    Engine::Provider<Economy::IDailyGoalsService> dailyGoals;
    Engine::Provider<Progression::IDailyGiftSystem> dailyGift;
    Engine::Provider<Progression::IDroneDeliveryManager> droneDelivery;
};
ButtonProviders& TheProviders() {
    static ButtonProviders providers;
    return providers;
}
template <class T>
std::shared_ptr<T> Resolved(const Engine::Provider<T>& provider) {
    // An unset provider yields null here, because calling an empty one is not an option; callers
    // test the result.
    return provider ? provider() : nullptr;
}
} // namespace

void DailiesButton::InitializeType(Engine::Provider<Economy::IDailyGoalsService> dailyGoalsService,
                                   Engine::Provider<Progression::IDailyGiftSystem> dailyGiftSystem,
                                   Engine::Provider<Progression::IDroneDeliveryManager> droneDeliveryManager) {
    TheProviders() = {std::move(dailyGoalsService), std::move(dailyGiftSystem), std::move(droneDeliveryManager)};
}

void DailiesButton::ResetTypeForTests() { TheProviders() = {}; }

bool DailiesButton::internalShouldShowButton() const {
    const auto& p = TheProviders();
    // One unlocked feature is enough, so the later services are not resolved once an earlier one
    // says yes.
    if (auto goals = Resolved(p.dailyGoals); goals && goals->isUnlocked()) return true;
    if (auto gift = Resolved(p.dailyGift); gift && gift->isUnlocked()) return true;
    auto drone = Resolved(p.droneDelivery);
    return drone && drone->droneDeliveryUnlocked();
}

void DailiesButton::OnClicked() {
    auto* ui = uiSystem();
    if (!ui) return;
    // The cast also turns a missing popup or one of another type into null, and the click then
    // does nothing.
    auto* popup = dynamic_cast<DailiesPopup*>(ui->popups().TryGetBound(DailiesPopup::PopupProperty));
    if (popup) popup->Show({popup->lastActive()});
}

void DailiesButton::Reflect(Engine::TypeBuilder<DailiesButton>& t) {
    t.Name("DailiesButton")
        .Base<UI::Menu::MainMenuButtonBase>()
        .Method("InitializeType", &DailiesButton::InitializeType);
}

} // namespace Vellgate::LiveOps::Views::Dailies
