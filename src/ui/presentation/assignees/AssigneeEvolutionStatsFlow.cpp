/*
 * Checks the payload once in Init and keeps the result in _evolution, which the later steps test
 * before they do anything of their own. DoStart then builds one tween sequence that drives the
 * stats panel, the fades and the moment from which taps count. The sequence and the Flow routine
 * meet only in two flags: a sequence callback sets _canTap, a tap accepted after that sets
 * _isTapped, and Flow waits for the latter. Init must therefore run before DoStart and Flow, and
 * the sequence must be killed before this object goes, since its callbacks hold a raw this.
 */
#include "ui/presentation/assignees/AssigneeEvolutionStatsFlow.h"

#include "crew/CharacterData.h"
#include "crew/IAssigneeStats.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "onboarding/celebrations/CelebratedCharacter.h"
#include "onboarding/celebrations/CelebrationTexts.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/presentation/assignees/AssigneeStatsModule.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

namespace Vellgate::UI::Presentation {

using Onboarding::AbstractCelebrationFlowBase;
using Onboarding::CelebratedCharacter;
using Onboarding::CelebrationTexts;

AssigneeEvolutionStatsFlow::AssigneeEvolutionStatsFlow() = default;

// The copied pointers still name the template's parts until OnCloned maps them. The payload, the
// tap flags, the sequence and the tap subscription start empty, so a copy never shares a running
// sequence with its source.
AssigneeEvolutionStatsFlow::AssigneeEvolutionStatsFlow(const AssigneeEvolutionStatsFlow& other)
    : AbstractCelebrationFlowBase(other), _assigneeStatsModule(other._assigneeStatsModule),
      _assigneeRenderedImage(other._assigneeRenderedImage), _characterTransformSetup(other._characterTransformSetup),
      _headlineText(other._headlineText), _tapToContinueText(other._tapToContinueText), _statsGroup(other._statsGroup),
      _tapToContinueGroup(other._tapToContinueGroup), _statsGroupFadeDuration(other._statsGroupFadeDuration),
      _statsGroupScaleDuration(other._statsGroupScaleDuration), _statsGroupStartScale(other._statsGroupStartScale),
      _statsGroupDelay(other._statsGroupDelay), _tapToContinueFadeDuration(other._tapToContinueFadeDuration),
      _tapButton(other._tapButton) {}

AssigneeEvolutionStatsFlow::~AssigneeEvolutionStatsFlow() { KillSequence(); }

void AssigneeEvolutionStatsFlow::Awake() {
    AbstractCelebrationFlowBase::Awake();
    // Without a tap button the flow can still be advanced through Tap(), which ends in the same
    // Tapped().
    if (_tapButton) _tapSubscription = _tapButton->onClick().Subscribe([this] { Tapped(); });
}

void AssigneeEvolutionStatsFlow::Init(std::shared_ptr<Onboarding::PresentationObject> payload) {
    AbstractCelebrationFlowBase::Init(std::move(payload));
    // Cleared for each payload: a tap left over from an earlier showing would let Flow finish
    // right after its 0.2 s wait.
    _isTapped = false;
    _canTap = false;
    _animatable = nullptr;
    const auto* evolution = dynamic_cast<const Onboarding::AssigneeEvolutionPresentationObject*>(_payload.get());
    // The condition covers the cast and both snapshots, so a non-null _evolution guarantees that
    // assigneeBefore and assigneeAfter can be dereferenced. It points into _payload and is valid
    // only while that object lives.
    _evolution = evolution && evolution->assigneeBefore && evolution->assigneeAfter ? evolution : nullptr;
    // Cleared before the payload check, so a rejected payload does not leave the previous model on
    // screen.
    if (_assigneeRenderedImage) _assigneeRenderedImage->Clear();
    if (!_evolution) {
        CelebratedCharacter::LogError("The evolution stats flow needs an assignee before and after its evolution.",
                                      this);
        return;
    }
    if (_tapToContinueText) _tapToContinueText->setText(CelebrationTexts::Get(TapToContinueKey));
    if (_headlineText) _headlineText->setText(CelebrationTexts::Get(HeadlineKey));
    ShowModel();
    if (_assigneeStatsModule)
        _assigneeStatsModule->Init(AssigneeStatsModule::Payload(_evolution->assigneeBefore.get()), true, false);
}

// Dereferences _evolution without a test, so it may be called only after Init has accepted the
// payload.
void AssigneeEvolutionStatsFlow::ShowModel() {
    if (!_assigneeRenderedImage) return;
    const Crew::IAssigneeStats& after = *_evolution->assigneeAfter;
    Engine::SceneObject* instance = nullptr;
    // A presentation settles the choice even when it has no UI template: the character branch
    // belongs to the outer test and is then not tried, so no model appears.
    if (const IAssigneePresentation* presentation = after.presentation()) {
        if (const UIAnimatable* model = presentation->uiTemplate())
            instance = _assigneeRenderedImage->InstantiateAndAddObject(*model->sceneObject(),
                                                                       &presentation->uiTransformSetup());
    } else if (const auto* character = dynamic_cast<const Crew::CharacterData*>(&after)) {
        if (const Engine::SceneObject* model = character->uiTemplate())
            instance = _assigneeRenderedImage->InstantiateAndAddObject(*model, &_characterTransformSetup);
    }
    // Taken from the new instance, not the template, so the celebration animation plays on the
    // copy that is shown. It stays null without an instance, and DoStart then skips the animation.
    _animatable = instance ? instance->GetComponent<UIAnimatable>() : nullptr;
}

void AssigneeEvolutionStatsFlow::ShowUpgrade() {
    if (_assigneeStatsModule && _evolution)
        _assigneeStatsModule->ShowUpgrade(AssigneeStatsModule::Payload(_evolution->assigneeAfter.get()));
}

void AssigneeEvolutionStatsFlow::DoStart() {
    AbstractCelebrationFlowBase::DoStart();
    if (!_evolution) return;
    if (_animatable) _animatable->PlayBigCelebrationAnimation();
    // A second start must stop the earlier sequence first, or both would write the same alpha and
    // scale.
    KillSequence();
    Engine::Transform* group = _statsGroup ? _statsGroup->transform() : nullptr;
    // The start state is set directly, so the group is already invisible while the first upgrade
    // showing runs behind it.
    if (_statsGroup) _statsGroup->setAlpha(0.0f);
    if (group) group->setLocalScale(Engine::Vector3(_statsGroupStartScale));
    if (_tapToContinueGroup) _tapToContinueGroup->setAlpha(0.0f);
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        // Nothing drives tweens: the end state at once.
        ShowUpgrade();
        if (_statsGroup) _statsGroup->setAlpha(1.0f);
        if (group) group->setLocalScale(Engine::Vector3(1.0f));
        if (_tapToContinueGroup) _tapToContinueGroup->setAlpha(1.0f);
        // No sequence callback will set the flag on this path, so it is set here; otherwise Flow
        // would wait forever.
        _canTap = true;
        return;
    }
    _sequence = tweens->CreateSequence();
    _sequence->AppendInterval(UpgradeDelay);
    _sequence->AppendCallback([this] { ShowUpgrade(); });
    // The group comes in at _statsGroupDelay (not before the first
    // showing); the second showing follows its tweens.
    if (_statsGroupDelay > UpgradeDelay) _sequence->AppendInterval(_statsGroupDelay - UpgradeDelay);
    std::shared_ptr<Engine::Tween> fade =
        _statsGroup ? CelebrationTweens::Fade(*_statsGroup, 1.0f, _statsGroupFadeDuration) : nullptr;
    std::shared_ptr<Engine::Tween> grow =
        group ? CelebrationTweens::Scale(*group, Engine::Vector3(1.0f), _statsGroupScaleDuration) : nullptr;
    if (grow) grow->SetEase(Engine::Ease::OutBack, StatsGroupOvershoot);
    if (fade) _sequence->Append(fade);
    if (grow) {
        // Join runs the scale beside the fade instead of after it. Without a fade there is no
        // group tween to join, so the scale takes its own place in the sequence.
        if (fade) _sequence->Join(grow);
        else _sequence->Append(grow);
    }
    _sequence->AppendCallback([this] { ShowUpgrade(); });
    _sequence->AppendInterval(TapDelay);
    // Set before the tap text is appended, so a player may continue while that text is still
    // fading in.
    _sequence->AppendCallback([this] { _canTap = true; });
    if (_tapToContinueGroup)
        if (auto fade = CelebrationTweens::Fade(*_tapToContinueGroup, 1.0f, _tapToContinueFadeDuration))
            _sequence->Append(fade);
}

