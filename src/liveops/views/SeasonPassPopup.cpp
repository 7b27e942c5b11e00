/*
 * Builds and runs the season pass list: two reward tracks are merged by required XP into pooled
 * rows, with header, progress bar and bank kept in step. Loaded creates the pool and binds lasting
 * events; Showing builds the rows and sets the scroll position, and GainedFocus rebuilds them,
 * since LostFocus and Hid give them back. A claim in a cell returns through a callback, which
 * picks a celebration by the kind of loot and then refreshes cells and progress. The pointers in
 * _tiers hold only between a build and ClearTracks, so a build must start from cleared tracks.
 */
#include "liveops/views/SeasonPassPopup.h"

#include "analytics/IVaultAnalytics.h"
#include "core/logging/Log.h"
#include "core/pools/Pool.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ITalentService.h"
#include "crew/SkinRarityData.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/KeyParameters.h"
#include "economy/Loot.h"
#include "economy/LootPackParameter.h"
#include "economy/SeasonOutfitLootParameters.h"
#include "economy/SkinUnlockLootParameters.h"
#include "economy/VaultLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/vaults/VaultParameters.h"
#include "level/art/UpdateSpecificData.h"
#include "level/art/UpdateSpecificSeasonData.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "liveops/services/progression/SeasonTrackEntry.h"
#include "liveops/views/GoldPassCelebration.h"
#include "liveops/views/LazyService.h"
#include "liveops/views/SeasonBankRewardCell.h"
#include "liveops/views/SeasonPassBonusHeaderElement.h"
#include "liveops/views/SeasonPassFreeRewardCell.h"
#include "liveops/views/SeasonPassPopupOnboarding.h"
#include "liveops/views/SeasonPassPremiumRewardCell.h"
#include "liveops/views/SeasonPassPurchasePremiumPopup.h"
#include "liveops/views/SeasonPassTierCell.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IconOverride.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/PopupResources.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/UISlider.h"
#include "ui/core/VerticalLayout.h"
#include "ui/presentation/celebration/OnScreenRewardCelebration.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace Vellgate::LiveOps::Views {

namespace {

using Progression::SeasonPassReward;
using Status = SeasonPassReward::RewardStatus;

// Created at first use instead of during static initialisation, so it does not depend on the order
// in which globals of other files are set up.
const std::shared_ptr<Core::Logging::Log>& log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("SeasonPassPopup");
    return instance;
}

// One set serves every instance of the popup. InitializeType replaces all three providers
// together, and a getter may return null, which the callers check.
struct PopupServices {
    LazyService<Hideout::Upgrades::IVaultParameterProvider> vaults;
    LazyService<Analytics::IVaultAnalytics> vaultAnalytics;
    LazyService<Crew::ITalentService> talents;
};

PopupServices& popupServices() {
    static PopupServices s;
    return s;
}

// PremiumNotUnlocked is not reached, and the walks below do not treat it as NotEarned either. Such
// a reward neither marks its row as reached nor becomes the next tier.
bool Reached(Status status) { return status == Status::Claimable || status == Status::Claimed; }

// Null for any other kind of loot, and also for loot without parameters, because dynamic_cast of a
// null pointer gives null.
const Economy::VaultLootParameters* VaultOf(const Economy::Loot& loot) {
    return dynamic_cast<const Economy::VaultLootParameters*>(loot.parameters());
}

// Keys are not a loot kind of their own but a currency whose type is KeyParameters, hence the two
// casts.
bool IsKeys(const Economy::Loot& loot) {
    const auto* currency = dynamic_cast<const Economy::CurrencyLootParameters*>(loot.parameters());
    return currency && dynamic_cast<const Economy::KeyParameters*>(currency->currencyType());
}

std::string Fraction(std::uint64_t current, std::uint64_t max) {
    return std::to_string(current) + "/" + std::to_string(max);
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Gives null when the template, the container or an active scene manager is missing. Callers must
// allow for a list without that element.
Engine::SceneObject* Instantiate(Engine::SceneObject* original, UI::Core::VerticalLayout* container) {
    auto* manager = Engine::SceneManager::active();
    if (!original || !manager || !container) return nullptr;
    return manager->Instantiate(*original, container->transform());
}

// Accepts null, which lets ClearTracks pass elements that were never created.
void Destroy(Engine::SceneObject* object) {
    if (auto* manager = Engine::SceneManager::active(); manager && object) manager->Destroy(object);
}

// The y of a transform's position in another transform's space.
Engine::Vector3 InSpaceOf(const Engine::Transform& of, const Engine::Transform* space) {
    const Engine::Vector3 world = of.position();
    return space ? space->InverseTransformPoint(world) : world;
}

} // namespace

SeasonPassPopup::SeasonPassPopup() = default;
// Defined here, where the pool type behind the unique_ptr is complete, as deleting it requires.
SeasonPassPopup::~SeasonPassPopup() = default;

