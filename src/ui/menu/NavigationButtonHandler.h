#pragma once
// The main screen's bottom navigation bar: one button per page, laid out
// left to right across the bar (_buttonContainerRect, else its own
// rectangle). With W the bar's width, n buttons and S
// _sizeChangeOnSelected, a button is W/n - S/n wide and the selected one S
// wider (drawn on top); while the strip moves, the extra width is shared
// between the two buttons around its fractional position. Buttons are
// anchored at the bar's left edge and placed by their centres.
//
// A selection change eases each button to its place over the duration
// given (a negative duration places them at once; 0 changes nothing; an
// inactive bar does not move them until the next immediate layout); an
// ease stops with the last step it applied, and the strip's report at
// rest places the buttons exactly.
// ToggleButtons slides the bar to its shown position (its y at the first
// toggle) or to -2 x its height over _toggleTransitionDuration, or at once,
// then leaves its object active exactly when shown.

#include "core/util/Easings.h"
#include "engine/base/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "ui/menu/INavigationButton.h"

#include <optional>
#include <vector>

namespace Engine {
class CloneMap;
class RectTransform;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class NavigationButtonHandler : public Engine::Behaviour, public INavigationButtonHandler {
public:
    NavigationButtonHandler() = default;
    NavigationButtonHandler(const NavigationButtonHandler& other);

    // Designer data.
    Engine::RectTransform* _buttonContainerRect = nullptr;
    float _sizeChangeOnSelected = 50.0f;
    float _toggleTransitionDuration = 0.5f;

    void Init(Vellgate::Core::Util::Easings::Functions animationCurve) override;
    void ButtonAdded(INavigationButton& button) override;
    void ButtonRemoved(INavigationButton& button) override;
    void SelectedButtonChanged(int buttonIndex, float transitionDuration) override;
    void ButtonProgressionChanged(float progression) override;
    void ToggleButtons(bool active, bool instant, std::function<void()> onFinished) override;
    // Every button takes the bar's height as its base height.
    void RefreshButtonHeight();

    int selectedButton() const { return _currentSelectedButtonIndex; }
    int buttonCount() const { return static_cast<int>(_navigationButtons.size()); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<NavigationButtonHandler>& t);

private:
    Engine::RectTransform* bar() const;
    void AdjustButtonSizesAndPositions(float transitionDuration);
    Engine::Routine Transition(Engine::RectTransform* button, Engine::Vector2 size, Engine::Vector2 position,
                               float duration);
    Engine::Routine Slide(Engine::RectTransform* rect, float from, float to, bool active,
                          std::function<void()> onFinished);

    std::vector<INavigationButton*> _navigationButtons;
    std::vector<Engine::RoutineHandle> _transitionAnimation;
    Engine::RoutineHandle _slide;
    int _currentSelectedButtonIndex = 0;
    Vellgate::Core::Util::Easings::Functions _animationCurve = Vellgate::Core::Util::Easings::Functions::Linear;
    std::optional<float> _enabledYPos;
};

} // namespace Vellgate::UI::Menu
