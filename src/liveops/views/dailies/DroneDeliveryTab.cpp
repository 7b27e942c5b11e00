/*
 * Runs a tab where the player breaks crates with hammers. Activation refreshes the groups from the
 * drone manager, builds one cell per crate and, for loot not seen before, plays a reveal that
 * blocks input until it ends. A tap passes through CanBeClicked and OnCellClicked, which opens the
 * crate; OnCrateOpened then celebrates the reward and EndOpening rebuilds the grid. The manager
 * holds the state of the crates, so cells can be thrown away and made anew. Two flags,
 * _isCrateOpening and _blockInput, keep taps from overlapping an opening or the reveal.
 */
#include "liveops/views/dailies/DroneDeliveryTab.h"

#include "core/app/RoutineUtil.h"
#include "core/util/CollectionExtensions.h"
#include "core/util/LocalDay.h"
#include "economy/CurrencyData.h"
#include "economy/HammerParameters.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IDroneDeliveryManager.h"
#include "liveops/views/dailies/DroneDeliveryLootPopup.h"
#include "liveops/views/dailies/TapToOpenHand.h"
#include "localization/IStrings.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Countdown.h"
#include "ui/core/HGridLayout.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/IBriefPoster.h"
#include "ui/presentation/celebration/OnScreenRewardCelebration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
struct DroneProviders {
    Engine::Provider<Progression::IDroneDeliveryManager> drone;
    Engine::Provider<Economy::Wallet> wallet;
    Engine::Provider<Economy::CurrencyData> currencies;
    Engine::Provider<UI::Menu::IBriefPoster> briefs;
};
DroneProviders& TheDroneProviders() {
    static DroneProviders providers;
    return providers;
}
// An empty provider gives null. Callers resolve anew in each method and hold the result as a
// local, so replacing the providers takes effect at the next call.
template <class T>
std::shared_ptr<T> ResolvedForDrones(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}
void ShowGroup(Engine::SceneObject* group, bool shown) {
    if (group) group->SetActive(shown);
}
} // namespace

DroneDeliveryTab::DroneDeliveryTab(const DroneDeliveryTab& other)
    : UI::Core::TabPage(other), _titleLabel(other._titleLabel), _timerPrefixLabel(other._timerPrefixLabel),
      _countdown(other._countdown), _countdownGroup(other._countdownGroup), _lockGroup(other._lockGroup),
      _unlockPrefixLabel(other._unlockPrefixLabel), _unlockNameLabel(other._unlockNameLabel),
      _completedGroup(other._completedGroup), _completedLabel(other._completedLabel),
      _checkBackLabel(other._checkBackLabel), _incompleteGroup(other._incompleteGroup),
      _crateCellTemplate(other._crateCellTemplate), _crateGrid(other._crateGrid), _guideLabel(other._guideLabel),
      _guideIcon(other._guideIcon), _hammerCountText(other._hammerCountText), _hammerLabel(other._hammerLabel),
      _hammerIcon(other._hammerIcon), _defaultHammerCountColor(other._defaultHammerCountColor),
      _noHammerCountColor(other._noHammerCountColor),
      _hammerScaleUpOnNoCurrencyClick(other._hammerScaleUpOnNoCurrencyClick), _briefText(other._briefText),
      _rewardCelebration(other._rewardCelebration), _lootDetailsButton(other._lootDetailsButton),
      _todaysLootLabel(other._todaysLootLabel), _previewObject(other._previewObject),
      _tapToOpenHand(other._tapToOpenHand), _secondsBeforeGuideTap(other._secondsBeforeGuideTap),
      _setupCrateShuffleAudio(other._setupCrateShuffleAudio), _setupCrateRevealAudio(other._setupCrateRevealAudio),
      _setupCrateTransformAudio(other._setupCrateTransformAudio), _crateBreakAudio(other._crateBreakAudio),
      _crateOpenRewardAudio(other._crateOpenRewardAudio), _crateOpenEmptyAudio(other._crateOpenEmptyAudio),
      _crateOpenNoHammersAudio(other._crateOpenNoHammersAudio), _reveal(other._reveal) {}

