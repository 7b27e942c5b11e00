#pragma once
// The screen that asks the player's age (the screen registry's
// ageGateScreen). When shown it hides the status bar, takes the loading
// background's image for its background (_backgroundImage) when one is in
// the scene, fades the OK button's group (_buttonFadeGroup) and disables
// the OK button (_okButton, "Next"), shows the select-your-age label, and
// fills the age list (_dropdown) with one row per age from _minAge to
// _maxAge: "{age} {years}" (_yearsLocalization), light rows
// (_lightBackgroundColor with _lightBackgroundAlpha) for odd ages and dark
// rows for even ones; the list's content (_scrollRect) starts at the
// anchored height _dropdownStartPositionY. The list button
// (_dropdownButton) opens and closes the list; a row clicked chooses its
// age (OnAgeChanged): OK is enabled and unfaded, the label hidden, the
// list closed. OK hands the chosen age to the age gate. When hidden the
// list is emptied. Back does nothing (the screen never leaves by it).
//
// From the keyboard: digits typed one after the other choose that row
// (Backspace takes the last one back; a number still below the list
// chooses nothing), the arrow keys up and down step through the list, and
// Return is OK (its KeyShortcut).
//
// The age gate is the one given, else the view services' IAgeGate, found
// on first use. Fails: the explicit constructor throws
// ArgumentNullError("ageGate") for a null gate.

#include "engine/base/Color.h"
#include "engine/base/Subscription.h"
#include "localization/StringIDKey.h"
#include "ui/core/Screen.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class Image;
class SceneObject;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {
class IAgeGate;
}

namespace Vellgate::UI::Core {
class DropdownController;
class DropdownMenuItem;
} // namespace Vellgate::UI::Core

namespace Vellgate::Shop {

class AgeGateScreen : public UI::Core::Screen {
public:
    AgeGateScreen() = default;
    explicit AgeGateScreen(std::shared_ptr<Online::IAgeGate> ageGate);
    // A copy (an instantiated template) takes the designer data only.
    AgeGateScreen(const AgeGateScreen& other);

    Engine::Image* _backgroundImage = nullptr;
    Engine::CanvasGroup* _buttonFadeGroup = nullptr;
    Engine::Button* _okButton = nullptr;
    int _minAge = 3;
    int _maxAge = 110;
    Engine::SceneObject* _selectYourAgeLabel = nullptr;
    UI::Core::DropdownController* _dropdown = nullptr;
    Engine::Button* _dropdownButton = nullptr;
    Engine::Color _lightBackgroundColor = Engine::Color::White;
    float _lightBackgroundAlpha = 1.0f;
    Engine::Color _darkBackgroundColor = Engine::Color::White;
    float _darkBackgroundAlpha = 1.0f;
    Localization::StringIDKey _yearsLocalization;
    Engine::ScrollRect* _scrollRect = nullptr;
    float _dropdownStartPositionY = 1350.0f;

    // The ages of the list, _minAge to _maxAge.
    std::vector<int> ages() const;
    // The chosen age (none before a row is chosen).
    std::optional<int> selectedAge() const;
    bool confirmEnabled() const { return _age > 0; }
    // Chooses the row of that age, as a click on it does; an age outside
    // the list chooses nothing.
    void SelectAge(int age);
    void OnAgeChanged(UI::Core::DropdownMenuItem& item);
    // Does nothing while the button is disabled.
    void Confirm();
    // One step down or up the list from the chosen age (the middle of the
    // list's adult ages, 18, when none is chosen), kept inside it.
    void Step(int by);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AgeGateScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;
    void Update() override;

private:
    static constexpr int StepStartAge = 18;

    Online::IAgeGate& ageGate();
    void FillList();
    void Refresh();
    void TypeDigits();
    // The number typed so far as the choice (none while below the list).
    void ChooseTyped();
    void ChooseNone();

    std::shared_ptr<Online::IAgeGate> _ageGate;
    int _age = -1;
    // The number typed so far (0: none).
    int _typed = 0;
    Engine::Subscription _dropdownClicked;
    Engine::Subscription _okClicked;
    std::vector<Engine::Subscription> _rowClicks;
};

} // namespace Vellgate::Shop
