/*
 * Builds two timed, scripted sequences as lists of step objects and hands them to the UI system,
 * which plays them later; the methods here mostly prepare those lists and answer button clicks.
 * Control passes through saved keys: a sequence stops at a wait step, a click handler completes
 * the key, and the steps behind the wait then undo the temporary scene changes. OnLoaded has to
 * run first, since both Show methods return at once without a UI system. The two sequences share
 * _currentOnboarding, while the robot one also keeps its own handle for the running and queued
 * checks. Lambdas inside the steps hold handles rather than raw pointers, because they may run
 * long after the list was built.
 */
#include "ui/menu/vaults/VaultScreenOnboarding.h"

#include "crew/CharacterParameters.h"
#include "crew/IRobotData.h"
#include "crew/IRobotService.h"
#include "crew/RobotParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hideout/IVaultOpeningAssignee.h"
#include "hideout/RobotRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/vaults/VaultParameters.h"
#include "hideout/vaults/VaultService.h"
#include "localization/IStrings.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HideCharacterSequence.h"
#include "onboarding/HideDialogSequence.h"
#include "onboarding/HideGuideSequence.h"
#include "onboarding/HighlightObjectSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/RevertHighlightSequence.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/RunTweenSequence.h"
#include "onboarding/SaveOnboardingCompletionSequence.h"
#include "onboarding/ScaleCharacterSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "onboarding/WaitForOnboardingKey.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplay.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplayCell.h"
#include "ui/menu/vaults/VaultSelectionButtonPanel.h"
#include "ui/presentation/RenderedImage.h"

#include <vector>

