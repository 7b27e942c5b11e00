/*
 * Draws one vault deal and carries out its purchase. Init stores the deal, binds the services in
 * the base cell and draws; a tap then runs OnClick, which checks, spends, rolls and pays, and
 * hands the results to the celebration. The cell does not own the deal, so the deal must outlive
 * its use here. The analytics provider is shared by all cells.
 */
#include "shop/views/VaultDealCell.h"

#include "analytics/IVaultAnalytics.h"
#include "core/util/NumberExtensions.h"
#include "economy/CurrencyParameters.h"
#include "economy/Loot.h"
#include "economy/VaultLootParameters.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hideout/vaults/VaultParameters.h"
#include "liveops/progression/IPiggyBankService.h"
#include "onboarding/PresentationObject.h"
#include "shop/ShopOfferRecords.h"

namespace Vellgate::Shop::Views {

namespace {
// Built on first use, so it exists whenever InitializeType runs, whatever the order of static
// construction elsewhere.
Engine::Provider<Analytics::IVaultAnalytics>& vaultAnalyticsProvider() {
    static Engine::Provider<Analytics::IVaultAnalytics> provider;
    return provider;
}
} // namespace

void VaultDealCell::InitializeType(Engine::Provider<Analytics::IVaultAnalytics> vaultAnalytics) {
    vaultAnalyticsProvider() = std::move(vaultAnalytics);
}

// Puts back an empty provider, which OnClick takes as no analytics.
void VaultDealCell::ResetTypeForTests() { vaultAnalyticsProvider() = {}; }

void VaultDealCell::Init(const VaultDeal* deal, std::shared_ptr<Economy::Wallet> wallet, UI::Core::IUISystem* ui,
                         std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank) {
    // Set before the draw, because RefreshUI returns at once on a null deal and leaves the old
    // texts.
    _deal = deal;
    Bind(std::move(wallet), ui, std::move(piggyBank));
    RefreshUI();
}

// With made-up ids, a price of 500 "coins" for 2 vaults of a kind named "Big" gives
// "500coins_to_2Big". A missing currency type or kind adds nothing in its place.
std::string VaultDealCell::PurchaseName(const VaultDeal& deal) {
    const Economy::CurrencyItem& price = deal.fromCurrencyItem;
    const Hideout::Vaults::VaultParameters* kind = deal.toVault.vaultParameters();
    return std::to_string(price.count()) + (price.type() ? price.type()->serializableId() : std::string()) + "_to_" +
           std::to_string(deal.toVault.count()) + (kind ? Hideout::Upgrades::ToString(kind->type()) : std::string());
}

void VaultDealCell::RefreshUI() {
    if (!_deal) return;
    if (_amountLabel)
        _amountLabel->setText(Core::Util::NumberExtensions::ToStringWithThousandSeparator(_deal->toVault.count()));
    const Hideout::Vaults::VaultParameters* kind = _deal->toVault.vaultParameters();
    if (_itemImage && kind && kind->lootVault()) _itemImage->setSprite(kind->lootVault()->icon());
    DrawPrice(_deal->fromCurrencyItem);
    ShowLocked(false);
}

void VaultDealCell::OnClick() {
    Economy::Wallet* purse = wallet();
    if (!_deal || !purse || (_button && !_button->interactable())) return;
    const Hideout::Vaults::VaultParameters* kind = _deal->toVault.vaultParameters();
    // A kind that cannot be opened is refused before anything is spent.
    if (!kind || !kind->lootVault() || !kind->lootTable() || _deal->toVault.count() < 1) return;
    // Comes before the spend, so a tap the wallet then refuses is reported too.
    ReportSpendButton(piggyBank());
    if (!purse->TrySpend(Source, PurchaseName(*_deal), {_deal->fromCurrencyItem})) return;
    if (_button) _button->setInteractable(false);

    std::shared_ptr<Analytics::IVaultAnalytics> analytics =
        vaultAnalyticsProvider() ? vaultAnalyticsProvider()() : nullptr;
    std::vector<std::shared_ptr<Onboarding::PresentationObject>> entries;
    for (int i = 0; i < _deal->toVault.count(); ++i) {
        auto entry =
            std::make_shared<Onboarding::PresentationObject>(std::make_shared<Economy::Loot>(kind->lootVault(), 1));
        std::vector<std::shared_ptr<const Economy::Loot>> contents;
        for (const Economy::Loot& loot : kind->RollLoot()) {
            // When the payout returns nothing, the rolled loot itself is listed. Either way a copy
            // is kept, since the rolled list ends with the loop.
            std::optional<Economy::Loot> paid = loot.Payout(Source);
            contents.push_back(std::make_shared<Economy::Loot>(paid ? *paid : loot));
        }
        entry->subRewards = std::move(contents);
        if (analytics) analytics->LogVaultAdded(kind->type(), Source);
        entries.push_back(std::move(entry));
    }
    // Without a celebration no focus comes back to cause a redraw, so the cell redraws itself.
    if (!ShowCelebration(ui(), std::move(entries))) RefreshUI();
}

void VaultDealCell::Reflect(Engine::TypeBuilder<VaultDealCell>& t) {
    t.Name("VaultDealCell").Base<PricedOfferCell>().Method("InitializeType", &VaultDealCell::InitializeType);
}

} // namespace Vellgate::Shop::Views
