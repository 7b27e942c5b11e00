/*
 * Switches a challenge's attempts area between two looks, attempts left and waiting for the
 * refresh, based on the event handed to SetAttemptArea. The waiting look subscribes to the
 * countdown: updates go to CheckAlignment, and the finish runs SetAttemptArea again with the
 * stored event before onAttemptsRegained is published. Localized texts come from a strings
 * provider shared by all instances, so InitializeType has to run before SetAttemptArea or those
 * texts come out empty.
 */
#include "ui/menu/challenges/ChallengeAttemptsUIHandler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "liveops/events/IChallengeEvent.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"

#include <string>
#include <utility>

namespace Vellgate::UI::Menu::Challenges {

namespace {
Engine::Provider<Localization::IStrings>& AttemptsStringsProvider() {
    static Engine::Provider<Localization::IStrings> provider;
    return provider;
}
// Fetches the strings service on each call. An unset provider, a null service and a key without a
// value all give an empty text.
std::string AttemptsText(const char* key) {
    auto strings = AttemptsStringsProvider() ? AttemptsStringsProvider()() : nullptr;
    return strings ? strings->Get(key).value_or("") : std::string();
}
void SetAttemptsPartActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

// The scene pointers still aim at the template's parts after this, until OnCloned remaps them. The
// event, the subscriptions and the label length start empty.
ChallengeAttemptsUIHandler::ChallengeAttemptsUIHandler(const ChallengeAttemptsUIHandler& o)
    : Engine::Behaviour(o), _attemptsCountdown(o._attemptsCountdown), _newAttemptsClock(o._newAttemptsClock),
      _attemptsIcon(o._attemptsIcon), _maxAttemptsText(o._maxAttemptsText),
      _highlightedAttemptsText(o._highlightedAttemptsText), _attemptsText(o._attemptsText),
      _attemptsAlign(o._attemptsAlign) {}

void ChallengeAttemptsUIHandler::InitializeType(Engine::Provider<Localization::IStrings> strings) {
    AttemptsStringsProvider() = std::move(strings);
}

void ChallengeAttemptsUIHandler::ResetTypeForTests() { AttemptsStringsProvider() = {}; }

void ChallengeAttemptsUIHandler::SetAttemptArea(std::shared_ptr<LiveOps::Events::IChallengeEvent> challengeEvent) {
    _challengeEvent = std::move(challengeEvent);
    if (!_challengeEvent) return;
    // With 3 free attempts and 1 made, left is 2 and the labels read "2" and "/3"; with 3 made it
    // is 0 and the clock shows. More made than free gives a negative number, which takes the clock
    // branch too.
    const int left = _challengeEvent->freeAttemptsAmount() - _challengeEvent->attemptsMadeToday();
    if (left < 1) {
        SetAttemptsPartActive(_newAttemptsClock, true);
        SetAttemptsPartActive(_attemptsIcon, false);
        if (_maxAttemptsText) _maxAttemptsText->sceneObject()->SetActive(false);
        if (_attemptsCountdown) {
            _attemptsCountdown->setEnabled(true);
            _attemptsCountdown->setEnd(_challengeEvent->nextAttemptsRefresh());
            _countdownFinished = _attemptsCountdown->onFinished().Subscribe([this] {
                // Cleared before SetAttemptArea, which stores a new subscription in the same
                // member if there is still no attempt left. Listeners are told last, when the area
                // already shows its new state.
                _countdownFinished = {};
                SetAttemptArea(_challengeEvent);
                _onAttemptsRegained.Publish();
            });
            _countdownUpdated = _attemptsCountdown->onUpdated().Subscribe([this] { CheckAlignment(); });
        }
        if (_attemptsText) _attemptsText->setText(AttemptsText("ChallengePopupNewAttempts"));
    } else {
        SetAttemptsPartActive(_newAttemptsClock, false);
        SetAttemptsPartActive(_attemptsIcon, true);
        if (_maxAttemptsText) _maxAttemptsText->sceneObject()->SetActive(true);
        // Without this, a countdown subscribed by an earlier call could still fire into the
        // attempts-left look.
        _countdownFinished = {};
        _countdownUpdated = {};
        if (_attemptsCountdown) _attemptsCountdown->setEnabled(false);
        if (_highlightedAttemptsText) _highlightedAttemptsText->setText(std::to_string(left));
        if (_maxAttemptsText) _maxAttemptsText->setText("/" + std::to_string(_challengeEvent->freeAttemptsAmount()));
        if (_attemptsText) _attemptsText->setText(AttemptsText("ChallengePopupAttempts"));
    }
    // Recorded after the texts are set, so CheckAlignment compares against the text that the Align
    // below has laid out.
    _oldLabelLength = _highlightedAttemptsText ? static_cast<int>(_highlightedAttemptsText->text().size()) : 0;
    if (_attemptsAlign) _attemptsAlign->Align();
}

// Runs on countdown updates but aligns only on a change of length: a text going from "10" to "9"
// gets shorter, one going from "9" to "8" does not.
void ChallengeAttemptsUIHandler::CheckAlignment() {
    const int length = _highlightedAttemptsText ? static_cast<int>(_highlightedAttemptsText->text().size()) : 0;
    if (length == _oldLabelLength) return;
    _oldLabelLength = length;
    if (_attemptsAlign) _attemptsAlign->Align();
}

void ChallengeAttemptsUIHandler::OnDisable() {
    Engine::Behaviour::OnDisable();
    // From here on a finish neither resets the area nor notifies listeners; the next
    // SetAttemptArea without an attempt left subscribes again.
    if (_attemptsCountdown && _attemptsCountdown->enabled()) _countdownFinished = {};
}

void ChallengeAttemptsUIHandler::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _attemptsCountdown = map.Map(_attemptsCountdown);
    _newAttemptsClock = map.Map(_newAttemptsClock);
    _attemptsIcon = map.Map(_attemptsIcon);
    _maxAttemptsText = map.Map(_maxAttemptsText);
    _highlightedAttemptsText = map.Map(_highlightedAttemptsText);
    _attemptsText = map.Map(_attemptsText);
    _attemptsAlign = map.Map(_attemptsAlign);
}

void ChallengeAttemptsUIHandler::Reflect(Engine::TypeBuilder<ChallengeAttemptsUIHandler>& t) {
    using H = ChallengeAttemptsUIHandler;
    t.Name("ChallengeAttemptsUIHandler")
        .Base<Engine::Behaviour>()
        .Field("_attemptsCountdown", &H::_attemptsCountdown)
        .Field("_newAttemptsClock", &H::_newAttemptsClock)
        .Field("_attemptsIcon", &H::_attemptsIcon)
        .Field("_maxAttemptsText", &H::_maxAttemptsText)
        .Field("_highlightedAttemptsText", &H::_highlightedAttemptsText)
        .Field("_attemptsText", &H::_attemptsText)
        .Field("_attemptsAlign", &H::_attemptsAlign)
        .Method("InitializeType", &H::InitializeType);
}

} // namespace Vellgate::UI::Menu::Challenges