// The flag is latched, so a tap accepted during the first wait is not lost: the second wait then
// ends as soon as it is checked.
Engine::Routine AssigneeEvolutionStatsFlow::Flow() {
    if (!_evolution) co_return;
    co_yield Engine::WaitForSeconds(FlowDelay);
    co_yield Engine::WaitUntil([this] { return _isTapped; });
}

// A tap that comes too early is dropped, not remembered; the player has to tap again once _canTap
// is set.
void AssigneeEvolutionStatsFlow::Tapped() {
    if (_canTap) _isTapped = true;
}

void AssigneeEvolutionStatsFlow::DoEnd() {
    AbstractCelebrationFlowBase::DoEnd();
    // Killed before the model is cleared, so no pending callback shows the upgrade on a flow that
    // has ended.
    KillSequence();
    if (_assigneeRenderedImage) _assigneeRenderedImage->Clear();
    // The component belonged to the instance just cleared, so the pointer must not outlive it.
    _animatable = nullptr;
}

// May be called at any time, also without a sequence or twice in a row, because the handle is
// dropped after the kill.
void AssigneeEvolutionStatsFlow::KillSequence() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

// Maps each designer pointer the copy constructor took over. A new designer pointer has to be
// added there, here and in Reflect.
void AssigneeEvolutionStatsFlow::OnCloned(const Engine::CloneMap& map) {
    AbstractCelebrationFlowBase::OnCloned(map);
    _assigneeStatsModule = map.Map(_assigneeStatsModule);
    _assigneeRenderedImage = map.Map(_assigneeRenderedImage);
    _headlineText = map.Map(_headlineText);
    _tapToContinueText = map.Map(_tapToContinueText);
    _statsGroup = map.Map(_statsGroup);
    _tapToContinueGroup = map.Map(_tapToContinueGroup);
    _tapButton = map.Map(_tapButton);
}