void DroneDeliveryTab::InitializeType(Engine::Provider<Progression::IDroneDeliveryManager> droneDeliveryManager,
                                      Engine::Provider<Economy::Wallet> wallet,
                                      Engine::Provider<Economy::CurrencyData> currencyData,
                                      Engine::Provider<UI::Menu::IBriefPoster> briefPosterProvider) {
    TheDroneProviders() = {std::move(droneDeliveryManager), std::move(wallet), std::move(currencyData),
                           std::move(briefPosterProvider)};
}

void DroneDeliveryTab::ResetTypeForTests() { TheDroneProviders() = {}; }

std::string DroneDeliveryTab::Text(const char* key) const {
    return strings() ? strings()->Get(key).value_or(key) : std::string(key);
}

bool DroneDeliveryTab::isAvailable() const {
    auto drone = ResolvedForDrones(TheDroneProviders().drone);
    return drone && drone->droneDeliveryUnlocked();
}

int DroneDeliveryTab::Hammers() const {
    auto wallet = ResolvedForDrones(TheDroneProviders().wallet);
    auto currencies = ResolvedForDrones(TheDroneProviders().currencies);
    if (!wallet || !currencies || !currencies->hammerParameters()) return 0;
    return wallet->GetCurrencyAmount(*currencies->hammerParameters());
}

// Asks the wallet whether one hammer can be spent instead of comparing Hammers with 1, so the
// wallet's own rules decide. Both taps and the guide hand depend on this answer.
bool DroneDeliveryTab::CanSpendHammer() const {
    auto wallet = ResolvedForDrones(TheDroneProviders().wallet);
    auto currencies = ResolvedForDrones(TheDroneProviders().currencies);
    if (!wallet || !currencies || !currencies->hammerParameters()) return false;
    return wallet->CanSpend(Economy::CurrencyItem(currencies->hammerParameters(), 1));
}

void DroneDeliveryTab::OnLoaded() {
    UI::Core::TabPage::OnLoaded();
    if (_lootDetailsButton)
        _lootDetailsClicked = _lootDetailsButton->onClick().Subscribe([this] { OpenLootDetailsPopup(); });
    HideGuideHand();
    if (_previewObject) _previewObject->SetActive(false);
    if (_todaysLootLabel) {
        _todaysLootLabel->setText(Text("DroneDeliverySubHeaderLoot"));
        _todaysLootLabel->sceneObject()->SetActive(false);
    }
    if (UI::Core::IUISystem* ui = uiSystem()) {
        _shuffleSound = ui->CreateSound(_setupCrateShuffleAudio);
        _revealSound = ui->CreateSound(_setupCrateRevealAudio);
        _transformSound = ui->CreateSound(_setupCrateTransformAudio);
        _breakSound = ui->CreateSound(_crateBreakAudio);
        _rewardSound = ui->CreateSound(_crateOpenRewardAudio);
        _emptySound = ui->CreateSound(_crateOpenEmptyAudio);
        _noHammersSound = ui->CreateSound(_crateOpenNoHammersAudio);
    }
    if (_titleLabel) _titleLabel->setText(Text("DroneDeliveryHeader"));
    if (_timerPrefixLabel) _timerPrefixLabel->setText(Text("DroneDeliveryTimerPrefix"));
    if (_completedLabel) _completedLabel->setText(Text("DroneDeliveryComplete"));
    if (_checkBackLabel) _checkBackLabel->setText(Text("DroneDeliveryCheckBack"));
    if (_unlockPrefixLabel) _unlockPrefixLabel->setText(Text("DroneDeliveryUnlocksWith"));
    auto drone = ResolvedForDrones(TheDroneProviders().drone);
    if (_unlockNameLabel && drone && drone->requiredUnlock())
        _unlockNameLabel->setText(drone->requiredUnlock()->GetName(false));
}