// Written by hand because the pool is held by a unique_ptr and cannot be copied; rows,
// subscriptions and pool are left out so that the copy makes its own. A new designer field has to
// be added here and in Reflect, and also in OnCloned if it refers to an object inside the popup.
SeasonPassPopup::SeasonPassPopup(const SeasonPassPopup& other)
    : UI::Core::PopupOf<SeasonPassPopupPayload>(other), _tracksLayout(other._tracksLayout),
      _contentTransform(other._contentTransform), _currentTiersContainer(other._currentTiersContainer),
      _upcomingTiersContainer(other._upcomingTiersContainer), _tracksScrollRect(other._tracksScrollRect),
      _dividerTemplate(other._dividerTemplate), _tierCellTemplate(other._tierCellTemplate),
      _bonusHeaderTemplate(other._bonusHeaderTemplate), _seasonBankCellTemplate(other._seasonBankCellTemplate),
      _passPurchasedBannerTemplate(other._passPurchasedBannerTemplate),
      _currentTierContainerNormalPaddingBottom(other._currentTierContainerNormalPaddingBottom),
      _currentTierContainerExtendedPaddingBottom(other._currentTierContainerExtendedPaddingBottom),
      _currentTierContainerShortPaddingBottom(other._currentTierContainerShortPaddingBottom),
      _upcomingContainerNormalPaddingTop(other._upcomingContainerNormalPaddingTop),
      _upcomingContainerShortPaddingTop(other._upcomingContainerShortPaddingTop), _centerDivider(other._centerDivider),
      _upcomingSpacer(other._upcomingSpacer), _topSpacer(other._topSpacer),
      _topSpacerNormalHeight(other._topSpacerNormalHeight), _topSpacerGoldPassHeight(other._topSpacerGoldPassHeight),
      _passesHeader(other._passesHeader), _buyPremiumButton(other._buyPremiumButton),
      _headerTransform(other._headerTransform), _headerUpperLimit(other._headerUpperLimit),
      _headerBackground(other._headerBackground), _headerOverlay(other._headerOverlay),
      _maxFadeValue(other._maxFadeValue), _scrollOutDistance(other._scrollOutDistance),
      _progressLabel(other._progressLabel), _progressSlider(other._progressSlider),
      _timerCanvasGroup(other._timerCanvasGroup), _timeRemainingCountdown(other._timeRemainingCountdown),
      _timeRemainingLayout(other._timeRemainingLayout), _seasonEndsLayout(other._seasonEndsLayout),
      _nextTierLabel(other._nextTierLabel), _nextTierContainer(other._nextTierContainer),
      _coinBankTier(other._coinBankTier), _coinBankFull(other._coinBankFull),
      _goldPassCelebration(other._goldPassCelebration), _smallRewardCelebration(other._smallRewardCelebration),
      _premiumSeasonPassIconOverrides(other._premiumSeasonPassIconOverrides),
      _keyPackageCelebrationFlow(other._keyPackageCelebrationFlow), _onboarding(other._onboarding),
      _staticLocalizations(other._staticLocalizations) {}

void SeasonPassPopup::InitializeType(Engine::Provider<Hideout::Upgrades::IVaultParameterProvider> vaults,
                                     Engine::Provider<Analytics::IVaultAnalytics> vaultAnalytics,
                                     Engine::Provider<Crew::ITalentService> talents) {
    PopupServices& s = popupServices();
    s.vaults.Reset(std::move(vaults));
    s.vaultAnalytics.Reset(std::move(vaultAnalytics));
    s.talents.Reset(std::move(talents));
}

void SeasonPassPopup::ResetTypeForTests() { InitializeType({}, {}, {}); }

Hideout::Upgrades::IVaultParameterProvider* SeasonPassPopup::Vaults() { return popupServices().vaults.Get(); }
Analytics::IVaultAnalytics* SeasonPassPopup::VaultAnalytics() { return popupServices().vaultAnalytics.Get(); }

void SeasonPassPopup::Loaded() {
    UI::Core::PopupOf<SeasonPassPopupPayload>::Loaded();
    if (_goldPassCelebration) _goldPassCelebration->Init();
    for (UI::Core::LabelLocalization& label : _staticLocalizations)
        label.SetLabel(&strings());

    // Counts the rows the list will need: rewards of both tracks with the same required XP share
    // one row. Free rewards at 100, 200 and 300 with premium ones at 200 and 400 give five values,
    // four of them distinct, so tierCount is 4. Without a running season it stays 0.
    int tierCount = 0;
    if (auto* service = SeasonPassViewServices::SeasonPass())
        if (const auto info = service->GetCurrentSeasonInfo()) {
            const auto tracks = info->seasonTracks();
            std::vector<int> xps;
            for (const SeasonPassReward& r : tracks.first)
                xps.push_back(r.requiredXp());
            for (const SeasonPassReward& r : tracks.second)
                xps.push_back(r.requiredXp());
            std::sort(xps.begin(), xps.end());
            tierCount = static_cast<int>(std::unique(xps.begin(), xps.end()) - xps.begin());
        }
    Core::Pools::PoolData data;
    data.template_ = _tierCellTemplate;
    data.allocCount = tierCount;
    _tierCellPool = std::make_unique<Core::Pools::Pool<SeasonPassTierCell>>(data, nullptr);
    // Preloading creates the cells while the popup loads, so the first build can take them from
    // the pool. It is skipped when there is no template to create them from or no row to fill.
    if (_tierCellTemplate && tierCount > 0) _tierCellPool->PreloadEntries(tierCount);

    SetActive(_coinBankFull, false);
    const Level::Art::UpdateSpecificData* release = SeasonPassViewServices::ReleaseData();
    const Level::Art::UpdateSpecificSeasonData* season = release ? release->seasonData() : nullptr;
    if (_headerBackground && season && !season->seasonBackgroundImage().empty())
        _headerBackground->setSprite(season->seasonBackgroundImage());
    // The list's scroll view moves the list's content.
    if (_tracksScrollRect && _contentTransform) _tracksScrollRect->setContent(_contentTransform);
    if (_tracksScrollRect)
        _scrollChanged =
            _tracksScrollRect->onValueChanged().Subscribe([this](Engine::Vector2 v) { OnTrackScrollChanged(v); });
    if (_buyPremiumButton) _buyPremiumClicked = _buyPremiumButton->onClick().Subscribe([this] { BuyPremium(); });
}

void SeasonPassPopup::Showing() {
    UI::Core::PopupOf<SeasonPassPopupPayload>::Showing();
    if (_smallRewardCelebration) _smallRewardCelebration->Dismiss();
    auto* service = SeasonPassViewServices::SeasonPass();
    const auto info = service ? service->GetCurrentSeasonInfo() : std::nullopt;
    // Without a running season nothing is built here; GainedFocus makes the same check and closes
    // the popup.
    if (!info) return;
    if (_timeRemainingCountdown) {
        const auto end = info->timePeriod().end();
        // A season without an end date hides the countdown instead of showing a stale one.
        _timeRemainingCountdown->sceneObject()->SetActive(end.has_value());
        if (end) _timeRemainingCountdown->setEnd(*end);
        _countdownUpdated =
            _timeRemainingCountdown->updated().Subscribe([this](UI::Core::Countdown&) { TimeRemainingUpdate(); });
    }
    UpdatePassesHeader();
    // The scroll position is set only on this path. The rebuild in GainedFocus ignores the
    // returned row, so closing a popup on top does not make the list jump.
    SetScrollTarget(ShowSeasonRewardTiers());
    CalculateProgress();
    // Subscribed after the list is built, so a finish raised by setEnd above cannot reach
    // EndSeason in the middle of the setup. Hid drops the subscription, which makes this hold for
    // the next show too.
    if (_timeRemainingCountdown)
        _countdownFinished =
            _timeRemainingCountdown->finished().Subscribe([this](UI::Core::Countdown&) { EndSeason(); });
    service->setClaimableRewardsSeen(true);
}

