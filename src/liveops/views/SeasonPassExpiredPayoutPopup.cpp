/*
 * Lists the rewards left over from an expired season and claims them when the popup closes.
 * Showing copies the payload's rewards into _rewards and draws them merged by kind, with the
 * season bank apart. The claim button only closes the popup; Hiding does the claiming, rolls the
 * vaults among the rewards and hands the results to the celebration popup. The list on screen is
 * therefore a summary for display, while claiming works through the original, unmerged rewards.
 * Hid finally clears the rendered model that Showing added.
 */
#include "liveops/views/SeasonPassExpiredPayoutPopup.h"

#include "analytics/IVaultAnalytics.h"
#include "core/util/NumberExtensions.h"
#include "economy/ISeasonSpecificLootParameters.h"
#include "economy/InfinitePowerupLootParameter.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/vaults/VaultParameters.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/views/SeasonPassExpiredPayoutPopupCell.h"
#include "liveops/views/SeasonPassPopup.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/VerticalLayout.h"
#include "ui/presentation/RenderedImage.h"

#include <algorithm>
#include <map>
#include <memory>

namespace Vellgate::LiveOps::Views {

namespace {

// Returns the vault only if it has to be rolled here. Other loot, loot without parameters and
// vaults that pay out to the vault service all give null, which Hiding takes as nothing to roll.
const Economy::VaultLootParameters* RolledVault(const Economy::Loot& loot) {
    const auto* vault = dynamic_cast<const Economy::VaultLootParameters*>(loot.parameters());
    return vault && !vault->payoutToVaultService() ? vault : nullptr;
}

} // namespace

// Copies the designer fields only. _rewards and _claimClicked are left out, so a copy starts with
// no rewards to claim and no click subscription of another popup.
SeasonPassExpiredPayoutPopup::SeasonPassExpiredPayoutPopup(const SeasonPassExpiredPayoutPopup& other)
    : UI::Core::PopupOf<SeasonPassExpiredPayoutPopupPayload>(other), _cellTemplate(other._cellTemplate),
      _cellRootLayout(other._cellRootLayout), _popupRectTransform(other._popupRectTransform),
      _renderedImage(other._renderedImage), _modelTemplate(other._modelTemplate),
      _modelTransformSetup(other._modelTransformSetup), _scrollRect(other._scrollRect), _seasonBank(other._seasonBank),
      _seasonBankAmount(other._seasonBankAmount), _claimButton(other._claimButton),
      _staticLocalizations(other._staticLocalizations) {}

void SeasonPassExpiredPayoutPopup::Loaded() {
    UI::Core::PopupOf<SeasonPassExpiredPayoutPopupPayload>::Loaded();
    if (_claimButton) _claimClicked = _claimButton->onClick().Subscribe([this] { ClaimTapped(); });
    UI::Core::LabelLocalizationExtension::SetLabels(_staticLocalizations, &strings());
}

void SeasonPassExpiredPayoutPopup::Showing() {
    UI::Core::PopupOf<SeasonPassExpiredPayoutPopupPayload>::Showing();
    // Kept beyond this call because Hiding claims from this list; the merged entries made below no
    // longer know which reward they came from.
    _rewards = payload().rewardsFromExpiredSeason;
    SetupContent(CollateAndSortRewards(_rewards), GetSeasonBankRewardAmount(_rewards));
    if (_renderedImage && _modelTemplate)
        _renderedImage->InstantiateAndAddObject(*_modelTemplate, &_modelTransformSetup);
}

// The first bank reward decides the amount; 0 means there is none, and SetupContent then hides the
// bank section.
int SeasonPassExpiredPayoutPopup::GetSeasonBankRewardAmount(const std::vector<Progression::SeasonPassReward>& rewards) {
    for (const Progression::SeasonPassReward& reward : rewards)
        if (reward.isSeasonBank()) return reward.loot().amount();
    return 0;
}

std::vector<SeasonPassExpiredPayoutPopup::Entry>
SeasonPassExpiredPayoutPopup::CollateAndSortRewards(const std::vector<Progression::SeasonPassReward>& rewards) {
    std::vector<Entry> entries;
    std::map<std::string, std::size_t> index; // serializableId -> entry (lookup only)
    const auto add = [&](const Economy::Loot& loot) {
        const Economy::LootParameters* kind = loot.parameters();
        if (!kind) return;
        // emplace leaves an existing id untouched and returns its position, so kinds are matched
        // by id and not by pointer. Amounts of 100 and 50 under one id, with 3 of another between
        // them, become the entries 150 and 3.
        const auto [it, added] = index.emplace(kind->serializableId(), entries.size());
        if (added) entries.emplace_back(kind, loot.amount());
        else entries[it->second].second += loot.amount();
    };
    for (const Progression::SeasonPassReward& reward : rewards) {
        // The bank has its own section in the popup, and listing it here would show its amount
        // twice.
        if (reward.isSeasonBank()) continue;
        const Economy::LootParameters* kind = reward.loot().parameters();
        if (const auto* pack = dynamic_cast<const Economy::LootPackParameter*>(kind)) {
            // A pack is listed by its contents, without those tied to a season. The filter affects
            // the list only, since Hiding claims the pack as one reward.
            for (const Economy::Loot& contained : pack->containedLoot())
                if (!dynamic_cast<const Economy::ISeasonSpecificLootParameters*>(contained.parameters()))
                    add(contained);
        } else if (const auto* outfit = dynamic_cast<const Economy::SeasonOutfitLootParameters*>(kind)) {
            // An outfit is listed as the loot it is paid out as, so it merges with other rewards
            // of that kind.
            add(outfit->toBePaidOutLoot());
        } else {
            add(reward.loot());
        }
    }
    // Largest amount first; the stable sort keeps equal amounts in the order of the rewards, so
    // the list looks the same each time it is built from the same rewards.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.second > b.second; });
    return entries;
}

// An infinite powerup with amount 2 reads "2h", a skin unlock shows no amount at all, and other
// kinds get the number with thousand separators.
std::string SeasonPassExpiredPayoutPopup::AmountText(const Economy::LootParameters* kind, int amount) {
    if (dynamic_cast<const Economy::InfinitePowerupLootParameter*>(kind)) return std::to_string(amount) + "h";
    if (dynamic_cast<const Economy::SkinUnlockLootParameters*>(kind)) return {};
    return Core::Util::NumberExtensions::ToStringWithThousandSeparator(amount);
}

void SeasonPassExpiredPayoutPopup::SetupContent(const std::vector<Entry>& sortedLoot, int seasonBankAmount) {
    auto* manager = Engine::SceneManager::active();
    if (_cellRootLayout && manager) {
        // Both loops below run from the last child down, so detaching one does not shift the
        // indexes still to be visited.
        Engine::Transform* root = _cellRootLayout->transform();
        for (int i = root->childCount() - 1; i >= 0; --i)
            manager->Destroy(root->GetChild(i)->sceneObject());
        // A destroyed child leaves at the end of the frame: lay out the new cells only.
        for (int i = root->childCount() - 1; i >= 0; --i)
            root->GetChild(i)->SetParent(nullptr, false);
        for (const Entry& entry : sortedLoot) {
            if (!_cellTemplate) break;
            Engine::SceneObject* cell = manager->Instantiate(*_cellTemplate, root);
            if (auto* visuals = cell->GetComponent<SeasonPassExpiredPayoutPopupCell>())
                visuals->SetVisuals(entry.first, AmountText(entry.first, entry.second));
        }
        // Must come after the cells are added and before calculatedHeight is read below, or the
        // popup would be sized for an earlier layout.
        _cellRootLayout->Align();
    }
    const float calculated = _cellRootLayout ? _cellRootLayout->calculatedHeight() : 0.0f;
    // The visible part stops growing at CellsHeightMax, and scrolling is enabled only beyond it.
    // If that maximum were 600, cells of 450 would show in full without scrolling, and cells of
    // 800 would show 600 and scroll.
    _cellsHeight = std::min(calculated, static_cast<float>(CellsHeightMax));
    if (_scrollRect) {
        if (auto* rect = Engine::RectTransform::Of(_scrollRect->sceneObject()))
            rect->SetSizeWithCurrentAnchors(1, _cellsHeight);
        _scrollRect->setVertical(calculated > static_cast<float>(CellsHeightMax));
    }
    const bool bankShown = seasonBankAmount > 0;
    if (_seasonBank) _seasonBank->SetActive(bankShown);
    if (_seasonBankAmount)
        _seasonBankAmount->setText(Core::Util::NumberExtensions::ToStringWithThousandSeparator(seasonBankAmount));
    // The popup's height is the frame plus the visible cells, plus the bank section only if it is
    // shown, and is capped at CanvasHeightMax.
    if (_popupRectTransform)
        _popupRectTransform->SetSizeWithCurrentAnchors(
            1, std::min(static_cast<float>(CanvasHeightMax),
                        static_cast<float>((bankShown ? SeasonBankHeight : 0) + FrameHeight) + _cellsHeight));
}

void SeasonPassExpiredPayoutPopup::ClaimTapped() {
    // CloseCurrentPopup acts on whichever popup is current, so without this test a tap arriving
    // while another one is current would close that one.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

// Claims on closing, however the close was started. The work runs before the base class's Hiding,
// and the celebration is asked to show from here too.
void SeasonPassExpiredPayoutPopup::Hiding() {
    auto* service = SeasonPassViewServices::SeasonPass();
    std::vector<std::shared_ptr<Onboarding::PresentationObject>> celebrated;
    const auto rollAndPay = [&](const Economy::Loot& loot, const Economy::VaultLootParameters& vault) {
        if (auto* analytics = SeasonPassPopup::VaultAnalytics()) analytics->LogVaultAdded(vault.vaultType(), Source);
        auto* vaults = SeasonPassPopup::Vaults();
        const Hideout::Vaults::VaultParameters* parameters =
            vaults ? vaults->GetVaultParameters(vault.vaultType()) : nullptr;
        auto entry = std::make_shared<Onboarding::PresentationObject>(std::make_shared<Economy::Loot>(loot));
        std::vector<std::shared_ptr<const Economy::Loot>> rolled;
        // Without parameters nothing is rolled, and the vault is still celebrated, with no rewards
        // under it.
        if (parameters)
            for (Economy::Loot& item : parameters->RollLoot()) {
                // Paid out before the move, because a moved-from item can no longer be relied on
                // to hold its loot.
                item.Payout(Source);
                rolled.push_back(std::make_shared<Economy::Loot>(std::move(item)));
            }
        entry->subRewards = std::move(rolled);
        celebrated.push_back(std::move(entry));
    };
    for (Progression::SeasonPassReward& reward : _rewards) {
        // Only rewards the service accepts go on to be rolled, so a refused claim pays no vault
        // loot. Without a service nothing is claimed.
        if (!service || !service->TryClaimReward(reward)) continue;
        if (const auto* vault = RolledVault(reward.loot())) {
            rollAndPay(reward.loot(), *vault);
        } else if (const auto* pack = dynamic_cast<const Economy::LootPackParameter*>(reward.loot().parameters())) {
            // Vaults inside a pack are rolled one by one, looking one level deep; the pack's other
            // contents get no further handling here.
            for (const Economy::Loot& contained : pack->containedLoot())
                if (const auto* inner = RolledVault(contained)) rollAndPay(contained, *inner);
        }
    }
    // Emptied so that another Hiding without a new Showing finds nothing to claim.
    _rewards.clear();
    // The loot is already paid at this point, so if the celebration popup is not bound or has
    // another type, only the display is lost.
    if (!celebrated.empty())
        if (auto* celebration =
                dynamic_cast<Onboarding::CelebrationPopup*>(system().popups().TryGetBound("celebrationPopup"))) {
            Onboarding::CelebrationPopup::Payload payload;
            payload.loot = std::move(celebrated);
            celebration->Show(std::move(payload));
        }
    UI::Core::PopupOf<SeasonPassExpiredPayoutPopupPayload>::Hiding();
}

void SeasonPassExpiredPayoutPopup::Hid() {
    UI::Core::PopupOf<SeasonPassExpiredPayoutPopupPayload>::Hid();
    if (_renderedImage) _renderedImage->Clear();
}

// _cellTemplate and _modelTemplate are not mapped, so a clone goes on instantiating from the same
// templates as its source.
void SeasonPassExpiredPayoutPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<SeasonPassExpiredPayoutPopupPayload>::OnCloned(map);
    _cellRootLayout = map.Map(_cellRootLayout);
    _popupRectTransform = map.Map(_popupRectTransform);
    _renderedImage = map.Map(_renderedImage);
    _scrollRect = map.Map(_scrollRect);
    _seasonBank = map.Map(_seasonBank);
    _seasonBankAmount = map.Map(_seasonBankAmount);
    _claimButton = map.Map(_claimButton);
    UI::Core::LabelLocalizationExtension::OnCloned(_staticLocalizations, map);
}

void SeasonPassExpiredPayoutPopup::Reflect(Engine::TypeBuilder<SeasonPassExpiredPayoutPopup>& t) {
    using P = SeasonPassExpiredPayoutPopup;
    // The base is registered as Popup, not as the payload-specific PopupOf that the class derives
    // from.
    t.Name("SeasonPassExpiredPayoutPopup")
        .Base<UI::Core::Popup>()
        .Field("_cellTemplate", &P::_cellTemplate)
        .Field("_cellRootLayout", &P::_cellRootLayout)
        .Field("_popupRectTransform", &P::_popupRectTransform)
        .Field("_renderedImage", &P::_renderedImage)
        .Field("_modelTemplate", &P::_modelTemplate)
        .Field("_modelTransformSetup", &P::_modelTransformSetup)
        .Field("_scrollRect", &P::_scrollRect)
        .Field("_seasonBank", &P::_seasonBank)
        .Field("_seasonBankAmount", &P::_seasonBankAmount)
        .Field("_claimButton", &P::_claimButton)
        .Field("_staticLocalizations", &P::_staticLocalizations);
}

} // namespace Vellgate::LiveOps::Views
