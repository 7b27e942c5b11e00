/*
 * Runs the countdown before a challenge. Showing fills in the texts and the icon and puts the
 * label and the fade group in their hidden start state, Showed starts the Intro routine, and Intro
 * counts down, shows the in-game screen and reports the end. Nothing here stops that routine
 * directly; a new showing number from Showed makes an older one end at its next check. Sounds are
 * created for each showing and released in Hid.
 */
#include "ui/run/ChallengeIntroScreen.h"

#include "core/app/RoutineUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "localization/IStrings.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Screen.h"
#include "ui/core/ViewServices.h"
#include "ui/run/ChallengeHudTweens.h"
#include "ui/run/IIngameScreen.h"

#include <algorithm>

namespace Vellgate::UI::Run {

namespace {

using Tweens = ChallengeHudTweens;

// The countdown's fixed parts: the wait and fade-in before the first
// number, its pop-in, and the go text's fade-out, shrink and last wait.
constexpr float BeforeNumbers = 0.5f + 0.5f + 0.2f;
// In order: the go text's fade-out, the shrink's delay, the shrink and the last wait. A time
// changed in Intro has to be changed here too.
constexpr float AfterNumbers = 0.2f + 0.2f + 0.2f + 0.2f;

Engine::Transform* TransformOf(Engine::Component* component) {
    return component ? component->sceneObject()->transform() : nullptr;
}

// A key without a text gives an empty string, not the key itself.
std::string TextOf(const std::string& key) {
    if (key.empty() || !Core::ViewServices::installed()) return {};
    return Core::View::strings().Get(key).value_or(std::string());
}

} // namespace

ChallengeIntroScreen::ChallengeIntroScreen(const ChallengeIntroScreen& other)
    : Core::ScreenOf<ChallengeIntroScreenPayload>(other), _headerLabel(other._headerLabel),
      _subHeaderLabel(other._subHeaderLabel), _challengeIcon(other._challengeIcon),
      _fadeCanvasGroup(other._fadeCanvasGroup), _countdownLabel(other._countdownLabel),
      _countdownDuration(other._countdownDuration), _countdownAudioDefinition(other._countdownAudioDefinition),
      _goAudioDefinition(other._goAudioDefinition) {}

ChallengeIntroScreen::~ChallengeIntroScreen() = default;

void ChallengeIntroScreen::OnCloned(const Engine::CloneMap& map) {
    Core::ScreenOf<ChallengeIntroScreenPayload>::OnCloned(map);
    // The countdown length and the audio definitions are not scene objects; the copy constructor
    // has already taken them over.
    _headerLabel = map.Map(_headerLabel);
    _subHeaderLabel = map.Map(_subHeaderLabel);
    _challengeIcon = map.Map(_challengeIcon);
    _fadeCanvasGroup = map.Map(_fadeCanvasGroup);
    _countdownLabel = map.Map(_countdownLabel);
}

// A duration of 3 gives 1.2 + 3 + 0.8 = 5 seconds. A negative duration counts as 0, just as
// Intro's loop then does not run.
float ChallengeIntroScreen::countdownSeconds() const {
    return BeforeNumbers + static_cast<float>(std::max(_countdownDuration, 0)) + AfterNumbers;
}

void ChallengeIntroScreen::Show(Payload value) {
    // Raised before the base Show, because Showing and Showed take a count of 0 to mean that there
    // is no payload to read.
    ++_timesShown;
    Core::ScreenOf<ChallengeIntroScreenPayload>::Show(std::move(value));
}

void ChallengeIntroScreen::Loaded() {
    Core::ScreenOf<ChallengeIntroScreenPayload>::Loaded();
    _goText = TextOf(GoTextKey);
}

void ChallengeIntroScreen::Showing() {
    Core::ScreenOf<ChallengeIntroScreenPayload>::Showing();
    if (_timesShown == 0) return;
    if (_headerLabel) _headerLabel->setText(TextOf(payload().headerKey));
    if (_subHeaderLabel) _subHeaderLabel->setText(TextOf(payload().subHeaderKey));
    if (_challengeIcon) _challengeIcon->setSprite(payload().challengeIcon);
    Tweens::SetScale(TransformOf(_countdownLabel), 0.0f);
    if (_fadeCanvasGroup) _fadeCanvasGroup->setAlpha(0.0f);
    if (Core::ViewServices::installed()) {
        Core::IUISystem& ui = Core::View::system();
        if (!_countdownAudioDefinition.empty()) _countdownAudioInstance = ui.CreateSound(_countdownAudioDefinition);
        if (!_goAudioDefinition.empty()) _goAudioInstance = ui.CreateSound(_goAudioDefinition);
    }
}

void ChallengeIntroScreen::Showed() {
    Core::ScreenOf<ChallengeIntroScreenPayload>::Showed();
    if (_timesShown == 0) return;
    Vellgate::Core::App::RoutineUtil::StartRoutine(Intro(++_showing));
}

void ChallengeIntroScreen::Hid() {
    Core::ScreenOf<ChallengeIntroScreenPayload>::Hid();
    _countdownAudioInstance.reset();
    _goAudioInstance.reset();
}

void ChallengeIntroScreen::PlayCountdownSound() {
    // Counts the cue even when no sound was created for it.
    ++_countdownSounds;
    if (_countdownAudioInstance) _countdownAudioInstance->Play();
}

void ChallengeIntroScreen::PlayGoSound() {
    ++_goSounds;
    if (_goAudioInstance) _goAudioInstance->Play();
}

// Runs on the global runner: every step first checks that the screen is
// still there and this is still its latest showing.
Engine::Routine ChallengeIntroScreen::Intro(unsigned showing) {
    // The handle and the other locals live in the coroutine's frame and so outlast the screen.
    // After each co_yield, members may be touched only once alive() has passed.
    Engine::Handle<ChallengeIntroScreen> self(this);
    const auto alive = [&self, showing] { return self.get() && self->StillShowing(showing); };
    Engine::WaitForSeconds first(0.5f);
    co_yield first;
    if (!alive()) co_return;
    if (auto fade = Tweens::FadeTo(_fadeCanvasGroup, 1.0f, 0.5f)) co_yield fade;
    if (!alive()) co_return;
    if (_countdownLabel) _countdownLabel->setText(std::to_string(_countdownDuration));
    PlayCountdownSound();
    if (auto pop = Tweens::ScaleTo(TransformOf(_countdownLabel), 1.0f, 0.2f, Engine::Ease::OutBack)) co_yield pop;
    if (!alive()) co_return;
    int i = _countdownDuration;
    // With a duration of 3 this holds 3, 2 and 1 for a second each. The sound after each second
    // announces the next number, so it is left out after 1, where the go sound follows; with the
    // one before the loop that makes three. A duration of 0 skips the loop and goes from the
    // pop-in straight to the go text.
    while (i >= 1) {
        if (_countdownLabel) _countdownLabel->setText(std::to_string(i));
        Engine::WaitForSeconds second(1.0f);
        co_yield second;
        if (!alive()) co_return;
        if (i != 1) PlayCountdownSound();
        (void)Tweens::PunchScale(TransformOf(_countdownLabel), Engine::Vector3(0.5f), 0.2f, 0, 0.0f);
        --i;
    }
    if (_countdownLabel) _countdownLabel->setText(_goText);
    PlayGoSound();
    if (auto fade = Tweens::FadeTo(_fadeCanvasGroup, 0.0f, 0.2f)) co_yield fade;
    if (!alive()) co_return;
    if (auto shrink = Tweens::ScaleTo(TransformOf(_countdownLabel), 0.0f, 0.2f, Engine::Ease::InBack)) {
        // Holds the go text at full size for a moment before it shrinks.
        shrink->SetDelay(0.2f);
        co_yield shrink;
    }
    if (!alive()) co_return;
    Engine::WaitForSeconds last(0.2f);
    co_yield last;
    if (!alive()) co_return;
    // Both are copied into the routine's frame first, because showing the in-game screen may hide
    // this one or change its payload before the callback is called.
    IIngameScreen* ingameScreen = payload().ingameScreen;
    std::function<void()> finished = payload().onCountdownFinished;
    // Show belongs to Screen and is reached by a cast from the interface; a null pointer, or an
    // object that is no Screen, is skipped and the callback still runs.
    if (auto* screen = dynamic_cast<Core::Screen*>(ingameScreen)) screen->Show();
    if (finished) finished();
}

void ChallengeIntroScreen::Reflect(Engine::TypeBuilder<ChallengeIntroScreen>& t) {
    t.Name("ChallengeIntroScreen")
        .Base<Core::ScreenBase>()
        .Field("_headerLabel", &ChallengeIntroScreen::_headerLabel)
        .Field("_subHeaderLabel", &ChallengeIntroScreen::_subHeaderLabel)
        .Field("_challengeIcon", &ChallengeIntroScreen::_challengeIcon)
        .Field("_fadeCanvasGroup", &ChallengeIntroScreen::_fadeCanvasGroup)
        .Field("_countdownLabel", &ChallengeIntroScreen::_countdownLabel)
        .Field("_countdownDuration", &ChallengeIntroScreen::_countdownDuration)
        .Field("_countdownAudioDefinition", &ChallengeIntroScreen::_countdownAudioDefinition)
        .Field("_goAudioDefinition", &ChallengeIntroScreen::_goAudioDefinition);
}

} // namespace Vellgate::UI::Run
