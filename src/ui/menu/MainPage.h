#pragma once
// The main page of the main screen: the page of the play button
// (_playButton, designer reference; a click or the key of its KeyShortcut
// presses it). The main screen answers the press. Its settings button
// (_settingsButton, optional) opens the settings popup (the popup
// registry's settingsPopup) without payload.
//
// Its energy play button (_energyPlayButtonController, optional) is
// initialised when the page loads; whenever the page gains the focus it
// re-evaluates its energy and shows its energy icon once every tutorial of
// _requiredTutorialsForNavigation is complete. Its tap-to-play hand
// (_tapToPlayHand, optional) runs while the page is enabled.
//
// Its feature buttons (_featureButtons) are initialised when the page loads;
// whenever the page gains the focus each is shown or hidden by its own rule
// and refreshes its reward state.
//
// Its infinite-powerup tooltip (_infinitePowerupTooltip, optional) updates
// whenever the page gains the focus and hides when the page is disabled
// (a run starting hides the main screen).

#include "engine/base/Subscription.h"
#include "ui/menu/Page.h"

#include <vector>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level::Generation {
class TutorialData;
}

namespace Vellgate::UI::Menu {

class EnergyPlayButtonController;
class InfinitePowerupTooltip;
class MainMenuButtonBase;
class TapToPlayHand;

class MainPage : public Page {
public:
    MainPage() = default;
    // A copy (an instantiated template) takes the designer data only.
    MainPage(const MainPage& other)
        : Page(other), _playButton(other._playButton), _energyPlayButtonController(other._energyPlayButtonController),
          _tapToPlayHand(other._tapToPlayHand), _requiredTutorialsForNavigation(other._requiredTutorialsForNavigation),
          _settingsButton(other._settingsButton), _featureButtons(other._featureButtons),
          _infinitePowerupTooltip(other._infinitePowerupTooltip) {}

    Engine::Button* _playButton = nullptr;
    EnergyPlayButtonController* _energyPlayButtonController = nullptr;
    TapToPlayHand* _tapToPlayHand = nullptr;
    std::vector<Level::Generation::TutorialData*> _requiredTutorialsForNavigation;
    Engine::Button* _settingsButton = nullptr;
    std::vector<MainMenuButtonBase*> _featureButtons;
    InfinitePowerupTooltip* _infinitePowerupTooltip = nullptr;

    void SettingsButtonClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MainPage>& t);

protected:
    void Loaded() override;
    void GainedFocus() override;
    void Enabled() override;
    void Disabled() override;

private:
    bool RequiredTutorialsComplete() const;

    Engine::Subscription _settingsClicked;
};

} // namespace Vellgate::UI::Menu