namespace Vellgate::UI::Menu::Vaults {

namespace {

using Presentation::ShowSide;
using Steps = std::vector<std::shared_ptr<Onboarding::AbstractSequence>>;

// Keeps the given order and drops null entries, so a highlight can be built from optional designer
// references. For example, {a, null, b} gives {a, b}, and if no reference is set the result is an
// empty list.
std::vector<Engine::RectTransform*> Rects(std::initializer_list<Engine::RectTransform*> rects) {
    std::vector<Engine::RectTransform*> present;
    for (Engine::RectTransform* rect : rects)
        if (rect) present.push_back(rect);
    return present;
}

} // namespace

// Copies the designer data and nothing else. Services, playback handles, arrows, subscriptions and
// event listeners start out empty in the copy, so a clone is not tied to its source's running
// sequence and needs its own OnLoaded. A new designer field has to be added here, in Reflect and,
// if it points into the scene, in OnCloned.
VaultScreenOnboarding::VaultScreenOnboarding(const VaultScreenOnboarding& o)
    : Engine::Behaviour(o), _freeVaultOnboardingKey(o._freeVaultOnboardingKey),
      _assignRobotsOnboardingKey(o._assignRobotsOnboardingKey),
      _robotAssignedOnboardingKey(o._robotAssignedOnboardingKey), _vaultSelectionPanel(o._vaultSelectionPanel),
      _onboardingVaultParameters(o._onboardingVaultParameters), _firstGuideParameters(o._firstGuideParameters),
      _secondGuideParameters(o._secondGuideParameters), _tapToHackButton(o._tapToHackButton),
      _tapToHackLabel(o._tapToHackLabel), _centerRectTransform(o._centerRectTransform), _vaultRender(o._vaultRender),
      _assigneeDisplay(o._assigneeDisplay), _highlightedRobotSelectionButton(o._highlightedRobotSelectionButton),
      _robotRender(o._robotRender), _robotSelectionButton(o._robotSelectionButton),
      _onboardingArrowBottom(o._onboardingArrowBottom), _onboardingArrowBottomOffset(o._onboardingArrowBottomOffset),
      _onboardingArrowSide(o._onboardingArrowSide), _onboardingRobotModel(o._onboardingRobotModel),
      _onboardingRobotTransformSetup(o._onboardingRobotTransformSetup),
      _hackingPowerBackground(o._hackingPowerBackground), _hackingPowerRoot(o._hackingPowerRoot) {}

VaultScreenOnboarding::~VaultScreenOnboarding() = default;

void VaultScreenOnboarding::OnLoaded(Core::IUISystem* uiSystem, const Localization::IStrings* strings,
                                     Hideout::RobotRoom* robotRoom, Hideout::Vaults::VaultService* vaultService,
                                     Crew::IRobotService* robotService,
                                     Hideout::Assignments::AssignmentService* assignmentService) {
    // The services are kept as plain pointers and are not owned, so they must outlive their use
    // here. Each one may be null: the methods below test a service before they call it.
    _uiSystem = uiSystem;
    _strings = strings;
    _robotRoom = robotRoom;
    _vaultService = vaultService;
    _robotService = robotService;
    _assignmentService = assignmentService;
    // The label text is fetched once here, so a later change of language does not reach it unless
    // OnLoaded runs again.
    if (_tapToHackLabel) _tapToHackLabel->setText(Text(TapToHackKey));
    if (_tapToHackButton) {
        // The lambda captures a raw this, which is why the subscription is stored in a member of
        // the same object.
        _tapToHackClicked = _tapToHackButton->onClick().Subscribe([this] { TapToHackButtonTapped(); });
        // The button stays hidden until the free vault sequence reaches the step that shows it.
        _tapToHackButton->sceneObject()->SetActive(false);
    }
}

// A missing key counts as completed. With no key assigned the sequence is therefore never queued,
// and so never reaches a wait that no tap could end.
bool VaultScreenOnboarding::freeVaultOnboardingCompleted() const {
    return !_freeVaultOnboardingKey || _freeVaultOnboardingKey->completed();
}

// Follows the same rule as the free vault key: no key means nothing is left to introduce.
bool VaultScreenOnboarding::assignRobotsOnboardingCompleted() const {
    return !_assignRobotsOnboardingKey || _assignRobotsOnboardingKey->completed();
}

// Tells whether some unlocked robot is without an assignment, given an unlocked robot room. While
// the assign key is still open, the vault service must also report assignable robots; once the key
// is completed that extra condition falls away.
bool VaultScreenOnboarding::robotsAvailable() const {
    if (!_robotRoom || !_robotRoom->isUnlocked() || !_robotService) return false;
    if (!assignRobotsOnboardingCompleted() && (!_vaultService || !_vaultService->hasAssignableRobots())) return false;
    for (Crew::IRobotData* robot : _robotService->GetUnlockedRobots())
        if (robot && !robot->currentAssignment()) return true;
    return false;
}

// Looks at the robot sequence's own handle, so a running free vault sequence does not count. A
// sequence that is merely queued is not running either, which is why ShowAssignRobotsSequence
// tests for that state separately.
bool VaultScreenOnboarding::isRobotOnboardingRunning() const {
    return _robotOnboardingHandle && _robotOnboardingHandle->isRunning();
}

// Falls back to the key itself when there is no string table or it has no entry, so a gap shows up
// as a readable key instead of empty text.
std::string VaultScreenOnboarding::Text(const char* key) const {
    return _strings ? _strings->Get(key).value_or(key) : std::string(key);
}

// The whole step list is built at the time of the call, including the dialog texts, while the
// RunActionSequence lambdas do their work when playback gets to them. The caller's setup is
// captured by value because its reference may no longer be valid by then.
void VaultScreenOnboarding::ShowFreeVaultSequence(Engine::Transform* vaultRoot, Engine::Transform* vaultRootParent,
                                                  const Presentation::TransformSetup& vaultRoomSetup,
                                                  std::function<void()> onCompleted,
                                                  Core::HideoutRoomScreen* /*hideoutRoomScreen*/) {
    if (!_uiSystem || freeVaultOnboardingCompleted()) return;
    // Covers both introductions, since ShowAssignRobotsSequence stores its handle in the same
    // member. While either is queued or playing, nothing new is added.
    if (_currentOnboarding && _currentOnboarding->state() != Core::OnboardingHandle::PlaybackState::Done) return;
    // Takes effect at once, before the first step plays, so the panel already has the onboarding
    // vault selected when the guides start talking.
    if (_vaultSelectionPanel) _vaultSelectionPanel->selectedVault = _onboardingVaultParameters;
    // Kept in a variable because the revert step near the end needs this very object to know what
    // to undo. If the render's transform is not a RectTransform, the cast gives null and Rects
    // leaves it out.
    auto highlight = std::make_shared<Onboarding::HighlightObjectSequence>(
        Rects({_centerRectTransform,
               _vaultRender ? dynamic_cast<Engine::RectTransform*>(_vaultRender->transform()) : nullptr}));
    // These handles are tested before use in the steps below, so a vault, parent or screen
    // destroyed in the meantime is skipped.
    const Engine::Handle<Engine::Transform> root = vaultRoot;
    const Engine::Handle<Engine::Transform> rootParent = vaultRootParent;
    const Engine::Handle<VaultScreenOnboarding> self = this;
    Steps steps{
        std::make_shared<Onboarding::SetInputActiveSequence>(false, true),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(true, 0.5f),
        std::make_shared<Onboarding::ShowCharacterSequence>(ShowSide::Right, _firstGuideParameters, nullptr, true),
        std::make_shared<Onboarding::ShowCharacterSequence>(ShowSide::Left, _secondGuideParameters, nullptr),
        Onboarding::ScaleCharacterSequence::ScaleUp(ShowSide::Right),
        std::make_shared<Onboarding::ShowDialogSequence>(ShowSide::Right, Text(FirstGuideKey), ""),
        std::make_shared<Onboarding::WaitForBackgroundClickedSequence>(GuideTapTimeout, true),
        std::make_shared<Onboarding::HideDialogSequence>(),
        Onboarding::ScaleCharacterSequence::Reset(ShowSide::Right),
        Onboarding::ScaleCharacterSequence::ScaleUp(ShowSide::Left),
        std::make_shared<Onboarding::ShowDialogSequence>(ShowSide::Left, Text(SecondGuideKey), ""),
        std::make_shared<Onboarding::WaitForBackgroundClickedSequence>(GuideTapTimeout, true),
        std::make_shared<Onboarding::HideDialogSequence>(),
        Onboarding::ScaleCharacterSequence::Reset(ShowSide::Left),
        std::make_shared<Onboarding::HideCharacterSequence>(ShowSide::Right, true),
        std::make_shared<Onboarding::HideCharacterSequence>(ShowSide::Left),
        std::make_shared<Onboarding::RunActionSequence>([self, root, vaultRoomSetup] {
            if (!self) return;
            Engine::SceneManager* scenes = Engine::SceneManager::active();
            if (scenes && self->_vaultRender) {
                // A temporary root is placed in the render first and the vault is then hung under
                // it. The root is remembered in _vaultModelRoot so that the step after the wait
                // can find and remove it.
                Engine::SceneObject* modelRoot = scenes->CreateObject(ModelRootName);
                self->_vaultRender->AddObject(modelRoot, &vaultRoomSetup);
                self->_vaultModelRoot = modelRoot;
                if (root) root->SetParent(modelRoot->transform(), true);
            }
            // Shown only now, after both guides have spoken. The wait step that follows ends
            // through the key, which this button's click completes.
            if (self->_tapToHackButton) self->_tapToHackButton->sceneObject()->SetActive(true);
        }),
        highlight,
        std::make_shared<Onboarding::WaitForOnboardingKey>(_freeVaultOnboardingKey),
        std::make_shared<Onboarding::RunActionSequence>([self, root, rootParent, onCompleted] {
            if (!self) return;
            // The vault must leave the temporary root before that root is destroyed below, or it
            // would be destroyed along with its parent.
            if (root && rootParent) root->SetParent(rootParent.get(), true);
            if (self->_tapToHackButton) self->_tapToHackButton->sceneObject()->SetActive(false);
            // Empty when the lifting step could not create a root, or when the root is already
            // gone. In that case there is nothing to take out of the render.
            if (Engine::SceneObject* modelRoot = self->_vaultModelRoot.get()) {
                if (self->_vaultRender) self->_vaultRender->RemoveObject(modelRoot);
                if (Engine::SceneManager* scenes = Engine::SceneManager::active()) scenes->Destroy(modelRoot);
                self->_vaultModelRoot = nullptr;
            }
            // The vault itself came with the tap (TapToHackButtonTapped).
            if (Hideout::Vaults::VaultService* vaults = self->_vaultService)
                if (!vaults->IsVaultActive() && vaults->GetVaultCount(Hideout::Upgrades::VaultType::Tier1) > 0)
                    vaults->ActivateVault(Hideout::Upgrades::VaultType::Tier1);
            // The action is deferred through Invoke instead of being called inside this step, and
            // the screen is tested again because it may vanish in between. The steps that revert
            // the highlight, fade the overlay and restore input do not depend on it.
            if (onCompleted)
                self->Invoke(
                    [self, onCompleted] {
                        if (self) onCompleted();
                    },
                    0.0f);
        }),
        std::make_shared<Onboarding::RevertHighlightSequence>(highlight),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(false, 0.5f),
        std::make_shared<Onboarding::SetInputActiveSequence>(true, true),
    };
    // The returned handle is what the guard at the top of this method checks on the next call.
    _currentOnboarding =
        _uiSystem->QueueOnboardingSequence(std::make_shared<Onboarding::OnboardingSequence>(std::move(steps)));
}

// A repeated tap stops at the first test because the key is completed by then. With no Tier1 owned
// one is added; with one or more the count is left as it is.
void VaultScreenOnboarding::TapToHackButtonTapped() {
    if (freeVaultOnboardingCompleted()) return;
    // The free vault is added in the same call that completes the key, so a
    // save holds both or neither; an owned Tier1 (a replay after a restart,
    // or one won before) is used instead of a second.
    if (_vaultService && _vaultService->GetVaultCount(Hideout::Upgrades::VaultType::Tier1) < 1)
        _vaultService->AddVault(Hideout::Upgrades::VaultType::Tier1, AddSource);
    // Completed last, because this releases the waiting sequence, whose next action looks for an
    // owned Tier1 to activate.
    if (_freeVaultOnboardingKey) _freeVaultOnboardingKey->setCompleted(true);
}

// Clones the template under the given parent and returns null if the scene manager, template or
// parent is missing. The clone is switched on explicitly, so the template itself can stay inactive
// in the scene. The caller keeps the result in a handle and later passes that to DestroyArrow.
Engine::SceneObject* VaultScreenOnboarding::CreateArrow(Engine::SceneObject* arrowTemplate,
                                                        Engine::RectTransform* parent, Engine::Vector2 offset) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes || !arrowTemplate || !parent) return nullptr;
    Engine::SceneObject* arrow = scenes->Instantiate(*arrowTemplate, parent);
    arrow->SetActive(true);
    // The offset is added to the position inherited from the template. A template at (10, 20) with
    // an offset of (0, 30) puts the arrow at (10, 50).
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(arrow->transform()))
        rect->setAnchoredPosition(rect->anchoredPosition() + offset);
    return arrow;
}

