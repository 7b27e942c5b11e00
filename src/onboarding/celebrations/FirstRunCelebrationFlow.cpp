/*
 * Celebrates with one fixed character and waits for a single tap that arrives after the headline
 * has appeared. Init sets the texts, shows the model and resets the tap flags; Flow then animates
 * and polls _tapped. The tween sequence, not the routine, opens the tap window by setting
 * _allowTap. Because its callback uses this object, the sequence is killed on every way out: a new
 * Flow, DoEnd and the destructor.
 */
#include "onboarding/celebrations/FirstRunCelebrationFlow.h"

#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "onboarding/celebrations/CelebratedCharacter.h"
#include "onboarding/celebrations/CelebrationTexts.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

namespace Vellgate::Onboarding {

using UI::Presentation::CelebrationTweens;

namespace {
// Shared by all instances and created on first use. It is empty before InitializeType and after
// ResetForTests, and Init then passes a null service to CelebratedCharacter::Show.
Engine::Provider<Crew::ICharacterDataService>& SharedCharacters() {
    static Engine::Provider<Crew::ICharacterDataService> provider;
    return provider;
}
} // namespace

FirstRunCelebrationFlow::FirstRunCelebrationFlow() = default;

// Leaves out the sequence on purpose: it is a shared_ptr, so a copy would share it and its
// KillSequence would stop the source's animation. The tap flags, the model pointer and the
// subscription start fresh too.
FirstRunCelebrationFlow::FirstRunCelebrationFlow(const FirstRunCelebrationFlow& other)
    : AbstractCelebrationFlowBase(other), _headline(other._headline), _tapToContinueText(other._tapToContinueText),
      _character(other._character), _renderedImage(other._renderedImage),
      _characterTransformSetup(other._characterTransformSetup), _tapToContinueGroup(other._tapToContinueGroup),
      _tapToContinueFadeDuration(other._tapToContinueFadeDuration), _tapButton(other._tapButton) {}

// The sequence's callback captures this, so it must not outlive the object.
FirstRunCelebrationFlow::~FirstRunCelebrationFlow() { KillSequence(); }

void FirstRunCelebrationFlow::InitializeType(
    Engine::Provider<Crew::ICharacterDataService> characterDataServiceProvider) {
    SharedCharacters() = std::move(characterDataServiceProvider);
}

void FirstRunCelebrationFlow::ResetForTests() { SharedCharacters() = nullptr; }

void FirstRunCelebrationFlow::Awake() {
    AbstractCelebrationFlowBase::Awake();
    if (_tapButton) _tapSubscription = _tapButton->onClick().Subscribe([this] { Tapped(); });
}

void FirstRunCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    AbstractCelebrationFlowBase::Init(std::move(payload));
    if (_headline) _headline->setText(CelebrationTexts::Get(TitleKey));
    if (_tapToContinueText) _tapToContinueText->setText(CelebrationTexts::Get(TapToContinueKey));
    // The local shared_ptr keeps the service alive while Show works with the raw pointer.
    const std::shared_ptr<Crew::ICharacterDataService> characters = SharedCharacters() ? SharedCharacters()() : nullptr;
    _uiAnimatable =
        CelebratedCharacter::Show(characters.get(), _character, _renderedImage, _characterTransformSetup, this);
    // Cleared on each Init, or a tap from an earlier showing would end the next Flow at once.
    _allowTap = false;
    _tapped = false;
}

// A tap outside the window is dropped, not remembered. At 0.6 s it does nothing; at 0.8 s it ends
// the flow, although the hint starts to fade in only at 0.5 + 0.2 + 1.5 = 2.2 s.
void FirstRunCelebrationFlow::Tapped() {
    if (_allowTap) _tapped = true;
}

// The reset drops this flow's reference, so repeated calls do nothing further.
void FirstRunCelebrationFlow::KillSequence() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