void DroneDeliveryTab::OnActiveChanged(bool active) {
    auto drone = ResolvedForDrones(TheDroneProviders().drone);
    if (!drone) return;
    // Cleared on both paths, so a reveal cut short by leaving the tab cannot keep the next visit
    // locked.
    _blockInput = false;
    if (!active) {
        _countdownFinished = {};
        // Leaving during the reveal: EndReveal will not run for the stopped routine, so the parts
        // it would restore are reset here.
        if (_revealRoutine.IsRunning()) {
            Core::App::RoutineUtil::StopRoutine(_revealRoutine);
            _revealRoutine = {};
            if (_todaysLootLabel) _todaysLootLabel->sceneObject()->SetActive(false);
            if (_previewObject) _previewObject->SetActive(false);
            ShowGroup(_countdownGroup, true);
        }
        // An opening in progress ends with the grid; its crate was paid at the tap.
        if (_rewardCelebration) _rewardCelebration->Dismiss();
        // The flag would otherwise outlive the dismissed opening and make CanBeClicked refuse taps
        // on the next visit.
        _isCrateOpening = false;
        DestroyGrid();
        HideGuideHand();
        return;
    }
    // On the first activation after the unlock a player without a hammer is given one: a count of
    // 0 earns 1, a count of 2 is left alone. The seen flag is set first, whether or not the hammer
    // is needed, so the gift is not offered again.
    if (drone->droneDeliveryUnlocked() && !drone->droneDeliveryTabSeenAfterUnlock()) {
        drone->setDroneDeliveryTabSeenAfterUnlock(true);
        auto wallet = ResolvedForDrones(TheDroneProviders().wallet);
        auto currencies = ResolvedForDrones(TheDroneProviders().currencies);
        if (wallet && currencies && currencies->hammerParameters() && Hammers() < 1)
            wallet->Earn(Source, {Economy::CurrencyItem(currencies->hammerParameters(), 1)});
    }
    // Subscribed on activation and dropped on deactivation, so a grid that expires while the tab
    // is inactive is picked up by the refresh of the next activation.
    if (_countdown) {
        _countdownFinished = _countdown->finished().Subscribe([this](UI::Core::Countdown&) { RefreshTab(); });
    }
    RefreshTab();
    // The reveal plays once per loot: a locked, finished or already seen grid goes straight to the
    // guide hand.
    if (!drone->droneDeliveryUnlocked() || drone->droneDeliveryComplete() ||
        drone->crateShufflingSeenForCurrentLoot()) {
        RefreshGuideHand();
        return;
    }
    // Marked as seen before the routine starts, so a reveal that is interrupted is not played
    // again.
    drone->setCrateShufflingSeenForCurrentLoot(true);
    _blockInput = true;
    // On the global runner: the tab may be activated before its popup is shown.
    _revealRoutine = Core::App::RoutineUtil::StartRoutine(RevealRoutine());
}

// Delayed calls are registered under two keys, the tab for the shuffle sound and the address of
// _guideTarget for the hand, and both have to be cancelled.
void DroneDeliveryTab::OnDestroy() {
    Core::App::RoutineUtil::StopRoutine(_revealRoutine);
    if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active()) {
        scheduler->CancelInvokes(this);
        scheduler->CancelInvokes(&_guideTarget);
    }
    UI::Core::TabPage::OnDestroy();
}

void DroneDeliveryTab::Play(const std::unique_ptr<UI::Core::IUISound>& sound) const {
    if (sound) sound->Play();
}

// Moves the cells from where they stand to targets, cell n to target n. A duration of zero or less
// makes t 1 at once and places them without waiting a frame. The start points are read once, so
// _cells must hold the same cells until the move ends.
Engine::Routine DroneDeliveryTab::MoveCells(const std::vector<Engine::Vector2>& targets, float seconds,
                                            Engine::Ease ease) {
    std::vector<Engine::Vector2> starts;
    starts.reserve(_cells.size());
    for (CrateCell* cell : _cells)
        starts.push_back(cell->rectTransform()->anchoredPosition());
    float elapsed = 0.0f;
    while (true) {
        const float t = seconds > 0.0f ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
        const float k = Engine::Easing::Evaluate(ease, t);
        for (std::size_t n = 0; n < _cells.size() && n < targets.size(); ++n) {
            const Engine::Vector2 p = starts[n] + (targets[n] - starts[n]) * k;
            // Rounded to whole units: with a linear ease, halfway from 0 to 101 is 50.5 and lands
            // on 51.
            _cells[n]->rectTransform()->setAnchoredPosition(Engine::Vector2(std::round(p.x), std::round(p.y)));
        }
        if (t >= 1.0f) break;
        co_yield nullptr;
        elapsed += Engine::Time::deltaTime();
    }
}