void SeasonPassPopup::Showed() {
    UI::Core::PopupOf<SeasonPassPopupPayload>::Showed();
    auto* service = SeasonPassViewServices::SeasonPass();
    // The intro waits until this popup is fully shown, then opens on top of it. When it closes,
    // GainedFocus runs here again with the intro marked as seen.
    if (!service || !service->showSeasonIntro()) return;
    if (auto* intro = dynamic_cast<UI::Core::Popup*>(system().popups().TryGetBound("seasonPassIntroPopup")))
        intro->Show();
}

void SeasonPassPopup::GainedFocus() {
    UI::Core::PopupOf<SeasonPassPopupPayload>::GainedFocus();
    auto* service = SeasonPassViewServices::SeasonPass();
    // The season may have ended while another popup was on top, and the rows could not be rebuilt
    // without it.
    if (!service || !service->GetCurrentSeasonInfo()) {
        system().CloseCurrentPopup();
        return;
    }
    UpdatePassesHeader();
    // Showing may already have built the rows, and the build appends to _tiers and _dividers.
    // Without clearing first, the list would hold each row twice.
    ClearTracks();
    ShowSeasonRewardTiers();
    CalculateProgress();
    // The onboarding is handed the first row, so it needs at least one. It also waits for the
    // intro to be seen, so that the two do not compete for the screen.
    if (!service->showSeasonIntro() && _onboarding && !_tiers.empty())
        _onboarding->ShowOnboardingIfNeeded(_tiers.front(), system(), strings());
    service->setClaimableRewardsSeen(true);
}

void SeasonPassPopup::LostFocus() {
    UI::Core::PopupOf<SeasonPassPopupPayload>::LostFocus();
    ClearTracks();
}

void SeasonPassPopup::Hid() {
    UI::Core::PopupOf<SeasonPassPopupPayload>::Hid();
    ClearTracks();
    // The subscriptions go after the rows, so the countdown can no longer toggle or realign a
    // popup that is hidden.
    _countdownFinished = {};
    _countdownUpdated = {};
}

void SeasonPassPopup::UpdatePassesHeader() {
    auto* service = SeasonPassViewServices::SeasonPass();
    const auto seasonId = service ? service->GetCurrentSeasonId() : std::nullopt;
    // Without a season id the pass counts as not owned, and the offer header is shown with the
    // normal spacer height.
    const bool owned = seasonId && service->HasUnlockedPremiumForSeason(*seasonId);
    SetActive(_passesHeader, !owned);
    if (_topSpacer)
        _topSpacer->setSizeDelta(
            Engine::Vector2(_topSpacer->sizeDelta().x, owned ? _topSpacerGoldPassHeight : _topSpacerNormalHeight));
}

