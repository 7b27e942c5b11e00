#pragma once
// The main page's daily surprise button, one of its feature buttons:
// available while the daily surprise is unlocked and active (the service
// comes from InitializeType; without it, it stays hidden). A click opens
// the preview popup (the popup registry's "dailySurprisePreviewPopup").

#include "engine/reflect/Provider.h"
#include "ui/menu/MainMenuButtonBase.h"

namespace Vellgate::LiveOps::Progression {
class IDailySurpriseService;
}

namespace Vellgate::LiveOps::Views::Dailies {

class DailySurpriseButton : public UI::Menu::MainMenuButtonBase {
public:
    DailySurpriseButton() = default;
    DailySurpriseButton(const DailySurpriseButton& other) = default;

    static void InitializeType(Engine::Provider<Progression::IDailySurpriseService> dailySurpriseService);
    static void ResetTypeForTests();

    bool internalShouldShowButton() const override;
    void OnClicked() override;

    static void Reflect(Engine::TypeBuilder<DailySurpriseButton>& t);
};

} // namespace Vellgate::LiveOps::Views::Dailies