// Shows the rewards, moves them to shuffled places, turns them into crates and moves those home.
// Just the pictures travel: cell n ends on place n again, so the loot behind an index does not
// change. OnActiveChanged can stop the routine at one of its waits, which is why it repeats part
// of the cleanup done by EndReveal.
Engine::Routine DroneDeliveryTab::RevealRoutine() {
    if (_todaysLootLabel) _todaysLootLabel->sceneObject()->SetActive(true);
    ShowGroup(_countdownGroup, false);
    if (_previewObject) _previewObject->SetActive(true);
    for (CrateCell* cell : _cells)
        cell->HideContent(0.0f);
    // The aligned positions are the final ones, so they are recorded before the cells are gathered
    // in the centre.
    if (_crateGrid) _crateGrid->Align();
    std::vector<Engine::Vector2> finals;
    for (CrateCell* cell : _cells)
        finals.push_back(cell->rectTransform()->anchoredPosition());
    std::vector<Engine::Vector2> shuffled = finals;
    auto drone = ResolvedForDrones(TheDroneProviders().drone);
    // Its own generator, seeded by the grid: the same grid shuffles alike.
    const int seed = drone ? static_cast<int>(drone->expireTime().ticks() % std::numeric_limits<int>::max()) : 0;
    // shuffled is a reordering of finals, so the cells still get one place each. The seed is
    // reduced by a remainder because a tick count can exceed the range of int.
    Core::Util::CollectionExtensions::Shuffle(shuffled, seed);
    Engine::Vector2 centre(0.0f);
    // Cell positions count from the grid's top left corner with y negative downwards: a grid of
    // 300 by 200 has its centre at (150, -100). Without a rect the cells gather at (0, 0).
    if (auto* grid = _crateGrid ? Engine::RectTransform::Of(_crateGrid->sceneObject()) : nullptr)
        centre = Engine::Vector2(grid->rect().width / 2.0f, -grid->rect().height / 2.0f);
    for (CrateCell* cell : _cells) {
        cell->rectTransform()->setAnchoredPosition(centre);
        cell->setShowTrail(true);
        cell->GetShowRewardSequence(false, 0.0f);
    }
    co_yield Engine::WaitForSeconds(_reveal.delayBeforeFirstPositioningOfRewards);
    Engine::Handle<DroneDeliveryTab> self = this;
    // Scheduled beside the routine, so the sound comes a quarter second later without holding up
    // the move below. The handle covers a destroyed tab, the IsRunning test a reveal that was
    // stopped in the meantime.
    if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active())
        scheduler->Invoke(
            [self] {
                if (self && self->_revealRoutine.IsRunning()) self->Play(self->_shuffleSound);
            },
            0.25f, this);
    Play(_revealSound);
    if (_previewObject) _previewObject->SetActive(false);
    co_yield MoveCells(shuffled, _reveal.durationForTransitionToFirstPosition,
                       _reveal.easingForTransitionToFirstPosition);
    co_yield Engine::WaitForSeconds(_reveal.delayBeforeSwitchToCrate);
    for (CrateCell* cell : _cells) {
        // The reward gets half of the switch time to hide while the crate takes the full time:
        // with 0.4 seconds the reward is given 0.2.
        cell->GetHideRewardSequence(_reveal.durationForSwitchToCrate / 2.0f);
        cell->ShowCrate(true, _reveal.durationForSwitchToCrate, _reveal.easingForSwitchToCrate);
    }
    Play(_transformSound);
    co_yield Engine::WaitForSeconds(_reveal.durationForSwitchToCrate);
    co_yield Engine::WaitForSeconds(_reveal.delayBeforeSecondPositioningOfRewards);
    co_yield MoveCells(finals, _reveal.durationForTransitionToFinalPosition,
                       _reveal.easingForTransitionToFinalPosition);
    EndReveal();
}

