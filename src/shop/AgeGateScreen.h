#pragma once
// The screen that asks the player's age (the screen registry's
// ageGateScreen): the ages 3 to 110; its OK button (_okButton, "Next") is
// enabled once an age is chosen and hands it to the age gate. Showing it
// again clears the choice.
//
// Least form of the list: the chosen age in a label (_ageLabel: the age, a
// space and the text of _yearsLocalization, "years"; hidden until an age
// is chosen), with a step down and a step up (_lessButton, _moreButton; the
// first step chooses _startAge) and, from the keyboard, the age typed in
// digits (Backspace takes the last one back), the arrow keys up and down
// as the steps and Return as OK (its KeyShortcut). The OK button's group
// (_okGroup) is faded while no age is chosen.
//
// The age gate is the one given, else the view services' IAgeGate, found
// on first use. Fails: the explicit constructor throws
// ArgumentNullError("ageGate") for a null gate.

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
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {
class IAgeGate;
}

namespace Vellgate::Shop {

class AgeGateScreen : public UI::Core::Screen {
public:
    static constexpr int MinimumAge = 3;
    static constexpr int MaximumAge = 110;

    AgeGateScreen() = default;
    explicit AgeGateScreen(std::shared_ptr<Online::IAgeGate> ageGate);
    // A copy (an instantiated template) takes the designer data only.
    AgeGateScreen(const AgeGateScreen& other);

    Engine::Label* _ageLabel = nullptr;
    Engine::Button* _lessButton = nullptr;
    Engine::Button* _moreButton = nullptr;
    Engine::Button* _okButton = nullptr;
    Engine::CanvasGroup* _okGroup = nullptr;
    Localization::StringIDKey _yearsLocalization;
    int _startAge = 18;

    std::vector<int> ages() const;
    // An age outside the list chooses nothing.
    void SelectAge(int age);
    std::optional<int> selectedAge() const { return _selectedAge; }
    bool confirmEnabled() const { return _selectedAge.has_value(); }
    // Does nothing while the button is disabled.
    void Confirm();
    // One step down or up the list from the chosen age (from _startAge
    // when none is chosen), kept inside it.
    void Step(int by);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AgeGateScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Update() override;

private:
    Online::IAgeGate& ageGate();
    void Refresh();
    void TypeDigits();
    // The number typed so far as the choice (none while below the list).
    void ChooseTyped();

    std::shared_ptr<Online::IAgeGate> _ageGate;
    std::optional<int> _selectedAge;
    // The number typed so far (0: none).
    int _typed = 0;
    Engine::Subscription _lessClicked;
    Engine::Subscription _moreClicked;
    Engine::Subscription _okClicked;
};

} // namespace Vellgate::Shop