SeasonPassTierCell* SeasonPassPopup::ShowSeasonRewardTiers() {
    auto* service = SeasonPassViewServices::SeasonPass();
    const auto info = service ? service->GetCurrentSeasonInfo() : std::nullopt;
    if (!info || !_tierCellPool) return nullptr;
    const auto tracks = info->seasonTracks();
    const std::vector<SeasonPassReward>& free = tracks.first;
    const std::vector<SeasonPassReward>& premium = tracks.second;
    std::vector<int> xps;
    for (const SeasonPassReward& r : free)
        xps.push_back(r.requiredXp());
    for (const SeasonPassReward& r : premium)
        xps.push_back(r.requiredXp());
    // Each distinct XP value becomes one row. The walk below takes at most one reward per track
    // and row, so each track must be in rising order of XP without repeated values; with a
    // repeated value the row count would be too small and the last rewards would be missing.
    std::sort(xps.begin(), xps.end());
    const int n = static_cast<int>(std::unique(xps.begin(), xps.end()) - xps.begin());
    const bool owned = service->HasUnlockedPremiumForSeason(info->seasonId());
    if (owned) _purchasedPassContainer = Instantiate(_passPurchasedBannerTemplate, _currentTiersContainer);

    // The two indexes run through the tracks independently, as in a merge of sorted lists: an
    // index moves on only when its reward was placed in the current row. With free 100, 300 and
    // premium 200, 300 the rows are free only, premium only, then both.
    std::size_t j = 0;
    std::size_t k = 0;
    bool nextTierFound = false;
    bool moreNotEarned = false;
    SeasonPassTierCell* target = nullptr;
    SeasonPassTierCell* previous = nullptr;
    for (int i = 0; i < n; ++i) {
        std::optional<Economy::CurrencyItem> cost;
        bool isNextTier = false;
        bool reached = false;
        bool claimable = false;
        // Chosen before this row's rewards are examined, so the row that turns out to be the next
        // tier still lands in the current container. Only the rows after it go to the upcoming
        // one.
        UI::Core::VerticalLayout* container = nextTierFound ? _upcomingTiersContainer : _currentTiersContainer;
        SeasonPassTierCell* cell = _tierCellPool->Get(container ? container->transform() : nullptr,
                                                      Engine::Vector3(0.0f), Engine::QuaternionIdentity);
        cell->Init(
            &system(), [this] { OnTierPurchased(); }, SeasonPassViewServices::PiggyBank());
        const SeasonPassReward* f = j < free.size() ? &free[j] : nullptr;
        const SeasonPassReward* p = k < premium.size() ? &premium[k] : nullptr;
        // Runs at most once per build, because both callers check nextTierFound first. It gives
        // this row the price for reaching it; cost is declared inside the loop, so the other rows
        // pass an empty one to SetNextTierCost.
        const auto becomeNextTier = [&] {
            cost = service->GetProgressToNextRewardPrice();
            if (_nextTierLabel) _nextTierLabel->setText(std::to_string(i));
            isNextTier = true;
            nextTierFound = true;
        };

        SeasonPassFreeRewardCell* freeCell = cell->freeRewardCell();
        // The free reward is left out when the track is used up or when the premium reward needs
        // less XP and so owns this row alone. The cell is hidden explicitly, since a pooled row
        // may still show it from an earlier use.
        if (!f || (p && p->requiredXp() < f->requiredXp())) {
            if (freeCell) freeCell->sceneObject()->SetActive(false);
        } else {
            switch (f->isClaimable()) {
            case Status::Claimable:
                reached = claimable = true;
                break;
            case Status::Claimed:
                reached = true;
                break;
            case Status::PremiumNotUnlocked:
                break;
            case Status::NotEarned:
                if (nextTierFound) moreNotEarned = true;
                else becomeNextTier();
                break;
            }
            if (freeCell) {
                freeCell->sceneObject()->SetActive(true);
                freeCell->Init(*f, service, [this](const Economy::Loot& loot, Engine::RectTransform* start) {
                    OnRegularRewardClaimed(loot, start);
                });
                freeCell->UpdateVisuals();
            }
            ++j;
        }

        SeasonPassPremiumRewardCell* premiumCell = cell->premiumRewardCell();
        // Mirror of the free test above. With equal XP both tests fail and the row shows both
        // rewards.
        if (!p || (f && f->requiredXp() < p->requiredXp())) {
            if (premiumCell) premiumCell->sceneObject()->SetActive(false);
        } else {
            if (p->isClaimable() == Status::NotEarned) {
                if (nextTierFound) moreNotEarned = true;
                else becomeNextTier();
            }
            // A request to scroll to the outfit overrides a claimable row found earlier. The later
            // default only fills an empty target, so it cannot replace the outfit's row.
            if (payload().scrollToSeasonPassCharacter &&
                dynamic_cast<const Economy::SeasonOutfitLootParameters*>(p->loot().parameters()))
                target = cell;
            if (premiumCell) {
                premiumCell->sceneObject()->SetActive(true);
                premiumCell->Init(
                    *p, service,
                    [this](const Economy::Loot& loot, Engine::RectTransform* start) {
                        OnPremiumRewardClaimed(loot, start);
                    },
                    &strings());
                // Sprites and tooltip depend on the reward bound by Init just above, so they are
                // set again for each use of a pooled cell.
                premiumCell->SetRewardSprites();
                premiumCell->SetTooltipText();
                premiumCell->UpdateVisuals();
            }
            if (Reached(p->isClaimable())) reached = true;
            if (p->isClaimable() == Status::Claimable) claimable = true;
            ++k;
        }

        cell->SetNextTierCost(cost);
        cell->SetTierLabel(i, reached, isNextTier);
        // Without an outfit request the first claimable row wins, or the next tier if that comes
        // first. When neither exists the target stays null and the list is scrolled to its start
        // position.
        if (!target && (claimable || nextTierFound)) target = cell;
        // The effect belongs to the row just before the next tier, the latest one unlocked, so it
        // is played when the next tier has been found. The flag is cleared at once to play it a
        // single time; with no next tier in the season it stays set.
        if (nextTierFound && _playUnlockEffectOnLatest) {
            _playUnlockEffectOnLatest = false;
            if (previous) previous->PlayUnlockEffect(owned);
        }
        _tiers.push_back(cell);
        // No divider follows the last row, nor the next tier, after which the rows change
        // container.
        if (i < n - 1 && !isNextTier)
            if (Engine::SceneObject* divider =
                    Instantiate(_dividerTemplate, nextTierFound ? _upcomingTiersContainer : _currentTiersContainer))
                _dividers.push_back(divider);
        previous = cell;
    }

    // The bonus header and the bank close the list, so they go into whichever container holds its
    // end.
    UI::Core::VerticalLayout* last = nextTierFound ? _upcomingTiersContainer : _currentTiersContainer;
    if (Engine::SceneObject* header = Instantiate(_bonusHeaderTemplate, last)) {
        _bonusHeader = header->GetComponent<SeasonPassBonusHeaderElement>();
        if (_bonusHeader) _bonusHeader->Init(&strings());
    }
    if (Engine::SceneObject* bank = Instantiate(_seasonBankCellTemplate, last)) {
        _coinVault = bank->GetComponent<SeasonBankRewardCell>();
        if (_coinVault) _coinVault->Init(nextTierFound, service, &strings());
    }

    if (_upcomingTiersContainer) _upcomingTiersContainer->sceneObject()->SetActive(nextTierFound);
    if (_currentTiersContainer) {
        UI::Core::LayoutPadding padding = _currentTiersContainer->padding();
        // The bottom space depends on what follows: normal when further unearned rewards come
        // after the next tier was found, short when the next tier ends the list, and extended when
        // no next tier is left. The spacer and the top padding of the upcoming container follow
        // the same flag.
        padding.bottom = moreNotEarned   ? _currentTierContainerNormalPaddingBottom
                         : nextTierFound ? _currentTierContainerShortPaddingBottom
                                         : _currentTierContainerExtendedPaddingBottom;
        _currentTiersContainer->setPadding(padding);
    }
    SetActive(_upcomingSpacer, moreNotEarned);
    if (_upcomingTiersContainer) {
        UI::Core::LayoutPadding padding = _upcomingTiersContainer->padding();
        padding.top = moreNotEarned ? _upcomingContainerNormalPaddingTop : _upcomingContainerShortPaddingTop;
        _upcomingTiersContainer->setPadding(padding);
    }
    // The inner containers are aligned before the layout around them, which needs their final
    // sizes. The centre divider comes after all three, because it reads the position of the last
    // row.
    if (_upcomingTiersContainer) _upcomingTiersContainer->Align();
    if (_currentTiersContainer) _currentTiersContainer->Align();
    if (_tracksLayout) _tracksLayout->Align();
    // The header shows either the number of the next tier or the bank symbol. CalculateProgress
    // runs after the build and may hide the symbol again when the bank is full.
    SetActive(_nextTierContainer, nextTierFound);
    SetActive(_coinBankTier, !nextTierFound);

    // A season without tiers has no last row: the line stays where it is.
    if (_centerDivider && !_tiers.empty() && _tracksLayout) {
        const Engine::Vector3 lastRow = InSpaceOf(*_tiers.back()->transform(), _tracksLayout->transform());
        _centerDivider->setOffsetMin(Engine::Vector2(_centerDivider->offsetMin().x, lastRow.y));
    }
    return target;
}