// Restores the ordinary look. Input is released last, once the trails are off and the countdown
// and hand are back in place.
void DroneDeliveryTab::EndReveal() {
    for (CrateCell* cell : _cells)
        cell->setShowTrail(false);
    if (_todaysLootLabel) _todaysLootLabel->sceneObject()->SetActive(false);
    ShowGroup(_countdownGroup, true);
    RefreshGuideHand();
    _blockInput = false;
}

// Cancels a hand still waiting to appear as well as one already shown. Cancelling by the address
// of _guideTarget leaves the shuffle sound, scheduled under the tab itself, untouched.
void DroneDeliveryTab::HideGuideHand() {
    if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active())
        scheduler->CancelInvokes(&_guideTarget);
    _guideTarget = nullptr;
    if (!_tapToOpenHand) return;
    _tapToOpenHand->Disabled();
    _tapToOpenHand->sceneObject()->SetActive(false);
}

// Points the hand at the unopened crate nearest the top left corner, or hides it when no hammer
// can be spent or no such crate is left. Starting with HideGuideHand keeps at most one delayed
// appearance pending.
void DroneDeliveryTab::RefreshGuideHand() {
    HideGuideHand();
    if (!_crateGrid || !CanSpendHammer()) return;
    const float w = _crateGrid->cellSize().x;
    // The corner lies half a cell up and left of the origin. With a cell width of 100 it is (-50,
    // 50): a cell at (0, 0) scores 5000, cells at (100, 0) and (0, -100) both 25000.
    const Engine::Vector3 corner(-w / 2.0f, w / 2.0f, 0.0f);
    CrateCell* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (CrateCell* cell : _cells) {
        if (!cell || cell->opened()) continue;
        const Engine::Vector3 d = cell->transform()->localPosition() - corner;
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        // Squared distances order the same as real ones, so no root is needed; on a tie the
        // earlier cell stays.
        if (distance < best) {
            best = distance;
            nearest = cell;
        }
    }
    if (!nearest) return;
    _guideTarget = nearest;
    if (!_tapToOpenHand) return;
    _tapToOpenHand->transform()->setLocalPosition(nearest->transform()->localPosition());
    // The delayed call may run after the hand is gone, so it holds a handle and tests it.
    Engine::Handle<TapToOpenHand> hand = _tapToOpenHand;
    const auto show = [hand] {
        if (!hand) return;
        hand->sceneObject()->SetActive(true);
        hand->Enabled();
    };
    if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active())
        scheduler->Invoke(show, _secondsBeforeGuideTap, &_guideTarget);
    else show();
}

// Brings groups, grid and hammer count in line with the manager. It runs on activation, when the
// countdown finishes and after an opening. A locked tab shows the lock group and hides the other
// three; an unlocked one shows the countdown plus either the completed or the incomplete group.
void DroneDeliveryTab::RefreshTab() {
    auto drone = ResolvedForDrones(TheDroneProviders().drone);
    if (!drone) return;
    if (_countdown) _countdown->setEnd(Core::Util::LocalDay::AsLocal(drone->expireTime()));
    if (!drone->droneDeliveryUnlocked()) {
        ShowGroup(_lockGroup, true);
        ShowGroup(_incompleteGroup, false);
        ShowGroup(_completedGroup, false);
        ShowGroup(_countdownGroup, false);
        return;
    }
    ShowGroup(_lockGroup, false);
    ShowGroup(_countdownGroup, true);
    const bool complete = drone->droneDeliveryComplete();
    ShowGroup(_completedGroup, complete);
    ShowGroup(_incompleteGroup, !complete);
    if (complete) DestroyGrid();
    else BuildGrid();
    RefreshHammerCount();
}

// Cells are switched off before being destroyed, so they are out of sight whenever the destruction
// takes effect. With no grid it does nothing, so callers need not check.
void DroneDeliveryTab::DestroyGrid() {
    for (CrateCell* cell : _cells) {
        if (!cell) continue;
        cell->sceneObject()->SetActive(false);
        Engine::Object::Destroy(cell->sceneObject());
    }
    _cells.clear();
}

