/*
 * Collects the player's consent choice and hands it to the age gate through Play or Skip. Loaded
 * subscribes to the rows and buttons, and Showing resets everything to the untouched state. After
 * that each toggle change runs OnConsentChanged, which keeps _isChanged, the header colours and
 * the play button in step. PlayChoice reads _isChanged first and the toggles second, so the flag
 * decides whether all-off means accept everything. Leaving the screen is not done here: the button
 * handlers only call the age gate.
 */
#include "shop/ConsentScreen.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "localization/StringID.h"
#include "online/IAgeGate.h"
#include "shop/LoadingBackgroundImage.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/VerticalLayout.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Shop {

ConsentScreen::ConsentScreen(std::shared_ptr<Online::IAgeGate> ageGate) : _ageGate(std::move(ageGate)) {
    // The check reads the member because the parameter has already been moved from.
    if (!_ageGate) throw Engine::ArgumentNullError("ageGate");
}

// _isChanged, the age gate and the subscriptions keep their defaults, so a copy starts untouched
// and wires itself in its own Loaded.
ConsentScreen::ConsentScreen(const ConsentScreen& other)
    : UI::Core::Screen(other), _backgroundImage(other._backgroundImage), _footerText(other._footerText),
      _title(other._title), _consentToggles(other._consentToggles), _togglesLayout(other._togglesLayout),
      _buttonSkip(other._buttonSkip), _buttonPlayLine1(other._buttonPlayLine1),
      _buttonPlayLine2(other._buttonPlayLine2), _buttonPlayLayout(other._buttonPlayLayout),
      _allDeselectedTopPadding(other._allDeselectedTopPadding), _playButton(other._playButton),
      _skipButton(other._skipButton) {}

Online::IAgeGate& ConsentScreen::ageGate() {
    if (!_ageGate) _ageGate = UI::Core::ViewServices::Get<Online::IAgeGate>();
    return *_ageGate;
}

bool ConsentScreen::Value(std::size_t index) const { return ToggleData::ValueOf(_consentToggles, index); }

// An empty list counts as all deselected, and so does a row without a toggle or widget, since
// Value gives false for it.
bool ConsentScreen::AllDeselected() const {
    for (std::size_t i = 0; i < _consentToggles.size(); ++i)
        if (Value(i)) return false;
    return true;
}

void ConsentScreen::Loaded() {
    UI::Core::Screen::Loaded();
    // InitAll subscribes each row to its widget before this screen. When the last toggle goes off,
    // the row first heads for the inactive colour and OnConsentChanged then overrides it with the
    // active one; in the opposite order that header would end up inactive.
    _toggleChanged = ToggleData::InitAll(_consentToggles, strings(), system(), [this] { OnConsentChanged(); });
    if (_togglesLayout) _togglesLayout->Align();
    _footerText.SetLabel(&strings());
    auto text = [this](Engine::Label* label, const char* key) {
        if (label) label->setText(UI::Core::LocalizedText::Of(strings(), key));
    };
    using Localization::StringID;
    text(_title, StringID::ConsentScreenTitle);
    text(_buttonSkip, StringID::ConsentScreenButtonSkip);
    text(_buttonPlayLine1, StringID::ConsentScreenButtonSelectAndPlayLine1);
    text(_buttonPlayLine2, StringID::ConsentScreenButtonSelectAndPlayLine2);
    if (_playButton) _playClicked = _playButton->onClick().Subscribe([this] { OnPlayPressed(); });
    if (_skipButton) _skipClicked = _skipButton->onClick().Subscribe([this] { OnSkipPressed(); });
}

void ConsentScreen::Showing() {
    UI::Core::Screen::Showing();
    ApplyLoadingBackground(_backgroundImage);
    // The widgets are reset silently below, so OnConsentChanged does not run and the flag, the
    // colours and the play button are each reset here directly.
    _isChanged = false;
    for (ToggleData& data : _consentToggles) {
        if (!data.toggle) continue;
        if (data.toggle->toggle()) data.toggle->toggle()->setIsOnWithoutNotify(false);
        data.toggle->OverrideColors(true);
    }
    UpdatePlayButton(true);
}

