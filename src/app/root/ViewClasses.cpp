#include "app/root/ViewClasses.h"

#include "onboarding/CelebrationPopup.h"
#include "shop/ATTScreen.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentScreen.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/UIResources.h"
#include "ui/menu/BuyEnergyOrChallengeAttemptPopup.h"
#include "ui/menu/MainScreen.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/RevivalPopup.h"

namespace Vellgate::App::Root {

void BindViewClasses(UI::Core::UIResources& resources) {
    if (UI::Core::ScreenResources* screens = resources.screens) {
        screens->Bind<UI::Run::GameOverScreen>("gameOver");
        screens->Bind<UI::Run::IngameScreen>("normalRunIngame");
        screens->Bind<UI::Menu::MainScreen>("main");
        screens->Bind<Shop::AgeGateScreen>("ageGateScreen");
        screens->Bind<Shop::ConsentScreen>("consentScreen");
        screens->Bind<Shop::ATTScreen>("attScreen");
    }
    if (UI::Core::PopupResources* popups = resources.popups) {
        popups->Bind<UI::Run::RevivalPopup>("revivalPopup");
        popups->Bind<Onboarding::CelebrationPopup>("celebrationPopup");
        popups->Bind<UI::Menu::BuyEnergyOrChallengeAttemptPopup>("buyEnergyOrChallengeAttemptPopup");
    }
}

} // namespace Vellgate::App::Root