void SeasonPassPopup::SetScrollTarget(SeasonPassTierCell* target) {
    if (!_contentTransform) return;
    if (!target) {
        // Reached for an empty list, and also when every row is claimed or locked behind premium
        // and none is the next tier.
        _contentTransform->setAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
    } else {
        const Engine::Transform* space = _contentTransform->parent();
        // Both heights are taken in the space of the content's parent. The row moves with the
        // content, so their difference does not depend on how far the list is scrolled now. With
        // the content at 0, the row at -900 and a viewport 600 high, the new position is 300 + 900
        // = 1200.
        const float contentY = InSpaceOf(*_contentTransform, space).y;
        const float targetY = InSpaceOf(*target->transform(), space).y;
        const Engine::RectTransform* viewport = _tracksScrollRect ? _tracksScrollRect->viewport() : nullptr;
        const float viewportHeight = viewport ? viewport->rect().height : 0.0f;
        _contentTransform->setAnchoredPosition(Engine::Vector2(0.0f, viewportHeight / 2.0f + (contentY - targetY)));
    }
    // Header, overlay and timer are brought up to date directly, so they match the new position
    // without waiting for a scroll event.
    OnTrackScrollChanged(_tracksScrollRect ? _tracksScrollRect->normalizedPosition() : Engine::Vector2(0.0f, 1.0f));
}

// Turns the scroll position into t, which is 1 at the top of the list and falls to 0 once it is
// scrolled by _scrollOutDistance. The header moves from its lower to its upper limit, the overlay
// darkens up to _maxFadeValue and the timer fades out, all with the same t.
void SeasonPassPopup::OnTrackScrollChanged(Engine::Vector2 value) {
    const float v = std::clamp(value.y, 0.0f, 1.0f);
    const float h = _contentTransform ? _contentTransform->rect().height : 0.0f;
    float t = 1.0f;
    if (h > 0.0f) {
        // With a content height of 2000 and a distance of 200, from is 0.9: at v = 0.95 t is 0.5,
        // and at 0.9 or below it is 0. A distance of zero would make the divisor 0, so that case
        // switches straight between 1 and 0.
        const float from = (h - _scrollOutDistance) / h;
        t = from >= 1.0f ? (v >= 1.0f ? 1.0f : 0.0f) : std::clamp((v - from) / (1.0f - from), 0.0f, 1.0f);
    }
    _headerMovementValue = _headerUpperLimit + (HeaderLowerLimit - _headerUpperLimit) * t;
    if (_headerTransform)
        _headerTransform->setAnchoredPosition(
            Engine::Vector2(_headerTransform->anchoredPosition().x, _headerMovementValue));
    if (_headerOverlay) _headerOverlay->Set(_headerOverlay->color(), _maxFadeValue * (1.0f - t));
    if (_timerCanvasGroup) _timerCanvasGroup->setAlpha(t);
}