// Takes the handle by reference so that the member is emptied as well. An arrow that was never
// created, or is already gone, just leaves an empty handle.
void VaultScreenOnboarding::DestroyArrow(Engine::Handle<Engine::SceneObject>& arrow) {
    if (Engine::SceneObject* object = arrow.get())
        if (Engine::SceneManager* scenes = Engine::SceneManager::active()) scenes->Destroy(object);
    arrow = nullptr;
}

void VaultScreenOnboarding::ShowAssignRobotsSequence() {
    // Unlike the free vault method, this one does not test _currentOnboarding, so it can be queued
    // behind a free vault sequence that is still playing.
    if (!_uiSystem || assignRobotsOnboardingCompleted() || isRobotOnboardingRunning()) return;
    // Queued is not running, so without this test a second call before playback starts would add
    // the same introduction twice.
    if (_robotOnboardingHandle && _robotOnboardingHandle->state() == Core::OnboardingHandle::PlaybackState::Queued)
        return;
    // Both highlights are created up front and kept in variables, because each appears twice in
    // the list: once to apply it and once inside its revert step.
    auto highlightRobot =
        std::make_shared<Onboarding::HighlightObjectSequence>(Rects({_highlightedRobotSelectionButton, _robotRender}));
    auto highlightPower = std::make_shared<Onboarding::HighlightObjectSequence>(Rects({_hackingPowerRoot}));
    // The click is subscribed when the sequence is queued, not when the wait step begins. Without
    // a button, an empty subscription replaces whatever was held before.
    _robotSelectionClicked =
        _robotSelectionButton
            ? _robotSelectionButton->onClick().Subscribe([this] { SetAssignRobotOnboardingCompleted(); })
            : Engine::Subscription();

    const Engine::Handle<VaultScreenOnboarding> self = this;
    // Stays null when no tween manager is active; the reveal step is then left out and the
    // introduction starts with the highlight.
    std::shared_ptr<Engine::Sequence> reveal;
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) {
        reveal = tweens->CreateSequence();
        reveal->AppendInterval(SlotRevealDelay);
        // The display is shown and refreshed first, then every cell hidden to appear one by one.
        reveal->AppendCallback([self] {
            if (!self || !self->_assigneeDisplay) return;
            self->_assigneeDisplay->sceneObject()->SetActive(true);
            self->_assigneeDisplay->Refresh(true);
            for (VaultScreenAssigneeDisplayCell* cell : self->_assigneeDisplay->cells())
                if (cell) cell->PrepareForUnlock();
        });
        // The cells are listed now, while the timeline is built, and each adds its unlock followed
        // by a pause. With three cells the unlocks fall at 1.0, 1.4 and 1.8 s, the last pause ends
        // at 2.2 s, and the closing delay brings the total to 3.2 s. Null cells add no pause.
        if (_assigneeDisplay)
            for (VaultScreenAssigneeDisplayCell* cell : _assigneeDisplay->cells()) {
                if (!cell) continue;
                // A handle, because the cell may be gone by the time its turn in the timeline
                // comes.
                const Engine::Handle<VaultScreenAssigneeDisplayCell> c = cell;
                reveal->AppendCallback([c] {
                    if (c) c->PlayUnlock();
                });
                reveal->AppendInterval(SlotRevealInterval);
            }
        reveal->AppendInterval(SlotRevealDelay);
    }

    const Crew::IRobotData* robot = nullptr;
    // GetRobot reports an unknown id by throwing ArgumentError. Catching it here lets the
    // introduction go on with a null presentation for the character on the left. The pointer is
    // used only while the list is built and is not captured by a step.
    if (_robotService && _onboardingRobotModel) try {
            robot = &_robotService->GetRobot(_onboardingRobotModel->id());
        } catch (const Engine::ArgumentError&) {
            robot = nullptr;
        }
    // The list is built in two parts because the reveal step is optional and has to sit between
    // this step and the rest.
    Steps steps{std::make_shared<Onboarding::SetInputActiveSequence>(false, false)};
    if (reveal) steps.push_back(std::make_shared<Onboarding::RunTweenSequence>(reveal));
    // Each temporary change has its counterpart further down: highlights are reverted, arrows
    // destroyed, characters hidden, the overlay faded out and input restored. A step added here
    // that changes the scene needs its own undo before the end. The robot-assigned key is saved
    // only after the hacking power guide is dismissed, whereas the assign key is completed in the
    // middle, by the click.
    Steps rest{
        highlightRobot,
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(true, 0.5f),
        std::make_shared<Onboarding::ShowCharacterSequence>(
            ShowSide::Right, static_cast<const Crew::CharacterParameters*>(nullptr), nullptr, true),
        std::make_shared<Onboarding::ShowCharacterSequence>(ShowSide::Left, robot ? robot->presentation() : nullptr,
                                                            &_onboardingRobotTransformSetup),
        std::make_shared<Onboarding::ShowDialogSequence>(ShowSide::Left, Text(RobotsExplainedKey), ""),
        std::make_shared<Onboarding::RunActionSequence>([self] {
            if (self)
                self->_bottomArrow = self->CreateArrow(self->_onboardingArrowBottom, self->_robotRender,
                                                       self->_onboardingArrowBottomOffset);
        }),
        std::make_shared<Onboarding::SetInputActiveSequence>(false, true),
        std::make_shared<Onboarding::WaitForOnboardingKey>(_assignRobotsOnboardingKey),
        std::make_shared<Onboarding::RunActionSequence>([self] {
            if (self) self->DestroyArrow(self->_bottomArrow);
        }),
        std::make_shared<Onboarding::HideDialogSequence>(),
        std::make_shared<Onboarding::HideCharacterSequence>(ShowSide::Left),
        highlightPower,
        std::make_shared<Onboarding::RunActionSequence>([self] {
            if (self)
                self->_sideArrow =
                    self->CreateArrow(self->_onboardingArrowSide, self->_hackingPowerBackground, Engine::Vector2(0.0f));
        }),
        std::make_shared<Onboarding::ShowGuideSequence>(Text(AssignedMessageKey), Text(AssignedTitleKey), 0.0f, false,
                                                        nullptr, std::vector<Engine::SceneObject*>{}),
        std::make_shared<Onboarding::WaitForBackgroundClickedSequence>(0.0f, true),
        std::make_shared<Onboarding::HideGuideSequence>(),
        std::make_shared<Onboarding::RunActionSequence>([self] {
            if (self) self->DestroyArrow(self->_sideArrow);
        }),
        std::make_shared<Onboarding::HideCharacterSequence>(ShowSide::Right),
        std::make_shared<Onboarding::RevertHighlightSequence>(highlightRobot),
        std::make_shared<Onboarding::RevertHighlightSequence>(highlightPower),
        std::make_shared<Onboarding::SaveOnboardingCompletionSequence>(_robotAssignedOnboardingKey),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(false, 0.5f),
        std::make_shared<Onboarding::SetInputActiveSequence>(true, true),
        std::make_shared<Onboarding::RunActionSequence>([self] {
            if (!self) return;
            self->_shouldUpdateVisuals.Publish();
            self->_shouldUpdateButtonSelection.Publish(false);
        }),
    };
    for (auto& step : rest)
        steps.push_back(std::move(step));
    _currentOnboarding =
        _uiSystem->QueueOnboardingSequence(std::make_shared<Onboarding::OnboardingSequence>(std::move(steps)));
    // Kept separately because ShowFreeVaultSequence may overwrite _currentOnboarding, while the
    // running and queued checks must keep following this sequence.
    _robotOnboardingHandle = _currentOnboarding;
}

