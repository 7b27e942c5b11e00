/*
 * Builds one card per mission from the mission service and the room's slot counts, and keeps
 * cards, refresh footer, onboarding view and card effects in step with the screen's life. Showing,
 * focus gain, state changes and footer refreshes all run through RebuildUI, which clears the old
 * cards, makes and orders new ones, and may start a pop-in effect. A single routine drives that
 * effect, and each rebuild stops it, so a caller wanting its own effect must start it after
 * RebuildUI. Subscriptions to the service last from OnShowing to Hid.
 */
#include "ui/menu/missions/MissionScreen.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/VerticalLayout.h"
#include "ui/core/ViewFonts.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/missions/MissionCardClaim.h"
#include "ui/menu/missions/MissionCardCooldown.h"
#include "ui/menu/missions/MissionCardInProgress.h"
#include "ui/menu/missions/MissionCardLocked.h"
#include "ui/menu/missions/MissionCardSelected.h"
#include "ui/menu/missions/RefreshMissionsFooter.h"
#include "ui/presentation/assignees/CrewPageParts.h"

#include <algorithm>

namespace Vellgate::UI::Menu::Missions {

namespace {

// The screen order of the card kinds.
int CardGroup(const MissionCard* card) {
    // Lower numbers come first on screen. The locked card matches none of the tests and falls
    // through to 4, so a new card kind without its own test would be sorted in with it.
    if (dynamic_cast<const MissionCardClaim*>(card)) return 0;
    if (dynamic_cast<const MissionCardSelected*>(card)) return 1;
    if (dynamic_cast<const MissionCardInProgress*>(card)) return 2;
    if (dynamic_cast<const MissionCardCooldown*>(card)) return 3;
    return 4;
}

} // namespace

// Copies the designer fields only. The service, cards, subscriptions and running effect start
// empty, and both slot counters start at -1, so a clone's first build animates nothing even if the
// original has been shown before.
MissionScreen::MissionScreen(const MissionScreen& o)
    : Core::HideoutRoomScreenOf<Hideout::MissionRoom>(o), _missionContainer(o._missionContainer),
      _missionLayout(o._missionLayout), _refreshMissionsFooter(o._refreshMissionsFooter),
      _normalBottomPadding(o._normalBottomPadding), _refreshBottomPadding(o._refreshBottomPadding),
      _missionCardSelected(o._missionCardSelected), _missionCardInProgress(o._missionCardInProgress),
      _missionCardLocked(o._missionCardLocked), _missionClaim(o._missionClaim), _missionCooldown(o._missionCooldown),
      _unlockEffect(o._unlockEffect), _rerollEffect(o._rerollEffect), _missionsTapOnboarding(o._missionsTapOnboarding),
      _onboardingContainer(o._onboardingContainer), _onboardingLayout(o._onboardingLayout),
      _normalStateContainer(o._normalStateContainer), _missionCanBeClaimedBreadcrumb(o._missionCanBeClaimedBreadcrumb) {
}

MissionScreen::~MissionScreen() = default;

// A screen without an onboarding key counts as completed and runs in its normal state.
bool MissionScreen::onboardingCompleted() const {
    return !_missionsTapOnboarding || _missionsTapOnboarding->completed();
}

// The screen holds the shared ownership and the footer is handed a plain pointer, so the service
// is stored first. OnShowing subscribes to whichever service is set at that time, so call this
// before the screen is shown.
void MissionScreen::SetMissionService(std::shared_ptr<Hideout::Missions::MissionService> service) {
    _missionService = std::move(service);
    if (_refreshMissionsFooter)
        _refreshMissionsFooter->Init(_missionService.get(), &strings(), [this] { OnMissionsRefreshed(); });
}

// A service that was already set wins over the installed one.
void MissionScreen::OnLoaded() {
    if (!_missionService && Core::ViewServices::installed())
        SetMissionService(Core::ViewServices::Get<Hideout::Missions::MissionService>());
}

// The onboarding container and the normal container are never both active after this call, and the
// back bar follows the normal one. Either container may be missing.
void MissionScreen::SetOnboardingState(bool completed, bool instant) {
    if (_onboardingContainer) _onboardingContainer->sceneObject()->SetActive(!completed);
    if (_normalStateContainer) _normalStateContainer->SetActive(completed);
    system().ShowBackBar(completed, instant);
}

// Cards are built once up front, so they exist even without a service refresh, and built again
// only if TryRefreshMissions reports a change.
void MissionScreen::OnShowing() {
    RebuildUI();
    if (_missionService) {
        if (onboardingCompleted()) {
            _missionService->TryUpdateNextMissionRefreshTime();
            if (_missionService->TryRefreshMissions()) RebuildUI();
            if (_onboardingContainer) _onboardingContainer->sceneObject()->SetActive(false);
            if (_normalStateContainer) _normalStateContainer->SetActive(true);
        } else {
            // This must come before SetupOnboardingUI, which takes the first entry of the current
            // missions as the card to show.
            _missionService->ForceTutorialMission();
            SetOnboardingState(false, true);
            SetupOnboardingUI();
        }
        // Subscribing comes last, so changes made by the refresh or the tutorial setup above don't
        // trigger another rebuild through these handlers. Assigning replaces a subscription left
        // from an earlier showing.
        _stateChanged = _missionService->onMissionStateChanged().Subscribe(
            [this](Hideout::Missions::MissionAssignment& a) { OnMissionStateChange(a); });
        // Does work only while onboarding is incomplete; RebuildOnboarding returns at once
        // afterwards.
        _onboardingChanged = _missionService->onMissionStateChanged().Subscribe(
            [this](Hideout::Missions::MissionAssignment& a) { RebuildOnboarding(&a); });
    }
    if (_refreshMissionsFooter) _refreshMissionsFooter->OnShowing();
    EnableReRollFooterIfNeeded();
}

void MissionScreen::Showed() {
    Core::HideoutRoomScreenOf<Hideout::MissionRoom>::Showed();
    // The claim hint has done its job once the player is looking at the missions.
    if (_missionCanBeClaimedBreadcrumb) _missionCanBeClaimedBreadcrumb->DisableIfEnabled();
    EnableReRollFooterIfNeeded();
}

// Onboarding may have been completed while another view had the focus, so its state is read afresh
// here and the containers and back bar are switched to match it.
void MissionScreen::GainedFocus() {
    Core::HideoutRoomScreenOf<Hideout::MissionRoom>::GainedFocus();
    RebuildUI();
    const bool completed = onboardingCompleted();
    if (completed && _missionService) {
        _missionService->TryUpdateNextMissionRefreshTime();
        // The cards were built before this attempt; a refresh shows at the next rebuild.
        _missionService->TryRefreshMissions();
    }
    SetOnboardingState(completed, true);
    EnableReRollFooterIfNeeded();
    if (_refreshMissionsFooter) _refreshMissionsFooter->OnGainedFocus();
}

void MissionScreen::LostFocus() {
    Core::HideoutRoomScreenOf<Hideout::MissionRoom>::LostFocus();
    if (_refreshMissionsFooter) _refreshMissionsFooter->OnLostFocus();
    StopEffects();
}

void MissionScreen::Hid() {
    Core::HideoutRoomScreenOf<Hideout::MissionRoom>::Hid();
    // Dropping both subscriptions keeps a hidden screen from rebuilding cards whenever a mission
    // changes; OnShowing takes them again.
    _stateChanged = {};
    _onboardingChanged = {};
    if (_refreshMissionsFooter) _refreshMissionsFooter->OnHid();
    StopEffects();
}

void MissionScreen::BackButtonPressed() {
    if (!onboardingCompleted()) return;
    MainScreen& main = systemInternal().mainScreen();
    main.Show(MainScreenPayload{main.GetPage(main.currentPage())});
}

// The changed mission is not looked at: a new state can need another card kind and another place
// in the order, so the whole list is rebuilt. The footer is checked again because the mission may
// have been the last inactive one.
void MissionScreen::OnMissionStateChange(Hideout::Missions::MissionAssignment&) {
    RebuildUI();
    EnableReRollFooterIfNeeded();
}

// Shows the footer only with a service, an inactive mission and completed onboarding, and reserves
// room for it below the list. With the default paddings the bottom is 218 while the footer shows
// and 18 otherwise. The padding is changed even if no footer is set.
void MissionScreen::EnableReRollFooterIfNeeded() {
    const bool active = _missionService && _missionService->hasInactiveMission() && onboardingCompleted();
    if (_refreshMissionsFooter) _refreshMissionsFooter->SetActive(active);
    if (!_missionLayout) return;
    Core::LayoutPadding padding = _missionLayout->padding();
    padding.bottom = active ? _refreshBottomPadding : _normalBottomPadding;
    _missionLayout->setPadding(padding);
    _missionLayout->Align();
}

// Clearing must come first, or the old cards would stay in the list beside the new ones. OnShowed
// runs in a second pass, when all cards are made, ordered and laid out.
void MissionScreen::RebuildUI() {
    ClearSlots();
    CreateMissionSlots();
    for (MissionCard* card : _missionCards)
        card->OnShowed();
}

void MissionScreen::ClearSlots() {
    // Off at once, so the layout places the new cards without the old ones
    // (the destruction itself waits for the end of the frame).
    for (auto it = _missionCards.rbegin(); it != _missionCards.rend(); ++it) {
        (*it)->sceneObject()->SetActive(false);
        Engine::Object::Destroy((*it)->sceneObject());
    }
    _missionCards.clear();
}

// Picks the card from the mission's state, and the order of the tests matters. A mission not yet
// started gets the selectable card; a started one with 30 seconds left gets the running card; at 0
// seconds it gets the cooldown card if on cooldown, else the claim card. The mission must not be
// null. Returns null if there is no active scene manager or the chosen template is unset.
MissionCard* MissionScreen::MakeCard(const std::shared_ptr<Hideout::Missions::MissionAssignment>& mission,
                                     Engine::Transform* parent) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return nullptr;
    MissionCard* made = nullptr;
    if (!mission->hasBeenStarted()) {
        if (_missionCardSelected) made = scenes->Instantiate(*_missionCardSelected, parent);
    } else if (mission->timeRemaining().totalSeconds() > 0.0) {
        if (_missionCardInProgress) made = scenes->Instantiate(*_missionCardInProgress, parent);
    } else if (mission->onCooldown()) {
        if (_missionCooldown) made = scenes->Instantiate(*_missionCooldown, parent);
    } else if (_missionClaim) {
        made = scenes->Instantiate(*_missionClaim, parent);
    }
    if (!made) return nullptr;
    Core::ViewFonts::Share(*sceneObject(), *made->sceneObject());
    made->sceneObject()->SetActive(true);
    made->Init(mission, &strings(), _missionService.get(), &system());
    return made;
}

