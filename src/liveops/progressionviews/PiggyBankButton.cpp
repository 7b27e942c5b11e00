#include "liveops/progressionviews/PiggyBankButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progressionviews/PiggyBankMainPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"

namespace Vellgate::LiveOps::ProgressionViews {

namespace {
Engine::Provider<Progression::IPiggyBankService>& BankProvider() {
    static Engine::Provider<Progression::IPiggyBankService> provider;
    return provider;
}
} // namespace

void PiggyBankButton::InitializeType(Engine::Provider<Progression::IPiggyBankService> piggyBank) {
    BankProvider() = std::move(piggyBank);
}

void PiggyBankButton::ResetTypeForTests() { BankProvider() = {}; }

void PiggyBankButton::Awake() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
}

void PiggyBankButton::OnEnable() { Refresh(); }

void PiggyBankButton::Update() { Refresh(); }

void PiggyBankButton::Refresh() {
    const auto bank = BankProvider() ? BankProvider()() : nullptr;
    const bool shown = bank && bank->isUnlocked();
    if (_visual && _visual->activeSelf() != shown) _visual->SetActive(shown);
}

void PiggyBankButton::OnClicked() {
    const auto bank = BankProvider() ? BankProvider()() : nullptr;
    if (!bank || !bank->isUnlocked()) return;
    bank->UpdateBreadcrumbInfo();
    if (auto* popup =
            dynamic_cast<PiggyBankMainPopup*>(UI::Core::View::system().popups().TryGetBound("piggyBankPopup")))
        popup->Show();
}

void PiggyBankButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _visual = map.Map(_visual);
}

void PiggyBankButton::Reflect(Engine::TypeBuilder<PiggyBankButton>& t) {
    t.Name("PiggyBankButton")
        .Base<Engine::Behaviour>()
        .Field("_button", &PiggyBankButton::_button)
        .Field("_visual", &PiggyBankButton::_visual)
        .Method("InitializeType", &PiggyBankButton::InitializeType);
}

} // namespace Vellgate::LiveOps::ProgressionViews
