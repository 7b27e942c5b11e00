#include "shop/ConsentScreen.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "online/IAgeGate.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Shop {

ConsentScreen::ConsentScreen(std::shared_ptr<Online::IAgeGate> ageGate) : _ageGate(std::move(ageGate)) {
    if (!_ageGate) throw Engine::ArgumentNullError("ageGate");
}

ConsentScreen::ConsentScreen(const ConsentScreen& other)
    : UI::Core::Screen(other), _adsToggle(other._adsToggle), _personalizationToggle(other._personalizationToggle),
      _adsMark(other._adsMark), _personalizationMark(other._personalizationMark), _playButton(other._playButton),
      _skipButton(other._skipButton), _playLine1(other._playLine1) {}

Online::IAgeGate& ConsentScreen::ageGate() {
    if (!_ageGate) _ageGate = UI::Core::ViewServices::Get<Online::IAgeGate>();
    return *_ageGate;
}

void ConsentScreen::Loaded() {
    UI::Core::Screen::Loaded();
    if (_adsToggle) _adsClicked = _adsToggle->onClick().Subscribe([this] { SetTargetedAds(!_targetedAds); });
    if (_personalizationToggle)
        _personalizationClicked =
            _personalizationToggle->onClick().Subscribe([this] { SetGamePersonalization(!_gamePersonalization); });
    if (_playButton) _playClicked = _playButton->onClick().Subscribe([this] { Play(); });
    if (_skipButton) _skipClicked = _skipButton->onClick().Subscribe([this] { Skip(); });
}

void ConsentScreen::Showing() {
    UI::Core::Screen::Showing();
    _targetedAds = false;
    _gamePersonalization = false;
    _changed = false;
    Changed();
}

void ConsentScreen::SetTargetedAds(bool value) {
    _targetedAds = value;
    _changed = true;
    Changed();
}

void ConsentScreen::SetGamePersonalization(bool value) {
    _gamePersonalization = value;
    _changed = true;
    Changed();
}

// All toggles off again is no choice: play then accepts everything.
void ConsentScreen::Changed() {
    const bool allOff = !_targetedAds && !_gamePersonalization;
    if (allOff) _changed = false;
    if (_adsMark) _adsMark->setEnabled(_targetedAds);
    if (_personalizationMark) _personalizationMark->setEnabled(_gamePersonalization);
    if (_playLine1) _playLine1->sceneObject()->SetActive(allOff);
}

void ConsentScreen::Play() {
    const bool selectAll = !_changed;
    const bool targetedAds = selectAll || _targetedAds;
    const bool gamePersonalization = selectAll || _gamePersonalization;
    ageGate().SetUserConsent(targetedAds, gamePersonalization,
                             Online::ConsentEventPayload{targetedAds, gamePersonalization, false, selectAll});
}

void ConsentScreen::Skip() {
    ageGate().SetUserConsent(false, false, Online::ConsentEventPayload{false, false, true, false});
}

void ConsentScreen::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Screen::OnCloned(map);
    _adsToggle = map.Map(_adsToggle);
    _personalizationToggle = map.Map(_personalizationToggle);
    _adsMark = map.Map(_adsMark);
    _personalizationMark = map.Map(_personalizationMark);
    _playButton = map.Map(_playButton);
    _skipButton = map.Map(_skipButton);
    _playLine1 = map.Map(_playLine1);
}

void ConsentScreen::Reflect(Engine::TypeBuilder<ConsentScreen>& t) {
    t.Name("ConsentScreen")
        .Base<UI::Core::Screen>()
        .Field("_adsToggle", &ConsentScreen::_adsToggle)
        .Field("_personalizationToggle", &ConsentScreen::_personalizationToggle)
        .Field("_adsMark", &ConsentScreen::_adsMark)
        .Field("_personalizationMark", &ConsentScreen::_personalizationMark)
        .Field("_playButton", &ConsentScreen::_playButton)
        .Field("_skipButton", &ConsentScreen::_skipButton)
        .Field("_playLine1", &ConsentScreen::_playLine1);
}

} // namespace Vellgate::Shop