// Picks the robot without assigning it. The onboarding robot wins if it is unlocked and free; if
// it is busy, locked or unknown, the first free robot in the unlocked list is taken. Returns null
// when none is free.
Crew::IRobotData* VaultScreenOnboarding::RobotToAssign() const {
    if (!_robotService) return nullptr;
    if (_onboardingRobotModel) try {
            Crew::IRobotData& guide = _robotService->GetRobot(_onboardingRobotModel->id());
            // The sequence shows this robot as its guide, so it is the first choice. A failed test
            // or a caught ArgumentError falls through to the search below.
            if (guide.isUnlocked() && !guide.currentAssignment()) return &guide;
        } catch (const Engine::ArgumentError&) {
        }
    for (Crew::IRobotData* robot : _robotService->GetUnlockedRobots())
        if (robot && !robot->currentAssignment()) return robot;
    return nullptr;
}

void VaultScreenOnboarding::SetAssignRobotOnboardingCompleted() {
    // Only while the key is open: a second click assigns nothing more.
    if (assignRobotsOnboardingCompleted()) return;
    // Completing the key releases the sequence's wait step and also closes the guard above. It
    // does not depend on an assignment being made, so the introduction goes on even when
    // RobotToAssign finds nobody.
    if (_assignRobotsOnboardingKey) _assignRobotsOnboardingKey->setCompleted(true);
    // One click is enough, so the subscription is dropped here.
    _robotSelectionClicked = {};
    // The last argument is the slot index, 0 being the first. The result of TryAssign is not used.
    if (Crew::IRobotData* robot = RobotToAssign(); robot && _assignmentService && _vaultService)
        _assignmentService->TryAssign<Hideout::IVaultOpeningAssignee>(*robot, *_vaultService, 0);
    // Published at the click so that listeners can show the new assignment right away; the
    // sequence publishes the same event again in its last step.
    _shouldUpdateVisuals.Publish();
}