void SeasonPassPopup::CalculateProgress() {
    auto* service = SeasonPassViewServices::SeasonPass();
    const auto info = service ? service->GetCurrentSeasonInfo() : std::nullopt;
    if (!info) return;
    const auto tracks = info->seasonTracks();
    const std::vector<SeasonPassReward>& free = tracks.first;
    const std::vector<SeasonPassReward>& premium = tracks.second;

    std::uint64_t last = 0;
    const SeasonPassReward* next = nullptr;
    std::size_t j = 0;
    std::size_t k = 0;
    // Walks both tracks row by row in the same merge as the list, and stops at the first reward
    // not earned. Along the way last keeps the XP of the latest reward that is claimable or
    // claimed. A reward locked behind premium is passed without raising it.
    while (!next && (j < free.size() || k < premium.size())) {
        const SeasonPassReward* f = j < free.size() ? &free[j] : nullptr;
        const SeasonPassReward* p = k < premium.size() ? &premium[k] : nullptr;
        // Both flags are worked out before either index moves, so a row with two rewards is judged
        // as a whole and consumes both.
        const bool freeInRow = f && !(p && p->requiredXp() < f->requiredXp());
        const bool premiumInRow = p && !(f && f->requiredXp() < p->requiredXp());
        if (freeInRow) {
            if (f->isClaimable() == Status::NotEarned) {
                next = f;
                break;
            }
            if (Reached(f->isClaimable())) last = static_cast<std::uint64_t>(f->requiredXp());
            ++j;
        }
        if (premiumInRow) {
            if (p->isClaimable() == Status::NotEarned) {
                next = p;
                break;
            }
            if (Reached(p->isClaimable())) last = static_cast<std::uint64_t>(p->requiredXp());
            ++k;
        }
    }

    const std::uint64_t xp = info->xpInSeason();
    // A next reward that needs no XP would give no usable distance, so that case goes on to the
    // bank part below.
    if (next && next->requiredXp() >= 1) {
        const auto target = static_cast<std::uint64_t>(next->requiredXp());
        // XP bought or earned past a reward the walk has not marked yet is still below target.
        const std::uint64_t current = xp > last ? xp - last : 0;
        // The bar covers only the stretch between the last reached reward and the next one. With
        // last 100, next 250 and 160 XP the label reads "60/150" and the slider stands at 0.4. The
        // fallback of 1 keeps the division valid when both need the same XP.
        const std::uint64_t span = target > last ? target - last : 1;
        if (_progressLabel) _progressLabel->setText(Fraction(current, span));
        if (_progressSlider) _progressSlider->setValue(static_cast<float>(current) / static_cast<float>(span));
        return;
    }
    int required = 0;
    // From here on no unearned tier is left. The full state is tested before the bank steps, since
    // a bank that cannot grow has no next step to show.
    if (service->TryGetXpRequiredToCompleteCurrentSeason(true, required) &&
        xp >= static_cast<std::uint64_t>(required)) {
        if (_progressLabel) _progressLabel->setText(UI::Core::LocalizedText::Of(strings(), "SeasonBankFull"));
        if (_progressSlider) _progressSlider->setValue(1.0f);
        SetActive(_coinBankFull, true);
        SetActive(_coinBankTier, false);
        return;
    }
    SetActive(_coinBankFull, false);
    std::uint64_t lastTier = 0;
    // Only the last entry of each track is read, which relies on the tracks being in rising order
    // of XP. An empty track adds nothing.
    if (!free.empty()) lastTier = std::max<std::uint64_t>(lastTier, free.back().requiredXp());
    if (!premium.empty()) lastTier = std::max<std::uint64_t>(lastTier, premium.back().requiredXp());
    const Progression::SeasonTrackEntry* bank = service->currentSeasonBankReward();
    // The width of one bank step is the distance from the last tier to the bank's own XP. A last
    // tier at 1000 and a bank at 1500 give steps of 500; without a bank entry it is 0.
    const std::int64_t interval =
        bank ? static_cast<std::int64_t>(bank->requiredXp()) - static_cast<std::int64_t>(lastTier) : 0;
    if (interval <= 0) {
        // No bank step beyond the last tier: the bar stays full.
        if (_progressSlider) _progressSlider->setValue(1.0f);
        return;
    }
    // Signed: without premium the last tier may be a premium one above the XP;
    // an unsigned difference would wrap around.
    const double above = static_cast<double>(xp) - static_cast<double>(lastTier);
    // Finds the position within the current bank step. With steps of 500 and 1200 XP above the
    // last tier, q is 3 and the progress 200, shown as "200/500". At exactly 1000 above, q is 2
    // and the step reads "500/500" rather than starting again at 0. The result lies above 0 and at
    // most at interval, so it fits the unsigned label.
    const double q = std::ceil(above / static_cast<double>(interval));
    const double progress = above - (q - 1.0) * static_cast<double>(interval);
    const auto shown = static_cast<std::uint64_t>(std::llround(progress));
    if (_progressSlider) _progressSlider->setValue(static_cast<float>(progress / static_cast<double>(interval)));
    if (_progressLabel) _progressLabel->setText(Fraction(shown, static_cast<std::uint64_t>(interval)));
}

void SeasonPassPopup::OnRegularRewardClaimed(const Economy::Loot& reward, Engine::RectTransform* startTransform) {
    OnRewardClaimed(reward, startTransform, std::nullopt);
}

void SeasonPassPopup::OnPremiumRewardClaimed(const Economy::Loot& reward, Engine::RectTransform* startTransform) {
    std::optional<std::string> icon;
    // Only premium claims look up a replacement icon; an empty result leaves the choice to the
    // loot itself.
    if (_premiumSeasonPassIconOverrides) icon = _premiumSeasonPassIconOverrides->GetIconOverride(reward.parameters());
    OnRewardClaimed(reward, startTransform, std::move(icon));
}

// Picks the presentation by loot kind. Packs, skins and vaults rolled here get the celebration
// popup, and everything else gets the small on-screen one. The claimed reward itself is not paid
// here: only what comes out of a rolled vault is paid by this popup.
void SeasonPassPopup::OnRewardClaimed(const Economy::Loot& reward, Engine::RectTransform* startTransform,
                                      std::optional<std::string> iconOverride) {
    using Onboarding::PresentationObject;
    const Economy::LootParameters* kind = reward.parameters();
    if (const auto* pack = dynamic_cast<const Economy::LootPackParameter*>(kind)) {
        std::vector<std::shared_ptr<PresentationObject>> list;
        for (const Economy::Loot& contained : pack->containedLoot()) {
            auto entry = std::make_shared<PresentationObject>(std::make_shared<Economy::Loot>(contained));
            if (IsKeys(contained)) {
                entry->overrideFlow = _keyPackageCelebrationFlow;
            } else if (const auto* vault = VaultOf(contained); vault && !vault->payoutToVaultService()) {
                if (auto* analytics = VaultAnalytics()) analytics->LogVaultAdded(vault->vaultType(), Source);
                std::vector<std::shared_ptr<const Economy::Loot>> rolled;
                for (Economy::Loot& loot : RollVaultAndPayout(vault->vaultType()))
                    rolled.push_back(std::make_shared<Economy::Loot>(std::move(loot)));
                entry->subRewards = std::move(rolled);
            }
            list.push_back(std::move(entry));
        }
        // Vaults last, in the reverse of their order.
        std::vector<std::shared_ptr<PresentationObject>> vaults;
        // The vaults are collected before they are erased from the list; the shared pointers keep
        // the entries alive in between. Contents A, V1, B, V2 are presented as A, B, V2, V1.
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if ((*it)->reward && VaultOf(*(*it)->reward)) vaults.push_back(*it);
        std::erase_if(list, [](const auto& entry) { return entry->reward && VaultOf(*entry->reward); });
        list.insert(list.end(), vaults.begin(), vaults.end());
        ShowCelebration(std::move(list));
    } else if (const auto* vault = dynamic_cast<const Economy::VaultLootParameters*>(kind)) {
        if (vault->payoutToVaultService()) {
            ShowSmallClaim(reward, startTransform, std::move(iconOverride));
        } else {
            if (auto* analytics = VaultAnalytics()) analytics->LogVaultAdded(vault->vaultType(), Source);
            auto entry = std::make_shared<PresentationObject>(std::make_shared<Economy::Loot>(reward));
            std::vector<std::shared_ptr<const Economy::Loot>> rolled;
            for (Economy::Loot& loot : RollVaultAndPayout(vault->vaultType()))
                rolled.push_back(std::make_shared<Economy::Loot>(std::move(loot)));
            entry->subRewards = std::move(rolled);
            ShowCelebration({std::move(entry)});
        }
    } else if (const auto* outfit = dynamic_cast<const Economy::SeasonOutfitLootParameters*>(kind)) {
        // An outfit may have paid out something other than itself. What it paid decides the
        // presentation: a skin gets its own celebration, other loot is shown as a small claim, and
        // the outfit itself stands in when nothing is recorded.
        const std::optional<Economy::Loot>& paid = outfit->paidOut();
        const auto* skin = paid ? dynamic_cast<const Economy::SkinUnlockLootParameters*>(paid->parameters()) : nullptr;
        if (skin) {
            auto* talents = popupServices().talents.Get();
            const int after = talents ? talents->talentPoints() : 0;
            const Crew::CharacterSkinParameters* skinParameters = skin->skinParameters();
            const Crew::SkinRarityData* rarity = skinParameters ? skinParameters->rarityData() : nullptr;
            // The talent service is asked only for the present total, so the earlier one is worked
            // out backwards: with 120 points now and a rarity worth 20, the celebration counts
            // from 100 to 120. A skin without rarity data counts as 0 gained.
            const int before = after - (rarity ? rarity->talentPointsGainedWhenUnlocked() : 0);
            ShowCelebration({std::make_shared<Onboarding::SkinPresentationObject>(
                std::make_shared<Economy::Loot>(*paid), before, after)});
        } else {
            ShowSmallClaim(paid ? *paid : reward, startTransform, std::move(iconOverride));
        }
    } else {
        ShowSmallClaim(reward, startTransform, std::move(iconOverride));
    }
    // Done for every kind of loot, since a claim changes the status the cells and the bar were
    // drawn from.
    UpdateRewards();
}