// Switches the first line before aligning, so the layout is arranged for the lines now in use.
// With the default padding of 4, top is 0 while everything is off and 4 once a toggle is on.
// Without a layout the first line still shows or hides.
void ConsentScreen::UpdatePlayButton(bool allDeselected) {
    if (_buttonPlayLine1) _buttonPlayLine1->sceneObject()->SetActive(allDeselected);
    if (!_buttonPlayLayout) return;
    UI::Core::LayoutPadding padding = _buttonPlayLayout->padding();
    padding.top = allDeselected ? 0 : _allDeselectedTopPadding;
    _buttonPlayLayout->setPadding(padding);
    _buttonPlayLayout->Align();
}

// Every toggle off again is no choice: play then accepts everything.
void ConsentScreen::OnConsentChanged() {
    // Assumes a real choice and takes it back below if no toggle is on. Switching row 0 on gives
    // true; switching it off again returns to false, as if the screen were untouched.
    _isChanged = true;
    for (const ToggleData& data : _consentToggles)
        if (data.toggle) data.toggle->UpdateColors();
    const bool allDeselected = AllDeselected();
    if (allDeselected) {
        _isChanged = false;
        // Replaces the inactive targets just set by UpdateColors. No frame passes in between, so
        // the headers head straight for the active colour.
        for (const ToggleData& data : _consentToggles)
            if (data.toggle) data.toggle->OverrideColors(true);
    }
    UpdatePlayButton(allDeselected);
}

Online::ConsentEventPayload ConsentScreen::PlayChoice() const {
    // Untouched gives (true, true, false, true). With only row 1 on it gives (false, true, false,
    // false): the third value is skipped, which Play never sets, and the last is selectAll.
    const bool selectAll = !_isChanged;
    return Online::ConsentEventPayload{selectAll || Value(0), selectAll || Value(1), false, selectAll};
}

void ConsentScreen::OnPlayPressed() {
    const Online::ConsentEventPayload choice = PlayChoice();
    ageGate().SetUserConsent(choice.targetedAds, choice.gamePersonalization, choice);
}

// Ignores the toggles, even those switched on. The skipped flag tells this refusal apart from one
// made with the toggles.
void ConsentScreen::OnSkipPressed() {
    ageGate().SetUserConsent(false, false, Online::ConsentEventPayload{false, false, true, false});
}

void ConsentScreen::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Screen::OnCloned(map);
    // Each scene reference has to be mapped, or the copy would go on using the template's object.
    // A new reference field therefore belongs here, in the copy constructor and in Reflect; plain
    // values such as _allDeselectedTopPadding need no mapping.
    _backgroundImage = map.Map(_backgroundImage);
    _footerText.OnCloned(map);
    _title = map.Map(_title);
    for (ToggleData& data : _consentToggles)
        data.toggle = map.Map(data.toggle);
    _togglesLayout = map.Map(_togglesLayout);
    _buttonSkip = map.Map(_buttonSkip);
    _buttonPlayLine1 = map.Map(_buttonPlayLine1);
    _buttonPlayLine2 = map.Map(_buttonPlayLine2);
    _buttonPlayLayout = map.Map(_buttonPlayLayout);
    _playButton = map.Map(_playButton);
    _skipButton = map.Map(_skipButton);
}

void ConsentScreen::Reflect(Engine::TypeBuilder<ConsentScreen>& t) {
    t.Name("ConsentScreen")
        .Base<UI::Core::Screen>()
        .Field("_backgroundImage", &ConsentScreen::_backgroundImage)
        .Field("_footerText", &ConsentScreen::_footerText)
        .Field("_title", &ConsentScreen::_title)
        .Field("_consentToggles", &ConsentScreen::_consentToggles)
        .Field("_togglesLayout", &ConsentScreen::_togglesLayout)
        .Field("_buttonSkip", &ConsentScreen::_buttonSkip)
        .Field("_buttonPlayLine1", &ConsentScreen::_buttonPlayLine1)
        .Field("_buttonPlayLine2", &ConsentScreen::_buttonPlayLine2)
        .Field("_buttonPlayLayout", &ConsentScreen::_buttonPlayLayout)
        .Field("_allDeselectedTopPadding", &ConsentScreen::_allDeselectedTopPadding)
        .Field("_playButton", &ConsentScreen::_playButton)
        .Field("_skipButton", &ConsentScreen::_skipButton);
}

} // namespace Vellgate::Shop
