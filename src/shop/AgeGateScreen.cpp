/*
 * Asks the player for an age and hands it to the age gate on OK. Showing clears the last choice
 * and fills the dropdown with one row per age. A row click, the arrow keys and typed digits all
 * end in the same selection, kept in _age, where -1 means none; Refresh makes the button and hint
 * follow it. Typed digits collect separately in _typed. Hid drops the row subscriptions and
 * empties the list, so each showing builds it anew.
 */
#include "shop/AgeGateScreen.h"

#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "online/IAgeGate.h"
#include "shop/LoadingBackgroundImage.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/DropdownController.h"
#include "ui/core/DropdownMenuItem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"

#include <algorithm>
#include <string>

namespace Vellgate::Shop {

namespace {
constexpr float FadedAlpha = 0.4f;
}

AgeGateScreen::AgeGateScreen(std::shared_ptr<Online::IAgeGate> ageGate) : _ageGate(std::move(ageGate)) {
    if (!_ageGate) throw Engine::ArgumentNullError("ageGate");
}

// Copies the designer's data only. The service, the selection and the subscriptions are left out,
// so a clone starts without a choice and connects its own buttons in Loaded.
AgeGateScreen::AgeGateScreen(const AgeGateScreen& other)
    : UI::Core::Screen(other), _backgroundImage(other._backgroundImage), _buttonFadeGroup(other._buttonFadeGroup),
      _okButton(other._okButton), _minAge(other._minAge), _maxAge(other._maxAge),
      _selectYourAgeLabel(other._selectYourAgeLabel), _dropdown(other._dropdown),
      _dropdownButton(other._dropdownButton), _lightBackgroundColor(other._lightBackgroundColor),
      _lightBackgroundAlpha(other._lightBackgroundAlpha), _darkBackgroundColor(other._darkBackgroundColor),
      _darkBackgroundAlpha(other._darkBackgroundAlpha), _yearsLocalization(other._yearsLocalization),
      _scrollRect(other._scrollRect), _dropdownStartPositionY(other._dropdownStartPositionY) {}

Online::IAgeGate& AgeGateScreen::ageGate() {
    // A cloned screen has no service from its constructor, so it is looked up on first use.
    if (!_ageGate) _ageGate = UI::Core::ViewServices::Get<Online::IAgeGate>();
    return *_ageGate;
}

// Both ends are included: 13 to 15 gives 13, 14, 15. A minimum above the maximum gives an empty
// list.
std::vector<int> AgeGateScreen::ages() const {
    std::vector<int> list;
    for (int age = _minAge; age <= _maxAge; ++age)
        list.push_back(age);
    return list;
}

std::optional<int> AgeGateScreen::selectedAge() const {
    if (_age > 0) return _age;
    return std::nullopt;
}

void AgeGateScreen::SelectAge(int age) {
    // Ages outside the list are ignored and the present choice stays.
    if (age < _minAge || age > _maxAge) return;
    if (!_dropdown) {
        _age = age;
        Refresh();
        return;
    }
    for (UI::Core::DropdownMenuItem* item : _dropdown->items()) {
        if (item->value() != age) continue;
        // _age is not set here. The list's selection event reaches OnAgeChanged, which sets it, so
        // keys and clicks take the same path.
        _dropdown->SelectItem(*item);
        return;
    }
}

void AgeGateScreen::OnAgeChanged(UI::Core::DropdownMenuItem& item) {
    _age = item.value();
    Refresh();
    if (_dropdown) _dropdown->HideDropdown();
}

void AgeGateScreen::Step(int by) {
    // Without a choice, either arrow starts at StepStartAge. The clamp keeps the result in the
    // list, so a step up from the maximum stays there.
    const int from = _age > 0 ? _age + by : StepStartAge;
    SelectAge(std::clamp(from, _minAge, _maxAge));
    // Digits typed after a step make a new number.
    _typed = 0;
}

void AgeGateScreen::Confirm() {
    // Without this check a call with no choice could send -1 as the user's age.
    if (!confirmEnabled()) return;
    ageGate().SetUserAge(_age);
}

void AgeGateScreen::Loaded() {
    UI::Core::Screen::Loaded();
    if (_dropdownButton && _dropdown)
        _dropdownClicked = _dropdownButton->onClick().Subscribe([this] { _dropdown->ToggleDropdown(); });
    if (_okButton) _okClicked = _okButton->onClick().Subscribe([this] { Confirm(); });
    // The scroll view moves the list's rows.
    if (_scrollRect && !_scrollRect->content() && _dropdown && _dropdown->_layout)
        _scrollRect->setContent(dynamic_cast<Engine::RectTransform*>(_dropdown->_layout->transform()));
}

void AgeGateScreen::Showing() {
    UI::Core::Screen::Showing();
    statusBarManager().SetStatusBarMode(UI::Menu::StatusBarMode::None, true, false);
    ApplyLoadingBackground(_backgroundImage);
    // Cleared on every showing, so the player must choose again before OK works.
    _age = -1;
    _typed = 0;
    Refresh();
    FillList();
}

void AgeGateScreen::FillList() {
    if (!_dropdown) return;
    // Old row subscriptions go first, because the rows are about to be rebuilt.
    _rowClicks.clear();
    _dropdown->Init();
    const std::string years = UI::Core::LocalizedText::Of(strings(), _yearsLocalization.key());
    for (int age = _minAge; age <= _maxAge; ++age) {
        // Odd ages get the light color and even ages the dark one, so neighboring rows differ: 13
        // is light, 14 dark. The alpha comes from its own field and replaces the color's.
        Engine::Color color = age % 2 != 0 ? _lightBackgroundColor : _darkBackgroundColor;
        color.a = age % 2 != 0 ? _lightBackgroundAlpha : _darkBackgroundAlpha;
        _dropdown->AddItem(std::to_string(age) + " " + years, age, color);
    }
    // A row is chosen by a click on it.
    for (UI::Core::DropdownMenuItem* item : _dropdown->items()) {
        auto* button = item->sceneObject()->GetComponent<Engine::Button>();
        if (!button) continue;
        // The click handler holds a handle rather than a pointer, so a click after the row is
        // destroyed does nothing.
        Engine::Handle<UI::Core::DropdownMenuItem> row = item;
        _rowClicks.push_back(button->onClick().Subscribe([row] {
            if (UI::Core::DropdownMenuItem* chosen = row.get()) chosen->OnItemClicked();
        }));
    }
    Engine::Handle<AgeGateScreen> self = this;
    // Replaces the handlers instead of adding one, so showing the screen again does not report a
    // choice twice.
    _dropdown->onItemSelected.assign({[self](UI::Core::DropdownMenuItem& item) {
        if (AgeGateScreen* me = self.get()) me->OnAgeChanged(item);
    }});
    if (_scrollRect && _scrollRect->content()) {
        // Puts the list back at its start position, whatever the player scrolled to last time.
        Engine::Vector2 position = _scrollRect->content()->anchoredPosition();
        position.y = _dropdownStartPositionY;
        _scrollRect->content()->setAnchoredPosition(position);
    }
}

void AgeGateScreen::Hid() {
    UI::Core::Screen::Hid();
    _rowClicks.clear();
    if (_dropdown) {
        // The handlers are removed before the rows, so emptying the list cannot change the age.
        _dropdown->onItemSelected.clear();
        _dropdown->Clear();
    }
}

void AgeGateScreen::Refresh() {
    // OK is enabled and fully opaque only with a choice; the hint shows only without one.
    const bool chosen = _age > 0;
    if (_okButton) _okButton->setInteractable(chosen);
    if (_buttonFadeGroup) _buttonFadeGroup->setAlpha(chosen ? 1.0f : FadedAlpha);
    if (_selectYourAgeLabel) _selectYourAgeLabel->SetActive(!chosen);
}

// Digits typed one after the other make the age, as in a field: a number
// still below the list waits for its next digit, one beyond it starts
// again from the digit just typed.
void AgeGateScreen::TypeDigits() {
    using Engine::KeyCode;
    if (Engine::Input::GetKeyDown(KeyCode::Backspace)) {
        // Drops the last digit: 12 becomes 1, and ChooseTyped then selects or clears accordingly.
        _typed /= 10;
        ChooseTyped();
        return;
    }
    for (int digit = 0; digit <= 9; ++digit) {
        if (!Engine::Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit))) continue;
        // With a list of 5 to 99, typing 1 gives 1, which is too low and selects nothing; 2 then
        // gives 12, which is selected; 3 would give 123, above 99, so the number starts again at
        // 3.
        _typed = _typed * 10 + digit;
        if (_typed > _maxAge) _typed = digit;
        ChooseTyped();
        // Takes one digit per frame; if two go down together, the lower one counts.
        return;
    }
}