// Pays the rolled loot before returning it, so the celebration only displays what the player
// already has. Callers must not pay the result again.
std::vector<Economy::Loot> SeasonPassPopup::RollVaultAndPayout(Hideout::Upgrades::VaultType vaultType) {
    auto* vaults = Vaults();
    const Hideout::Vaults::VaultParameters* parameters = vaults ? vaults->GetVaultParameters(vaultType) : nullptr;
    // The claim itself stands even if the parameters are missing; the caller then celebrates the
    // vault with an empty list of contents.
    if (!parameters) {
        log()->Error("No vault parameters for the claimed vault; nothing rolled");
        return {};
    }
    std::vector<Economy::Loot> rolled = parameters->RollLoot();
    for (const Economy::Loot& loot : rolled)
        loot.Payout(Source);
    return rolled;
}

void SeasonPassPopup::ShowCelebration(std::vector<std::shared_ptr<Onboarding::PresentationObject>> loot) {
    auto* celebration = dynamic_cast<Onboarding::CelebrationPopup*>(system().popups().TryGetBound("celebrationPopup"));
    // Nothing is lost by leaving here, as the loot has been paid before it is presented.
    if (!celebration || loot.empty()) return;
    Onboarding::CelebrationPopup::Payload payload;
    payload.loot = std::move(loot);
    celebration->Show(std::move(payload));
}

void SeasonPassPopup::ShowSmallClaim(const Economy::Loot& loot, Engine::RectTransform* start,
                                     std::optional<std::string> iconOverride) {
    // The record takes a copy of the icon override, because the call below moves the original
    // away. It is kept even when there is no small celebration to play.
    _smallClaims.push_back({std::make_shared<Economy::Loot>(loot), start, iconOverride});
    if (_smallRewardCelebration) _smallRewardCelebration->Show(loot, start, nullptr, true, std::move(iconOverride));
}

void SeasonPassPopup::UpdateRewards() {
    // Redraws the existing rows without rebuilding them, so the scroll position and the grouping
    // into current and upcoming stay as they are. After ClearTracks the loop has nothing to visit.
    for (SeasonPassTierCell* cell : _tiers)
        cell->UpdateVisuals();
    CalculateProgress();
}

void SeasonPassPopup::BuyPremium() {
    auto* service = SeasonPassViewServices::SeasonPass();
    if (!service) return;
    auto* premium =
        dynamic_cast<SeasonPassPurchasePremiumPopup*>(system().popups().TryGetBound("seasonPassPurchasePremiumPopup"));
    if (!premium) return;
    // The callback uses this popup, so it has to outlive the purchase popup's use of it.
    premium->Show(SeasonPassPurchasePremiumPopup::Payload(service->GetCurrentSeasonInfo(),
                                                          service->currencyPriceForPremium(),
                                                          [this] { PlayGoldPassUnlockedCelebrations(); }));
}

void SeasonPassPopup::PlayGoldPassUnlockedCelebrations() {
    if (_goldPassCelebration) _goldPassCelebration->PlayCelebration();
    // Rows without a premium cell are passed over; for the others the glitter starts together with
    // the main celebration.
    for (SeasonPassTierCell* cell : _tiers)
        if (auto* premium = cell->premiumRewardCell()) premium->PlayPixelGlitter();
}

// Gives the rows back to the pool but destroys dividers, header, bank and banner, which are
// instantiated anew for each build. It can be called repeatedly, as LostFocus followed by Hid
// does: the lists are emptied and the pointers set to null, so a second call finds nothing to
// release.
void SeasonPassPopup::ClearTracks() {
    for (auto it = _tiers.rbegin(); it != _tiers.rend(); ++it)
        if (_tierCellPool) _tierCellPool->Put(*it);
    _tiers.clear();
    for (auto it = _dividers.rbegin(); it != _dividers.rend(); ++it)
        Destroy(*it);
    _dividers.clear();
    if (_bonusHeader) Destroy(_bonusHeader->sceneObject());
    if (_coinVault) Destroy(_coinVault->sceneObject());
    Destroy(_purchasedPassContainer);
    _bonusHeader = nullptr;
    _coinVault = nullptr;
    _purchasedPassContainer = nullptr;
}

void SeasonPassPopup::EndSeason() { ToggleShow(Payload{}); }

