#pragma once
// The main page's dailies button, one of its feature buttons: available
// while the daily goals, the daily gift or the drone delivery is unlocked
// (the services come from InitializeType; without any, it stays hidden). A
// click opens the dailies popup (the popup registry's "dailiesPopup") on the
// tab the player last used there (its lastActive; none before the first
// closing, so the popup picks its first tab).

#include "engine/reflect/Provider.h"
#include "ui/menu/MainMenuButtonBase.h"

namespace Vellgate::Economy {
class IDailyGoalsService;
}
namespace Vellgate::LiveOps::Progression {
class IDailyGiftSystem;
class IDroneDeliveryManager;
} // namespace Vellgate::LiveOps::Progression

namespace Vellgate::LiveOps::Views::Dailies {

class DailiesButton : public UI::Menu::MainMenuButtonBase {
public:
    DailiesButton() = default;
    DailiesButton(const DailiesButton& other) = default;

    static void InitializeType(Engine::Provider<Economy::IDailyGoalsService> dailyGoalsService,
                               Engine::Provider<Progression::IDailyGiftSystem> dailyGiftSystem,
                               Engine::Provider<Progression::IDroneDeliveryManager> droneDeliveryManager);
    static void ResetTypeForTests();

    bool internalShouldShowButton() const override;
    void OnClicked() override;

    static void Reflect(Engine::TypeBuilder<DailiesButton>& t);
};

} // namespace Vellgate::LiveOps::Views::Dailies