void AgeGateScreen::ChooseTyped() {
    if (_typed >= _minAge) {
        SelectAge(_typed);
        return;
    }
    // A number below the list clears the earlier choice, so OK cannot confirm an age that no
    // longer matches what was typed.
    ChooseNone();
}

void AgeGateScreen::ChooseNone() {
    _age = -1;
    // Sets the label directly, since clearing the choice does not go through the list's selection.
    // _typed is kept so the next digit can complete the number.
    if (_dropdown && _dropdown->_selectedLabel) _dropdown->_selectedLabel->setText(_dropdown->_startText);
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
    // The copied pointers still lead to the template's objects. A new object reference needs a
    // line here, in the copy constructor and in Reflect.
    _backgroundImage = map.Map(_backgroundImage);
    _buttonFadeGroup = map.Map(_buttonFadeGroup);
    _okButton = map.Map(_okButton);
    _selectYourAgeLabel = map.Map(_selectYourAgeLabel);
    _dropdown = map.Map(_dropdown);
    _dropdownButton = map.Map(_dropdownButton);
    _scrollRect = map.Map(_scrollRect);
}

void AgeGateScreen::Reflect(Engine::TypeBuilder<AgeGateScreen>& t) {
    t.Name("AgeGateScreen")
        .Base<UI::Core::Screen>()
        .Field("_backgroundImage", &AgeGateScreen::_backgroundImage)
        .Field("_buttonFadeGroup", &AgeGateScreen::_buttonFadeGroup)
        .Field("_okButton", &AgeGateScreen::_okButton)
        .Field("_minAge", &AgeGateScreen::_minAge)
        .Field("_maxAge", &AgeGateScreen::_maxAge)
        .Field("_selectYourAgeLabel", &AgeGateScreen::_selectYourAgeLabel)
        .Field("_dropdown", &AgeGateScreen::_dropdown)
        .Field("_dropdownButton", &AgeGateScreen::_dropdownButton)
        .Field("_lightBackgroundColor", &AgeGateScreen::_lightBackgroundColor)
        .Field("_lightBackgroundAlpha", &AgeGateScreen::_lightBackgroundAlpha)
        .Field("_darkBackgroundColor", &AgeGateScreen::_darkBackgroundColor)
        .Field("_darkBackgroundAlpha", &AgeGateScreen::_darkBackgroundAlpha)
        .Field("_yearsLocalization", &AgeGateScreen::_yearsLocalization)
        .Field("_scrollRect", &AgeGateScreen::_scrollRect)
        .Field("_dropdownStartPositionY", &AgeGateScreen::_dropdownStartPositionY);
}

} // namespace Vellgate::Shop