void MissionScreen::CreateMissionSlots() {
    StopEffects();
    Hideout::MissionRoom* missionRoom = room();
    // Leaving before the counters are touched means the first build with both a room and a service
    // still counts as the first one.
    if (!missionRoom || !_missionService) return;
    const int current = missionRoom->currentRoomSlots();
    if (_previousNumberOfRoomSlots < 0) _previousNumberOfRoomSlots = current;
    // On the first build the previous count has just been set to the current one and the cooldown
    // count is still -1, so the result is -1 and nothing animates. Later that count is 0: going
    // from 3 slots to 4 gives 4 - 3 + 0 = 1 new slot.
    const int newSlots = current - _previousNumberOfRoomSlots + _previousNumberOfCooldownSlots;
    _previousNumberOfCooldownSlots = 0;

    // Every slot by its own index: an empty entry makes no card and hides
    // nothing behind it.
    const auto missions = _missionService->currentMissions();
    // One locked card stands for all slots still to come. With 4 of 6 slots open, indices 0 to 3
    // may make mission cards, index 4 makes the locked card and index 5 makes nothing.
    bool lockedMade = false;
    for (int i = 0; i < missionRoom->maxRoomSlots(); ++i) {
        if (i < current) {
            if (static_cast<std::size_t>(i) >= missions.size() || !missions[static_cast<std::size_t>(i)]) continue;
            if (MissionCard* card = MakeCard(missions[static_cast<std::size_t>(i)], _missionContainer))
                _missionCards.push_back(card);
        } else if (!lockedMade && _missionCardLocked) {
            lockedMade = true;
            if (Engine::SceneManager* scenes = Engine::SceneManager::active()) {
                MissionCardLocked* locked = scenes->Instantiate(*_missionCardLocked, _missionContainer);
                Core::ViewFonts::Share(*sceneObject(), *locked->sceneObject());
                locked->sceneObject()->SetActive(true);
                locked->Init(&strings(), &system(), *missionRoom);
                _missionCards.push_back(locked);
            }
        }
    }
    _previousNumberOfRoomSlots = current;
    // Sibling order has to be settled before Align, so the layout places the cards in their final
    // order.
    OrderCards();
    if (_missionLayout) _missionLayout->Align();
    StartEffectsNextFrame(newSlots, _unlockEffect);
}