// The copy constructor leaves scene pointers aimed at the source's objects, and each is exchanged
// here for what the clone map gives. Keys, vault, guide and robot parameters are not mapped, so
// the clone shares them with its source. A scene pointer left out here would make the clone drive
// the original's buttons or images.
void VaultScreenOnboarding::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _vaultSelectionPanel = map.Map(_vaultSelectionPanel);
    _tapToHackButton = map.Map(_tapToHackButton);
    _tapToHackLabel = map.Map(_tapToHackLabel);
    _centerRectTransform = map.Map(_centerRectTransform);
    _vaultRender = map.Map(_vaultRender);
    _assigneeDisplay = map.Map(_assigneeDisplay);
    _highlightedRobotSelectionButton = map.Map(_highlightedRobotSelectionButton);
    _robotRender = map.Map(_robotRender);
    _robotSelectionButton = map.Map(_robotSelectionButton);
    _onboardingArrowBottom = map.Map(_onboardingArrowBottom);
    _onboardingArrowSide = map.Map(_onboardingArrowSide);
    _hackingPowerBackground = map.Map(_hackingPowerBackground);
    _hackingPowerRoot = map.Map(_hackingPowerRoot);
}

// Registers the same set of fields that the copy constructor copies. Services, handles and
// subscriptions are left out because they are runtime state, set by OnLoaded and the Show methods.
void VaultScreenOnboarding::Reflect(Engine::TypeBuilder<VaultScreenOnboarding>& t) {
    using S = VaultScreenOnboarding;
    t.Name("VaultScreenOnboarding")
        .Base<Engine::Behaviour>()
        .Field("_freeVaultOnboardingKey", &S::_freeVaultOnboardingKey)
        .Field("_assignRobotsOnboardingKey", &S::_assignRobotsOnboardingKey)
        .Field("_robotAssignedOnboardingKey", &S::_robotAssignedOnboardingKey)
        .Field("_vaultSelectionPanel", &S::_vaultSelectionPanel)
        .Field("_onboardingVaultParameters", &S::_onboardingVaultParameters)
        .Field("_firstGuideParameters", &S::_firstGuideParameters)
        .Field("_secondGuideParameters", &S::_secondGuideParameters)
        .Field("_tapToHackButton", &S::_tapToHackButton)
        .Field("_tapToHackLabel", &S::_tapToHackLabel)
        .Field("_centerRectTransform", &S::_centerRectTransform)
        .Field("_vaultRender", &S::_vaultRender)
        .Field("_assigneeDisplay", &S::_assigneeDisplay)
        .Field("_highlightedRobotSelectionButton", &S::_highlightedRobotSelectionButton)
        .Field("_robotRender", &S::_robotRender)
        .Field("_robotSelectionButton", &S::_robotSelectionButton)
        .Field("_onboardingArrowBottom", &S::_onboardingArrowBottom)
        .Field("_onboardingArrowBottomOffset", &S::_onboardingArrowBottomOffset)
        .Field("_onboardingArrowSide", &S::_onboardingArrowSide)
        .Field("_onboardingRobotModel", &S::_onboardingRobotModel)
        .Field("_onboardingRobotTransformSetup", &S::_onboardingRobotTransformSetup)
        .Field("_hackingPowerBackground", &S::_hackingPowerBackground)
        .Field("_hackingPowerRoot", &S::_hackingPowerRoot);
}

} // namespace Vellgate::UI::Menu::Vaults
