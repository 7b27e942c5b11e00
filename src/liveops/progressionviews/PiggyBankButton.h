#pragma once
// The main page's piggy bank button: shown while the bank is unlocked; a
// tap marks the bank's states as seen (UpdateBreadcrumbInfo) and opens the
// main popup (the popup registry's piggyBankPopup).

#include "engine/reflect/Provider.h"
#include "ui/menu/MainMenuButtonBase.h"

namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}

namespace Vellgate::LiveOps::ProgressionViews {

class PiggyBankButton : public UI::Menu::MainMenuButtonBase {
public:
    PiggyBankButton() = default;
    PiggyBankButton(const PiggyBankButton& other) = default;

    static void InitializeType(Engine::Provider<Progression::IPiggyBankService> piggyBank);
    static void ResetTypeForTests();

    bool internalShouldShowButton() const override;
    void OnClicked() override;

    static void Reflect(Engine::TypeBuilder<PiggyBankButton>& t);
};

} // namespace Vellgate::LiveOps::ProgressionViews
