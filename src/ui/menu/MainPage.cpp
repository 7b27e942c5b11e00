#include "ui/menu/MainPage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialDataExtensions.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/EnergyPlayButtonController.h"
#include "ui/menu/InfinitePowerupTooltip.h"
#include "ui/menu/MainMenuButtonBase.h"
#include "ui/menu/TapToPlayHand.h"

namespace Vellgate::UI::Menu {

void MainPage::Loaded() {
    if (_energyPlayButtonController) _energyPlayButtonController->Init(strings());
    if (_settingsButton) _settingsClicked = _settingsButton->onClick().Subscribe([this] { SettingsButtonClicked(); });
    for (MainMenuButtonBase* button : _featureButtons)
        if (button) button->Init(&system());
}

void MainPage::SettingsButtonClicked() {
    // The settings popup's class lies above the UI: any popup bound there.
    if (auto* settings = dynamic_cast<Core::Popup*>(system().popups().TryGetBound("settingsPopup"))) settings->Show();
}

void MainPage::GainedFocus() {
    for (MainMenuButtonBase* button : _featureButtons) {
        if (!button) continue;
        const bool shown = button->shouldButtonBeShown();
        button->OnButtonUpdate(shown);
        button->SetActive(shown);
        button->UpdateRewardState();
    }
    if (_infinitePowerupTooltip) _infinitePowerupTooltip->UpdateVisuals();
    if (!_energyPlayButtonController) return;
    _energyPlayButtonController->AlignButton();
    _energyPlayButtonController->SetEnergyIconEnabled(RequiredTutorialsComplete());
    _energyPlayButtonController->UpdateVisuals();
}

void MainPage::Enabled() {
    if (_tapToPlayHand) _tapToPlayHand->Enabled();
}

void MainPage::Disabled() {
    if (_tapToPlayHand) _tapToPlayHand->Disabled();
    if (_infinitePowerupTooltip) _infinitePowerupTooltip->sceneObject()->SetActive(false);
}

bool MainPage::RequiredTutorialsComplete() const {
    std::vector<const Level::Generation::BaseTutorialData*> tutorials;
    for (const Level::Generation::TutorialData* tutorial : _requiredTutorialsForNavigation)
        if (tutorial) tutorials.push_back(tutorial);
    return Level::Generation::TutorialDataExtensions::IsCompleted(tutorials);
}

void MainPage::OnCloned(const Engine::CloneMap& map) {
    Page::OnCloned(map);
    _playButton = map.Map(_playButton);
    _energyPlayButtonController = map.Map(_energyPlayButtonController);
    _tapToPlayHand = map.Map(_tapToPlayHand);
    _settingsButton = map.Map(_settingsButton);
    for (MainMenuButtonBase*& button : _featureButtons)
        button = map.Map(button);
    _infinitePowerupTooltip = map.Map(_infinitePowerupTooltip);
}

void MainPage::Reflect(Engine::TypeBuilder<MainPage>& t) {
    t.Name("MainPage")
        .Base<Page>()
        .Field("_playButton", &MainPage::_playButton)
        .Field("_energyPlayButtonController", &MainPage::_energyPlayButtonController)
        .Field("_tapToPlayHand", &MainPage::_tapToPlayHand)
        .Field("_requiredTutorialsForNavigation", &MainPage::_requiredTutorialsForNavigation)
        .Field("_settingsButton", &MainPage::_settingsButton)
        .Field("_featureButtons", &MainPage::_featureButtons)
        .Field("_infinitePowerupTooltip", &MainPage::_infinitePowerupTooltip);
}

} // namespace Vellgate::UI::Menu