std::vector<MissionCard*> MissionScreen::cardsInScreenOrder() const {
    std::vector<MissionCard*> cards = _missionCards;
    // The sort must be stable: cards of the same kind compare as equal and would otherwise lose
    // their slot order.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const MissionCard* a, const MissionCard* b) { return CardGroup(a) < CardGroup(b); });
    return cards;
}

void MissionScreen::OrderCards() {
    const std::vector<MissionCard*> ordered = cardsInScreenOrder();
    // Going upwards from index 0 means each card is placed behind those already set, without
    // moving them. Switched-off cards that still await destruction end up after the new ones.
    for (std::size_t i = 0; i < ordered.size(); ++i)
        ordered[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

// Keeps slot order, so the last entries belong to the highest slots, which is what
// EffectsNextFrame relies on to find the newest cards.
std::vector<MissionCard*> MissionScreen::IdleCards() const {
    std::vector<MissionCard*> idle;
    for (MissionCard* card : _missionCards)
        if (dynamic_cast<MissionCardSelected*>(card)) idle.push_back(card);
    return idle;
}

void MissionScreen::OnMissionsRefreshed() {
    RebuildUI();
    EnableReRollFooterIfNeeded();
    // Started after RebuildUI because that call stops or replaces any effect. Passing the full
    // slot count covers every idle card, since the routine caps it: 4 slots with 3 idle cards
    // animates 3. An open popup suppresses the effect.
    if (system().currentPopup() == nullptr && room()) StartEffectsNextFrame(room()->currentRoomSlots(), _rerollEffect);
}

void MissionScreen::StopEffects() {
    if (_effectRoutine) StopRoutine(_effectRoutine);
    _effectRoutine = {};
}

// Stops the running effect first, so two routines never scale the same cards. A count of zero or
// less, as from the first build or an unchanged room, starts nothing.
void MissionScreen::StartEffectsNextFrame(int numberOfSlots, Presentation::UnlockEffect* effect) {
    StopEffects();
    if (numberOfSlots <= 0 || !isActiveAndEnabled()) return;
    _effectRoutine = StartRoutine(EffectsNextFrame(numberOfSlots, effect));
}

// Waits a frame, shrinks the affected cards to nothing, waits another frame, then pops them in one
// by one. With 5 idle cards and a count of 2, the last two are taken.
Engine::Routine MissionScreen::EffectsNextFrame(int numberOfSlots, Presentation::UnlockEffect* effect) {
    co_yield nullptr;
    const std::vector<MissionCard*> idle = IdleCards();
    const std::size_t count = std::min(static_cast<std::size_t>(numberOfSlots), idle.size());
    // Handles rather than plain pointers, because a rebuild can destroy the cards while the
    // routine waits; a dead card is skipped below.
    std::vector<Engine::Handle<MissionCard>> affected(idle.end() - static_cast<std::ptrdiff_t>(count), idle.end());
    for (const auto& card : affected)
        if (card) card->transform()->setLocalScale(Engine::Vector3(0.0f));
    co_yield nullptr;
    for (const auto& card : affected) {
        if (card) {
            PlayEffectOnCard(*card, effect);
            if (auto* selected = dynamic_cast<MissionCardSelected*>(card.get())) selected->PlayFlash();
        }
        // The pop lasts 0.5 s and the next card starts after 0.3 s, so neighbouring pops overlap.
        Engine::WaitForSeconds wait(CardEffectInterval);
        co_yield std::move(wait);
    }
    // Cleared by hand so that effectRunning turns false when the routine finishes by itself.
    _effectRoutine = {};
}

// Plays a copy of the effect at the card's position and scales the card from 0 to 1. The counter
// goes up even when no effect template is set, since the card still pops in.
void MissionScreen::PlayEffectOnCard(MissionCard& card, Presentation::UnlockEffect* effectTemplate) {
    ++_effectsPlayed;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (effectTemplate && scenes) {
        // The copy goes under the template's parent, not under the card, so it neither shrinks
        // with the card's scale nor vanishes if the card is rebuilt.
        Presentation::UnlockEffect* effect =
            scenes->Instantiate(*effectTemplate, effectTemplate->transform()->parent());
        effect->transform()->setPosition(card.transform()->position());
        effect->sceneObject()->SetActive(true);
        effect->Play();
        if (tweens) {
            const Engine::Handle<Engine::SceneObject> copy = effect->sceneObject();
            auto clock = std::make_shared<float>(0.0f);
            // The tweened value itself is unused: the tween serves as a timer that removes the
            // copy after the effect's duration. The lambdas share the float, which keeps it alive
            // after this method returns.
            tweens->To<float>([clock] { return *clock; }, [clock](float v) { *clock = v; }, 1.0f, effect->_duration)
                ->OnComplete([copy] {
                    if (copy) Engine::Object::Destroy(copy.get());
                });
        }
    }
    Engine::Transform* cardTransform = card.transform();
    cardTransform->setLocalScale(Engine::Vector3(0.0f));
    // Without a tween manager nothing would bring the card back from zero scale, so it is set to
    // full size at once.
    if (!tweens) {
        cardTransform->setLocalScale(Engine::Vector3(1.0f));
        return;
    }
    // The tween runs on after StopEffects and may outlast the card, so each step checks the handle
    // first.
    const Engine::Handle<MissionCard> handle = &card;
    auto scale = std::make_shared<float>(0.0f);
    tweens
        ->To<float>([scale] { return *scale; },
                    [handle, scale](float v) {
                        *scale = v;
                        if (handle) handle->transform()->setLocalScale(Engine::Vector3(v));
                    },
                    1.0f, CardScaleDuration)
        ->SetEase(Engine::Ease::OutBack);
}

// The container must be set; both callers check it. Children are switched off as well as
// destroyed, because destruction waits for the end of the frame and the layout would still count
// them.
void MissionScreen::ClearOnboardingContainer() {
    for (int i = _onboardingContainer->childCount() - 1; i >= 0; --i) {
        Engine::SceneObject* child = _onboardingContainer->GetChild(i)->sceneObject();
        child->SetActive(false);
        Engine::Object::Destroy(child);
    }
}

MissionCard* MissionScreen::SetupOnboardingUI() {
    if (!_onboardingContainer || !_missionService) return nullptr;
    ClearOnboardingContainer();
    const auto missions = _missionService->currentMissions();
    // The tutorial mission is expected in slot 0; an empty list or an empty first slot leaves the
    // container without a card.
    if (missions.empty() || !missions[0]) return nullptr;
    MissionCard* card = MakeCard(missions[0], _onboardingContainer);
    if (_onboardingLayout) _onboardingLayout->Align();
    return card;
}

MissionCard* MissionScreen::onboardingCard() const {
    if (!_onboardingContainer) return nullptr;
    for (int i = 0; i < _onboardingContainer->childCount(); ++i) {
        Engine::SceneObject* child = _onboardingContainer->GetChild(i)->sceneObject();
        // Cards cleared earlier in this frame are still children of the container, so destroyed
        // ones are passed over to reach the new card.
        if (!child->alive()) continue;
        if (auto* card = child->GetComponent<MissionCard>()) return card;
    }
    return nullptr;
}

// Replaces the onboarding card with one that fits the changed mission's new state. A null
// assignment just empties the container.
void MissionScreen::RebuildOnboarding(Hideout::Missions::MissionAssignment* completedAssignment) {
    if (onboardingCompleted() || !_onboardingContainer || !_missionService) return;
    ClearOnboardingContainer();
    if (!completedAssignment) return;
    // Matches by identity, which also finds the shared pointer MakeCard needs. A mission that is
    // no longer current makes no card.
    for (const auto& mission : _missionService->currentMissions())
        if (mission.get() == completedAssignment) MakeCard(mission, _onboardingContainer);
    if (_onboardingLayout) _onboardingLayout->Align();
}

// Points the scene references copied by the constructor at the clone's own objects. The onboarding
// key and the breadcrumb are not mapped, so the clone shares them with the original. A new scene
// reference needs a line here, in the copy constructor and in Reflect.
void MissionScreen::OnCloned(const Engine::CloneMap& map) {
    Core::HideoutRoomScreenOf<Hideout::MissionRoom>::OnCloned(map);
    _missionContainer = map.Map(_missionContainer);
    _missionLayout = map.Map(_missionLayout);
    _refreshMissionsFooter = map.Map(_refreshMissionsFooter);
    _missionCardSelected = map.Map(_missionCardSelected);
    _missionCardInProgress = map.Map(_missionCardInProgress);
    _missionCardLocked = map.Map(_missionCardLocked);
    _missionClaim = map.Map(_missionClaim);
    _missionCooldown = map.Map(_missionCooldown);
    _unlockEffect = map.Map(_unlockEffect);
    _rerollEffect = map.Map(_rerollEffect);
    _onboardingContainer = map.Map(_onboardingContainer);
    _onboardingLayout = map.Map(_onboardingLayout);
    _normalStateContainer = map.Map(_normalStateContainer);
}

void MissionScreen::Reflect(Engine::TypeBuilder<MissionScreen>& t) {
    using S = MissionScreen;
    t.Name("MissionScreen")
        .Base<Core::HideoutRoomScreen>()
        .Field("_missionContainer", &S::_missionContainer)
        .Field("_missionLayout", &S::_missionLayout)
        .Field("_refreshMissionsFooter", &S::_refreshMissionsFooter)
        .Field("_normalBottomPadding", &S::_normalBottomPadding)
        .Field("_refreshBottomPadding", &S::_refreshBottomPadding)
        .Field("_missionCardSelected", &S::_missionCardSelected)
        .Field("_missionCardInProgress", &S::_missionCardInProgress)
        .Field("_missionCardLocked", &S::_missionCardLocked)
        .Field("_missionClaim", &S::_missionClaim)
        .Field("_missionCooldown", &S::_missionCooldown)
        .Field("_unlockEffect", &S::_unlockEffect)
        .Field("_rerollEffect", &S::_rerollEffect)
        .Field("_missionsTapOnboarding", &S::_missionsTapOnboarding)
        .Field("_onboardingContainer", &S::_onboardingContainer)
        .Field("_onboardingLayout", &S::_onboardingLayout)
        .Field("_normalStateContainer", &S::_normalStateContainer)
        .Field("_missionCanBeClaimedBreadcrumb", &S::_missionCanBeClaimedBreadcrumb);
}

} // namespace Vellgate::UI::Menu::Missions