// Cell n stands for crate n of the manager; OnCrateOpened relies on this when it indexes _cells. A
// missing manager, scene manager, grid or template leaves the list empty.
void DroneDeliveryTab::BuildGrid() {
    DestroyGrid();
    auto drone = ResolvedForDrones(TheDroneProviders().drone);
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!drone || !scenes || !_crateGrid || !_crateCellTemplate) return;
    for (int n = 0; n < drone->crateCount(); ++n) {
        CrateCell* cell = scenes->Instantiate(*_crateCellTemplate, _crateGrid->sceneObject()->transform());
        cell->sceneObject()->SetActive(true);
        const std::optional<Economy::Loot> loot = drone->GetLootAt(n);
        // An empty crate passes no reward and an empty icon name. The open state comes from the
        // manager, so crates opened earlier stay open across a rebuild.
        cell->Setup(n, this, loot.has_value(), loot ? loot->icon() : std::string(), nullptr, drone->IsCrateOpen(n));
        _cells.push_back(cell);
    }
    _crateGrid->Align();
}

// The count's colour, the guide icon and the guide text switch together between 0 and 1 hammers:
// at 0 the icon is off and the other colour and text are used. A missing colour asset leaves the
// label's colour unchanged.
void DroneDeliveryTab::RefreshHammerCount() {
    const int hammers = Hammers();
    if (_hammerCountText) {
        _hammerCountText->setText(std::to_string(hammers));
        UI::Core::ColorAsset* color = hammers < 1 ? _noHammerCountColor : _defaultHammerCountColor;
        if (color) _hammerCountText->setColor(color->value());
    }
    auto currencies = ResolvedForDrones(TheDroneProviders().currencies);
    if (_hammerLabel && currencies && currencies->hammerParameters())
        _hammerLabel->setText(currencies->hammerParameters()->displayName());
    if (_guideIcon) _guideIcon->SetActive(hammers >= 1);
    if (_guideLabel) _guideLabel->setText(Text(hammers < 1 ? "DroneDeliveryGuideNoHammers" : "DroneDeliveryTapGuide"));
}

// The gate for a tap: OnCellClicked repeats none of these checks except the one for the manager,
// so this has to be asked first.
bool DroneDeliveryTab::CanBeClicked(int index) {
    auto drone = ResolvedForDrones(TheDroneProviders().drone);
    if (_isCrateOpening || _blockInput || !drone || drone->IsCrateOpen(index)) return false;
    return CanSpendHammer();
}

void DroneDeliveryTab::OnCellClicked(int index) {
    auto drone = ResolvedForDrones(TheDroneProviders().drone);
    if (!drone) return;
    RefreshGuideHand();
    Play(_breakSound);
    // Raised before the crate is opened, so a second tap is refused until EndOpening or a
    // deactivation lowers it.
    _isCrateOpening = true;
    drone->OpenCrate(index);
    RefreshHammerCount();
    HideGuideHand();
}

void DroneDeliveryTab::PlayCrateOpenedAudio(bool hasReward) { Play(hasReward ? _rewardSound : _emptySound); }

// A refusal with a hammer at hand has another cause, such as an open crate, a running opening or
// the reveal, and gets no reaction. When no hammer can be spent, the player gets the punch, the
// sound and the brief.
void DroneDeliveryTab::OnCellClickButWasNotAllowed() {
    if (CanSpendHammer()) return;
    Punch();
    Play(_noHammersSound);
    auto poster = ResolvedForDrones(TheDroneProviders().briefs);
    if (!poster) return;
    const std::string text = strings() ? strings()->Get(_briefText).value_or(_briefText.key()) : _briefText.key();
    poster->ShowBrief(text, static_cast<int>(std::hash<const void*>{}(this)), std::nullopt, BriefSize);
}

