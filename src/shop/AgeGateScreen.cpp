#include "shop/AgeGateScreen.h"

#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "online/IAgeGate.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/ViewServices.h"

#include <algorithm>
#include <string>

namespace Vellgate::Shop {

AgeGateScreen::AgeGateScreen(std::shared_ptr<Online::IAgeGate> ageGate) : _ageGate(std::move(ageGate)) {
    if (!_ageGate) throw Engine::ArgumentNullError("ageGate");
}

AgeGateScreen::AgeGateScreen(const AgeGateScreen& other)
    : UI::Core::Screen(other), _ageLabel(other._ageLabel), _lessButton(other._lessButton),
      _moreButton(other._moreButton), _okButton(other._okButton), _okGroup(other._okGroup),
      _yearsLocalization(other._yearsLocalization), _startAge(other._startAge) {}

Online::IAgeGate& AgeGateScreen::ageGate() {
    if (!_ageGate) _ageGate = UI::Core::ViewServices::Get<Online::IAgeGate>();
    return *_ageGate;
}

std::vector<int> AgeGateScreen::ages() const {
    std::vector<int> list;
    for (int age = MinimumAge; age <= MaximumAge; ++age)
        list.push_back(age);
    return list;
}

void AgeGateScreen::SelectAge(int age) {
    if (age < MinimumAge || age > MaximumAge) return;
    _selectedAge = age;
    Refresh();
}

void AgeGateScreen::Step(int by) {
    const int from = _selectedAge ? *_selectedAge + by : _startAge;
    SelectAge(std::clamp(from, MinimumAge, MaximumAge));
    // Digits typed after a step make a new number.
    _typed = 0;
}

void AgeGateScreen::Confirm() {
    if (!confirmEnabled()) return;
    ageGate().SetUserAge(*_selectedAge);
}

void AgeGateScreen::Loaded() {
    UI::Core::Screen::Loaded();
    if (_lessButton) _lessClicked = _lessButton->onClick().Subscribe([this] { Step(-1); });
    if (_moreButton) _moreClicked = _moreButton->onClick().Subscribe([this] { Step(1); });
    if (_okButton) _okClicked = _okButton->onClick().Subscribe([this] { Confirm(); });
}

void AgeGateScreen::Showing() {
    UI::Core::Screen::Showing();
    _selectedAge.reset();
    _typed = 0;
    Refresh();
}

void AgeGateScreen::Refresh() {
    if (_okButton) _okButton->setInteractable(_selectedAge.has_value());
    if (_okGroup) _okGroup->setAlpha(_selectedAge ? 1.0f : 0.4f);
    if (!_ageLabel) return;
    _ageLabel->sceneObject()->SetActive(_selectedAge.has_value());
    if (_selectedAge)
        _ageLabel->setText(std::to_string(*_selectedAge) + " " +
                           UI::Core::LocalizedText::Of(strings(), _yearsLocalization.key()));
}

// Digits typed one after the other make the age, as in a field: a number
// still below the list waits for its next digit, one beyond it starts
// again from the digit just typed.
void AgeGateScreen::TypeDigits() {
    using Engine::KeyCode;
    if (Engine::Input::GetKeyDown(KeyCode::Backspace)) {
        _typed /= 10;
        ChooseTyped();
        return;
    }
    for (int digit = 0; digit <= 9; ++digit) {
        if (!Engine::Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit))) continue;
        _typed = _typed * 10 + digit;
        if (_typed > MaximumAge) _typed = digit;
        ChooseTyped();
        return;
    }
}

void AgeGateScreen::ChooseTyped() {
    if (_typed >= MinimumAge) {
        SelectAge(_typed);
        return;
    }
    _selectedAge.reset();
    Refresh();
}

void AgeGateScreen::Update() {
    // Keys count only while the screen is in front of the player.
    if (!hasFocus() || !inForeground()) return;
    TypeDigits();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::UpArrow)) Step(1);
    if (Engine::Input::GetKeyDown(Engine::KeyCode::DownArrow)) Step(-1);
}

void AgeGateScreen::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Screen::OnCloned(map);
    _ageLabel = map.Map(_ageLabel);
    _lessButton = map.Map(_lessButton);
    _moreButton = map.Map(_moreButton);
    _okButton = map.Map(_okButton);
    _okGroup = map.Map(_okGroup);
}

void AgeGateScreen::Reflect(Engine::TypeBuilder<AgeGateScreen>& t) {
    t.Name("AgeGateScreen")
        .Base<UI::Core::Screen>()
        .Field("_ageLabel", &AgeGateScreen::_ageLabel)
        .Field("_lessButton", &AgeGateScreen::_lessButton)
        .Field("_moreButton", &AgeGateScreen::_moreButton)
        .Field("_okButton", &AgeGateScreen::_okButton)
        .Field("_okGroup", &AgeGateScreen::_okGroup)
        .Field("_yearsLocalization", &AgeGateScreen::_yearsLocalization)
        .Field("_startAge", &AgeGateScreen::_startAge);
}

} // namespace Vellgate::Shop