void AssigneeEvolutionStatsFlow::Reflect(Engine::TypeBuilder<AssigneeEvolutionStatsFlow>& t) {
    t.Name("AssigneeEvolutionStatsFlow")
        .Base<AbstractCelebrationFlowBase>()
        .Field("_assigneeStatsModule", &AssigneeEvolutionStatsFlow::_assigneeStatsModule)
        .Field("_assigneeRenderedImage", &AssigneeEvolutionStatsFlow::_assigneeRenderedImage)
        .Field("_characterTransformSetup", &AssigneeEvolutionStatsFlow::_characterTransformSetup)
        .Field("_headlineText", &AssigneeEvolutionStatsFlow::_headlineText)
        .Field("_tapToContinueText", &AssigneeEvolutionStatsFlow::_tapToContinueText)
        .Field("_statsGroup", &AssigneeEvolutionStatsFlow::_statsGroup)
        .Field("_tapToContinueGroup", &AssigneeEvolutionStatsFlow::_tapToContinueGroup)
        .Field("_statsGroupFadeDuration", &AssigneeEvolutionStatsFlow::_statsGroupFadeDuration)
        .Field("_statsGroupScaleDuration", &AssigneeEvolutionStatsFlow::_statsGroupScaleDuration)
        .Field("_statsGroupStartScale", &AssigneeEvolutionStatsFlow::_statsGroupStartScale)
        .Field("_statsGroupDelay", &AssigneeEvolutionStatsFlow::_statsGroupDelay)
        .Field("_tapToContinueFadeDuration", &AssigneeEvolutionStatsFlow::_tapToContinueFadeDuration)
        .Field("_tapButton", &AssigneeEvolutionStatsFlow::_tapButton);
}

} // namespace Vellgate::UI::Presentation