void DroneDeliveryTab::Punch() {
    // Finishing the running punch first puts the scale back to 1 before a new one starts from
    // there.
    if (_punch) _punch->Complete();
    _punch.reset();
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) return;
    Engine::Handle<Engine::Transform> count = _hammerCountText ? _hammerCountText->transform() : nullptr;
    Engine::Handle<Engine::Transform> icon = _hammerIcon;
    const float strength = _hammerScaleUpOnNoCurrencyClick;
    // A punch that swings PunchVibrato times and dies out, back at scale 1 at the end.
    _punch = tweens->To<float>([] { return 0.0f; },
                               [count, icon, strength](float t) {
                                   // The sine swings about 0 while the factor 1 - t shrinks it.
                                   // With a strength of 0.2 the scale is at most 0.1 away from 1
                                   // at t 0.5, and at t 1 the factor is 0, so the scale ends at 1.
                                   const float swing =
                                       strength * std::sin(t * PunchVibrato * std::numbers::pi_v<float>) * (1.0f - t);
                                   const Engine::Vector3 scale(1.0f + swing);
                                   if (count) count->setLocalScale(scale);
                                   if (icon) icon->setLocalScale(scale);
                               },
                               1.0f, PunchSeconds);
}

// Starts the celebration for an opened crate. An empty crate, an index out of range or a missing
// cell or celebration skips it and ends the opening at once, since otherwise _isCrateOpening would
// stay set.
void DroneDeliveryTab::OnCrateOpened(int index) {
    RefreshHammerCount();
    auto drone = ResolvedForDrones(TheDroneProviders().drone);
    const std::optional<Economy::Loot> reward =
        drone && index >= 0 && index < drone->crateCount() ? drone->GetLootAt(index) : std::nullopt;
    CrateCell* cell = index >= 0 && index < static_cast<int>(_cells.size()) ? _cells[index] : nullptr;
    if (!reward || !_rewardCelebration || !cell) {
        EndOpening();
        return;
    }
    Engine::RectTransform* start = cell->_rewardImage ? Engine::RectTransform::Of(cell->_rewardImage->sceneObject())
                                                      : Engine::RectTransform::Of(cell->sceneObject());
    _rewardCelebration->Show(
        *reward, start, [this] { EndOpening(); }, false);
}

// Lowers the flag even on a hidden tab, where the rest is left to the next activation. On a
// visible one the grid is rebuilt first, so the hand is placed on a cell of the new grid.
void DroneDeliveryTab::EndOpening() {
    _isCrateOpening = false;
    if (!sceneObject()->activeInHierarchy()) return;
    RefreshTab();
    RefreshGuideHand();
}

void DroneDeliveryTab::OpenLootDetailsPopup() {
    auto drone = ResolvedForDrones(TheDroneProviders().drone);
    UI::Core::IUISystem* ui = uiSystem();
    if (!drone || !ui) return;
    auto* popup = dynamic_cast<DroneDeliveryLootPopup*>(ui->popups().TryGetBound("droneDeliveryLootPopup"));
    if (!popup) return;
    DroneDeliveryLootPopup::Payload payload;
    // Empty crates go in as null instead of being left out, so the popup can count them: three
    // crates with one empty give three elements.
    for (const std::optional<Economy::Loot>& crate : drone->currentLootTable())
        payload.possibleLoot.push_back(crate ? crate->parameters() : nullptr);
    popup->Show(std::move(payload));
}

void DroneDeliveryTab::OnCloned(const Engine::CloneMap& map) {
    UI::Core::TabPage::OnCloned(map);
    // Maps the references to scene parts; colour assets, audio, numbers and the brief's text keep
    // the copied values.
    _titleLabel = map.Map(_titleLabel);
    _timerPrefixLabel = map.Map(_timerPrefixLabel);
    _countdown = map.Map(_countdown);
    _countdownGroup = map.Map(_countdownGroup);
    _lockGroup = map.Map(_lockGroup);
    _unlockPrefixLabel = map.Map(_unlockPrefixLabel);
    _unlockNameLabel = map.Map(_unlockNameLabel);
    _completedGroup = map.Map(_completedGroup);
    _completedLabel = map.Map(_completedLabel);
    _checkBackLabel = map.Map(_checkBackLabel);
    _incompleteGroup = map.Map(_incompleteGroup);
    _crateCellTemplate = map.Map(_crateCellTemplate);
    _crateGrid = map.Map(_crateGrid);
    _guideLabel = map.Map(_guideLabel);
    _guideIcon = map.Map(_guideIcon);
    _hammerCountText = map.Map(_hammerCountText);
    _hammerLabel = map.Map(_hammerLabel);
    _hammerIcon = map.Map(_hammerIcon);
    _rewardCelebration = map.Map(_rewardCelebration);
    _lootDetailsButton = map.Map(_lootDetailsButton);
    _todaysLootLabel = map.Map(_todaysLootLabel);
    _previewObject = map.Map(_previewObject);
    _tapToOpenHand = map.Map(_tapToOpenHand);
}