Engine::Routine FirstRunCelebrationFlow::Flow() {
    if (_uiAnimatable) _uiAnimatable->PlayBigCelebrationAnimation();
    // A sequence left from an earlier run could still fire its callback and open the tap window
    // too early.
    KillSequence();
    Engine::Transform* headline = _headline ? _headline->transform() : nullptr;
    // The start values are set at once, so nothing is visible during the initial delay.
    if (headline) headline->setLocalScale(Engine::Vector3(0.0f));
    if (_tapToContinueGroup) _tapToContinueGroup->setAlpha(0.0f);
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) {
        _sequence = tweens->CreateSequence();
        _sequence->AppendInterval(HeadlineDelay);
        if (headline)
            if (auto grow = CelebrationTweens::Scale(*headline, Engine::Vector3(1.0f), HeadlineDuration)) {
                grow->SetEase(Engine::Ease::OutBack, CelebrationTweens::RevealOvershoot);
                _sequence->Append(grow);
            }
        // Without a headline an interval of the same length takes its place, which keeps the tap
        // window opening at 0.7 s.
        if (!headline) _sequence->AppendInterval(HeadlineDuration);
        // Appended between headline and hint, so a player need not wait for the hint before
        // continuing.
        _sequence->AppendCallback([this] { _allowTap = true; });
        _sequence->AppendInterval(HintDelay);
        if (_tapToContinueGroup)
            if (auto fade = CelebrationTweens::Fade(*_tapToContinueGroup, 1.0f, _tapToContinueFadeDuration))
                _sequence->Append(fade);
    } else {
        // Nothing drives tweens: the end state at once.
        if (headline) headline->setLocalScale(Engine::Vector3(1.0f));
        if (_tapToContinueGroup) _tapToContinueGroup->setAlpha(1.0f);
        // No callback will run on this path, so the window is opened directly; otherwise the wait
        // below could never end.
        _allowTap = true;
    }
    co_yield Engine::WaitUntil([this] { return _tapped; });
    if (_renderedImage) _renderedImage->Clear();
    // Dropped together with the cleared image, so uiAnimatable() no longer hands out the model
    // after the flow.
    _uiAnimatable = nullptr;
}

// A tap can end the flow while the hint is still waiting or fading, so the rest of the sequence is
// cancelled here.
void FirstRunCelebrationFlow::DoEnd() {
    AbstractCelebrationFlowBase::DoEnd();
    KillSequence();
}

// Replaces the template's scene objects by the clone's. _character is kept as copied, since it
// names the character to show rather than an object of the template.
void FirstRunCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    AbstractCelebrationFlowBase::OnCloned(map);
    _headline = map.Map(_headline);
    _tapToContinueText = map.Map(_tapToContinueText);
    _renderedImage = map.Map(_renderedImage);
    _tapToContinueGroup = map.Map(_tapToContinueGroup);
    _tapButton = map.Map(_tapButton);
}

void FirstRunCelebrationFlow::Reflect(Engine::TypeBuilder<FirstRunCelebrationFlow>& t) {
    t.Name("FirstRunCelebrationFlow")
        .Base<AbstractCelebrationFlowBase>()
        .Field("_headline", &FirstRunCelebrationFlow::_headline)
        .Field("_tapToContinueText", &FirstRunCelebrationFlow::_tapToContinueText)
        .Field("_character", &FirstRunCelebrationFlow::_character)
        .Field("_renderedImage", &FirstRunCelebrationFlow::_renderedImage)
        .Field("_characterTransformSetup", &FirstRunCelebrationFlow::_characterTransformSetup)
        .Field("_tapToContinueGroup", &FirstRunCelebrationFlow::_tapToContinueGroup)
        .Field("_tapToContinueFadeDuration", &FirstRunCelebrationFlow::_tapToContinueFadeDuration)
        .Field("_tapButton", &FirstRunCelebrationFlow::_tapButton)
        .Method("InitializeType", &FirstRunCelebrationFlow::InitializeType);
}

} // namespace Vellgate::Onboarding
