#pragma once
// The main page of the main screen: the page of the play button
// (_playButton, designer reference; a click or the key of its KeyShortcut
// presses it). The main screen answers the press unless the page blocks
// the button (playButtonDisabled): for 0.25 s of scaled time whenever the
// page is enabled or gains the focus, or for any DisablePlayButtonForDuration.
//
// Its column buttons (_leftSideButtons, _rightSideButtons, _centerButtons,
// each top to bottom) come with the page and are moved under their column
// anchor when it loads, hidden, anchored to the top left, top right or top
// centre, _buttonSpacingHorizontal from the edge (the centre on the middle)
// and just above the top. Those shown at load are marked as having played
// their unlock animation. UpdateButtons (also each button's stateChanged)
// does nothing, unless immediately, while the current screen is not the
// main screen or a popup is open, and nothing while appearances are in
// flight (dropped, not queued); else each button is told whether it is
// shown (ShouldButtonBeShown: not while HideAllButtons holds, else the
// button's own rule) and slides in or out. A column lays out from under
// the Default status bar down: each shown button _buttonSpacingVertical
// below the one above, the hidden ones back above the top, over
// _buttonPositionAnimationDuration (0 when immediately). A button sliding
// out takes no taps and is deactivated at the end of its slide; one that
// wants its unlock animation opens its slot, then an unlock effect from
// the page's pool (a copy of _unlockEffect when empty) plays in its place;
// at the effect's apex the button shows, takes taps and pops from 0.5 to 1
// in 0.4 s (out-back, overshoot 3.5); the effect returns to the pool when
// its burst is over. Others show at once and slide into place.
// HideAllButtons(hide, immediately) sets the flag, updates and moves the
// play button to y 0 in 0.2 s; the focus clears the flag.
//
// Its energy play button (_energyPlayButtonController, optional) is
// initialised when the page loads; whenever the page gains the focus it
// re-evaluates its energy and shows its energy icon once every tutorial of
// _requiredTutorialsForNavigation is complete. Its tap-to-play hand
// (_tapToPlayHand, optional) runs while the page is enabled.
//
// Its other feature buttons (_featureButtons, placed by the designer
// outside the columns) are initialised when the page loads; whenever the
// page gains the focus each is shown or hidden by its own rule and
// refreshes its reward state.
//
// Its infinite-powerup tooltip (_infinitePowerupTooltip, optional) updates
// whenever the page gains the focus and hides when the page is disabled
// (a run starting hides the main screen).

#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "ui/menu/Page.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class RectTransform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level::Generation {
class TutorialData;
}

namespace Vellgate::UI::Presentation {
class UnlockEffect;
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
          _featureButtons(other._featureButtons), _infinitePowerupTooltip(other._infinitePowerupTooltip),
          _buttonSpacingHorizontal(other._buttonSpacingHorizontal),
          _buttonSpacingVertical(other._buttonSpacingVertical), _leftSideAnchor(other._leftSideAnchor),
          _rightSideAnchor(other._rightSideAnchor), _centerAnchor(other._centerAnchor),
          _leftSideButtons(other._leftSideButtons), _rightSideButtons(other._rightSideButtons),
          _centerButtons(other._centerButtons),
          _buttonPositionAnimationDuration(other._buttonPositionAnimationDuration), _unlockEffect(other._unlockEffect) {
    }

    Engine::Button* _playButton = nullptr;
    EnergyPlayButtonController* _energyPlayButtonController = nullptr;
    TapToPlayHand* _tapToPlayHand = nullptr;
    std::vector<Level::Generation::TutorialData*> _requiredTutorialsForNavigation;
    std::vector<MainMenuButtonBase*> _featureButtons;
    InfinitePowerupTooltip* _infinitePowerupTooltip = nullptr;
    float _buttonSpacingHorizontal = 30.0f;
    float _buttonSpacingVertical = 30.0f;
    Engine::RectTransform* _leftSideAnchor = nullptr;
    Engine::RectTransform* _rightSideAnchor = nullptr;
    Engine::RectTransform* _centerAnchor = nullptr;
    std::vector<MainMenuButtonBase*> _leftSideButtons;
    std::vector<MainMenuButtonBase*> _rightSideButtons;
    std::vector<MainMenuButtonBase*> _centerButtons;
    float _buttonPositionAnimationDuration = 0.5f;
    Presentation::UnlockEffect* _unlockEffect = nullptr;

    static constexpr float PlayButtonBlockOnFocus = 0.25f;
    static constexpr float UnlockPopFromScale = 0.5f;
    static constexpr float UnlockPopDuration = 0.4f;
    static constexpr float UnlockPopOvershoot = 3.5f;
    static constexpr float PlayButtonMoveDuration = 0.2f;

    void HideAllButtons(bool hideAllButtons, bool immediately);
    void UpdateButtons(bool immediately);
    void DisablePlayButtonForDuration(float duration);
    bool ShouldButtonBeShown(const MainMenuButtonBase& button) const;
    bool playButtonDisabled() const { return _playButtonDisabled; }
    bool hideAllButtons() const { return _hideAllButtons; }
    int animatingButtons() const { return _animatingButtons; }
    // The unlock effects waiting in the pool (a probe).
    int pooledUnlockEffects() const { return static_cast<int>(_unlockEffectPool.size()); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MainPage>& t);

protected:
    void Loaded() override;
    void GainedFocus() override;
    void Enabled() override;
    void Disabled() override;

private:
    enum class Column { Left, Right, Center };
    struct Slot {
        MainMenuButtonBase* button = nullptr;
        Column column = Column::Left;
        // Raised by every slide; a slide's end that finds it changed is stale.
        unsigned generation = 0;
        Engine::Subscription stateChanged;
    };

    bool RequiredTutorialsComplete() const;
    void CreateColumn(std::vector<MainMenuButtonBase*>& buttons, Engine::RectTransform* anchor, Column column);
    const std::vector<MainMenuButtonBase*>& ButtonsOf(Column column) const;
    void UpdateButtons(bool immediately, bool focused);
    void AnimateButtonYPositions(Slot& source, bool immediately, std::function<void()> onComplete);
    void AnimateIn(Slot& slot, bool immediately);
    void AnimateOut(Slot& slot, bool immediately);
    void PlayUnlockEffect(MainMenuButtonBase& button);

    std::vector<Slot> _slots;
    std::vector<Presentation::UnlockEffect*> _unlockEffectPool;
    int _animatingButtons = 0;
    bool _hideAllButtons = false;
    bool _playButtonDisabled = false;
    std::shared_ptr<Engine::Tween> _disablePlayButton;
    Engine::Vector2 _energyPlayButtonStartPos{0.0f, 0.0f};
    bool _loaded = false;
};

} // namespace Vellgate::UI::Menu