void DroneDeliveryTab::Reflect(Engine::TypeBuilder<DroneDeliveryTab>& t) {
    t.Name("DroneDeliveryTab")
        .Base<UI::Core::TabPage>()
        .Field("_titleLabel", &DroneDeliveryTab::_titleLabel)
        .Field("_timerPrefixLabel", &DroneDeliveryTab::_timerPrefixLabel)
        .Field("_countdown", &DroneDeliveryTab::_countdown)
        .Field("_countdownGroup", &DroneDeliveryTab::_countdownGroup)
        .Field("_lockGroup", &DroneDeliveryTab::_lockGroup)
        .Field("_unlockPrefixLabel", &DroneDeliveryTab::_unlockPrefixLabel)
        .Field("_unlockNameLabel", &DroneDeliveryTab::_unlockNameLabel)
        .Field("_completedGroup", &DroneDeliveryTab::_completedGroup)
        .Field("_completedLabel", &DroneDeliveryTab::_completedLabel)
        .Field("_checkBackLabel", &DroneDeliveryTab::_checkBackLabel)
        .Field("_incompleteGroup", &DroneDeliveryTab::_incompleteGroup)
        .Field("_crateCellTemplate", &DroneDeliveryTab::_crateCellTemplate)
        .Field("_crateGrid", &DroneDeliveryTab::_crateGrid)
        .Field("_guideLabel", &DroneDeliveryTab::_guideLabel)
        .Field("_guideIcon", &DroneDeliveryTab::_guideIcon)
        .Field("_hammerCountText", &DroneDeliveryTab::_hammerCountText)
        .Field("_hammerLabel", &DroneDeliveryTab::_hammerLabel)
        .Field("_hammerIcon", &DroneDeliveryTab::_hammerIcon)
        .Field("_defaultHammerCountColor", &DroneDeliveryTab::_defaultHammerCountColor)
        .Field("_noHammerCountColor", &DroneDeliveryTab::_noHammerCountColor)
        .Field("_hammerScaleUpOnNoCurrencyClick", &DroneDeliveryTab::_hammerScaleUpOnNoCurrencyClick)
        .Field("_briefText", &DroneDeliveryTab::_briefText)
        .Field("_rewardCelebration", &DroneDeliveryTab::_rewardCelebration)
        .Field("_lootDetailsButton", &DroneDeliveryTab::_lootDetailsButton)
        .Field("_todaysLootLabel", &DroneDeliveryTab::_todaysLootLabel)
        .Field("_previewObject", &DroneDeliveryTab::_previewObject)
        .Field("_tapToOpenHand", &DroneDeliveryTab::_tapToOpenHand)
        .Field("_secondsBeforeGuideTap", &DroneDeliveryTab::_secondsBeforeGuideTap)
        .Field("_setupCrateShuffleAudio", &DroneDeliveryTab::_setupCrateShuffleAudio)
        .Field("_setupCrateRevealAudio", &DroneDeliveryTab::_setupCrateRevealAudio)
        .Field("_setupCrateTransformAudio", &DroneDeliveryTab::_setupCrateTransformAudio)
        .Field("_crateBreakAudio", &DroneDeliveryTab::_crateBreakAudio)
        .Field("_crateOpenRewardAudio", &DroneDeliveryTab::_crateOpenRewardAudio)
        .Field("_crateOpenEmptyAudio", &DroneDeliveryTab::_crateOpenEmptyAudio)
        .Field("_crateOpenNoHammersAudio", &DroneDeliveryTab::_crateOpenNoHammersAudio)
        .Method("InitializeType", &DroneDeliveryTab::InitializeType);
}

} // namespace Vellgate::LiveOps::Views::Dailies