void SeasonPassPopup::TimeRemainingUpdate() {
    // The countdown text can change its width with each update, so both rows around it are laid
    // out again.
    if (_timeRemainingLayout) _timeRemainingLayout->Align();
    if (_seasonEndsLayout) _seasonEndsLayout->Align();
}

// Points the references at the clone's own objects; one left out would make the clone change the
// original's widgets. The five templates, the icon overrides and the key celebration flow are not
// mapped and keep the values copied by the constructor.
void SeasonPassPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<SeasonPassPopupPayload>::OnCloned(map);
    _tracksLayout = map.Map(_tracksLayout);
    _contentTransform = map.Map(_contentTransform);
    _currentTiersContainer = map.Map(_currentTiersContainer);
    _upcomingTiersContainer = map.Map(_upcomingTiersContainer);
    _tracksScrollRect = map.Map(_tracksScrollRect);
    _centerDivider = map.Map(_centerDivider);
    _upcomingSpacer = map.Map(_upcomingSpacer);
    _topSpacer = map.Map(_topSpacer);
    _passesHeader = map.Map(_passesHeader);
    _buyPremiumButton = map.Map(_buyPremiumButton);
    _headerTransform = map.Map(_headerTransform);
    _headerBackground = map.Map(_headerBackground);
    _headerOverlay = map.Map(_headerOverlay);
    _progressLabel = map.Map(_progressLabel);
    _progressSlider = map.Map(_progressSlider);
    _timerCanvasGroup = map.Map(_timerCanvasGroup);
    _timeRemainingCountdown = map.Map(_timeRemainingCountdown);
    _timeRemainingLayout = map.Map(_timeRemainingLayout);
    _seasonEndsLayout = map.Map(_seasonEndsLayout);
    _nextTierLabel = map.Map(_nextTierLabel);
    _nextTierContainer = map.Map(_nextTierContainer);
    _coinBankTier = map.Map(_coinBankTier);
    _coinBankFull = map.Map(_coinBankFull);
    _goldPassCelebration = map.Map(_goldPassCelebration);
    _smallRewardCelebration = map.Map(_smallRewardCelebration);
    _onboarding = map.Map(_onboarding);
    UI::Core::LabelLocalizationExtension::OnCloned(_staticLocalizations, map);
}

void SeasonPassPopup::Reflect(Engine::TypeBuilder<SeasonPassPopup>& t) {
    using P = SeasonPassPopup;
    // The reflected base is Popup itself, not the PopupOf template between the two. Names are
    // given as strings, so renaming a member does not change them by itself.
    t.Name("SeasonPassPopup")
        .Base<UI::Core::Popup>()
        .Method("InitializeType", &P::InitializeType)
        .Field("_tracksLayout", &P::_tracksLayout)
        .Field("_contentTransform", &P::_contentTransform)
        .Field("_currentTiersContainer", &P::_currentTiersContainer)
        .Field("_upcomingTiersContainer", &P::_upcomingTiersContainer)
        .Field("_tracksScrollRect", &P::_tracksScrollRect)
        .Field("_dividerTemplate", &P::_dividerTemplate)
        .Field("_tierCellTemplate", &P::_tierCellTemplate)
        .Field("_bonusHeaderTemplate", &P::_bonusHeaderTemplate)
        .Field("_seasonBankCellTemplate", &P::_seasonBankCellTemplate)
        .Field("_passPurchasedBannerTemplate", &P::_passPurchasedBannerTemplate)
        .Field("_currentTierContainerNormalPaddingBottom", &P::_currentTierContainerNormalPaddingBottom)
        .Field("_currentTierContainerExtendedPaddingBottom", &P::_currentTierContainerExtendedPaddingBottom)
        .Field("_currentTierContainerShortPaddingBottom", &P::_currentTierContainerShortPaddingBottom)
        .Field("_upcomingContainerNormalPaddingTop", &P::_upcomingContainerNormalPaddingTop)
        .Field("_upcomingContainerShortPaddingTop", &P::_upcomingContainerShortPaddingTop)
        .Field("_centerDivider", &P::_centerDivider)
        .Field("_upcomingSpacer", &P::_upcomingSpacer)
        .Field("_topSpacer", &P::_topSpacer)
        .Field("_topSpacerNormalHeight", &P::_topSpacerNormalHeight)
        .Field("_topSpacerGoldPassHeight", &P::_topSpacerGoldPassHeight)
        .Field("_passesHeader", &P::_passesHeader)
        .Field("_buyPremiumButton", &P::_buyPremiumButton)
        .Field("_headerTransform", &P::_headerTransform)
        .Field("_headerUpperLimit", &P::_headerUpperLimit)
        .Field("_headerBackground", &P::_headerBackground)
        .Field("_headerOverlay", &P::_headerOverlay)
        .Field("_maxFadeValue", &P::_maxFadeValue)
        .Field("_scrollOutDistance", &P::_scrollOutDistance)
        .Field("_progressLabel", &P::_progressLabel)
        .Field("_progressSlider", &P::_progressSlider)
        .Field("_timerCanvasGroup", &P::_timerCanvasGroup)
        .Field("_timeRemainingCountdown", &P::_timeRemainingCountdown)
        .Field("_timeRemainingLayout", &P::_timeRemainingLayout)
        .Field("_seasonEndsLayout", &P::_seasonEndsLayout)
        .Field("_nextTierLabel", &P::_nextTierLabel)
        .Field("_nextTierContainer", &P::_nextTierContainer)
        .Field("_coinBankTier", &P::_coinBankTier)
        .Field("_coinBankFull", &P::_coinBankFull)
        .Field("_goldPassCelebration", &P::_goldPassCelebration)
        .Field("_smallRewardCelebration", &P::_smallRewardCelebration)
        .Field("_premiumSeasonPassIconOverrides", &P::_premiumSeasonPassIconOverrides)
        .Field("_keyPackageCelebrationFlow", &P::_keyPackageCelebrationFlow)
        .Field("_onboarding", &P::_onboarding)
        .Field("_staticLocalizations", &P::_staticLocalizations);
}

} // namespace Vellgate::LiveOps::Views
