/*
 * Decides whether the piggy bank button is shown and handles its tap. The buttons share one
 * provider, set through InitializeType, and both paths ask it anew, so without a bank the button
 * stays hidden and a tap does nothing.
 */
#include "liveops/progressionviews/PiggyBankButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progressionviews/PiggyBankMainPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"

namespace Vellgate::LiveOps::ProgressionViews {

namespace {
// A function-local static is built on first use, so it does not depend on the order in which other
// files' statics are initialized.
Engine::Provider<Progression::IPiggyBankService>& BankProvider() {
    static Engine::Provider<Progression::IPiggyBankService> provider;
    return provider;
}
std::shared_ptr<Progression::IPiggyBankService> Bank() { return BankProvider() ? BankProvider()() : nullptr; }
} // namespace

void PiggyBankButton::InitializeType(Engine::Provider<Progression::IPiggyBankService> piggyBank) {
    BankProvider() = std::move(piggyBank);
}

void PiggyBankButton::ResetTypeForTests() { BankProvider() = {}; }

bool PiggyBankButton::internalShouldShowButton() const {
    const auto bank = Bank();
    return bank && bank->isUnlocked();
}

void PiggyBankButton::OnClicked() {
    const auto bank = Bank();
    // The button may still be on screen from an earlier visibility test, so the tap checks again.
    if (!bank || !bank->isUnlocked()) return;
    bank->UpdateBreadcrumbInfo();
    // Without a bound popup of this type the cast gives null and nothing opens, though the
    // breadcrumbs are already updated.
    if (auto* popup =
            dynamic_cast<PiggyBankMainPopup*>(UI::Core::View::system().popups().TryGetBound("piggyBankPopup")))
        popup->Show();
}

void PiggyBankButton::Reflect(Engine::TypeBuilder<PiggyBankButton>& t) {
    t.Name("PiggyBankButton")
        .Base<UI::Menu::MainMenuButtonBase>()
        .Method("InitializeType", &PiggyBankButton::InitializeType);
}

} // namespace Vellgate::LiveOps::ProgressionViews
