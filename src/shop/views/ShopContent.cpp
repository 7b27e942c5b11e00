/*
 * Builds the shop's scrolling list out of templates and keeps its cells up to date. Providers set
 * once for the type supply the services, which Init fetches before it adds the sections one after
 * another. After that, RefreshUI redraws the cells that stay, while RefreshFlashDeals replaces the
 * flash cells when their period or number changes. Showing ties these together on opening: it
 * reports, redraws, returns to the top and scrolls to a group if asked. A missing service or
 * template leaves out what depends on it and lets the rest be built.
 */
#include "shop/views/ShopContent.h"

#include "analytics/IUIAnalytics.h"
#include "core/timing/FrameTimer.h"
#include "core/util/UIWidgetExtensions.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "liveops/progression/IPiggyBankService.h"
#include "localization/IStrings.h"
#include "shop/IAdSystem.h"
#include "shop/IShopOffersManager.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppData.h"
#include "shop/views/CurrencyConversionCell.h"
#include "shop/views/GroupHeader.h"
#include "shop/views/InAppAdCell.h"
#include "shop/views/InAppCurrencyCell.h"
#include "shop/views/ShopAdFlashCell.h"
#include "shop/views/ShopFlashPayCell.h"
#include "shop/views/ShopFreeCell.h"
#include "shop/views/ShopPopup.h"
#include "shop/views/VaultDealCell.h"
#include "shop/views/WelcomeBundleCell.h"
#include "ui/core/HGridLayout.h"
#include "ui/core/VerticalLayout.h"

namespace Vellgate::Shop::Views {

namespace {

// Shared by all contents of the type. Providers are held instead of the services themselves, so a
// service is looked up when it is needed and not when the type is set up.
struct ContentProviders {
    Engine::Provider<Services::InAppData> inAppData;
    Engine::Provider<Services::IInAppPurchaseService> purchases;
    Engine::Provider<Economy::Wallet> wallet;
    Engine::Provider<IShopOffersManager> offers;
    Engine::Provider<IAdSystem> adSystem;
    Engine::Provider<Analytics::IUIAnalytics> uiAnalytics;
    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank;
};

// The local static is created at the first call, so it does not depend on the order in which
// globals of other source files are initialised.
ContentProviders& contentProviders() {
    static ContentProviders p;
    return p;
}

// Turns an unset provider into a null service, which leaves callers one case to test.
template <class T>
std::shared_ptr<T> Provided(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}

} // namespace

// Services, built cells and _built are not carried over, as they belong to the source's own list;
// the copy gets its sections from its own Init.
ShopContent::ShopContent(const ShopContent& other)
    : Engine::Behaviour(other), _viewport(other._viewport), _scrollListContentLayout(other._scrollListContentLayout),
      _smallCellLayoutGroupTemplate(other._smallCellLayoutGroupTemplate), _smallHeader(other._smallHeader),
      _smallCellTemplate(other._smallCellTemplate), _conversionCellTemplate(other._conversionCellTemplate),
      _freeCellTemplate(other._freeCellTemplate), _flashAdCell(other._flashAdCell),
      _flashPayTemplate(other._flashPayTemplate), _adCellTemplate(other._adCellTemplate),
      _vaultCellTemplate(other._vaultCellTemplate), _welcomeBundleCell(other._welcomeBundleCell),
      _keysStringKey(other._keysStringKey), _coinsStringKey(other._coinsStringKey) {}

// Replaces the whole set at once, so a provider passed empty clears an earlier one. A content that
// is already built keeps the services it fetched in Init.
void ShopContent::InitializeType(Engine::Provider<Services::InAppData> inAppData,
                                 Engine::Provider<Services::IInAppPurchaseService> purchases,
                                 Engine::Provider<Economy::Wallet> wallet, Engine::Provider<IShopOffersManager> offers,
                                 Engine::Provider<IAdSystem> adSystem,
                                 Engine::Provider<Analytics::IUIAnalytics> uiAnalytics,
                                 Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank) {
    contentProviders() =
        ContentProviders{std::move(inAppData), std::move(purchases),   std::move(wallet),   std::move(offers),
                         std::move(adSystem),  std::move(uiAnalytics), std::move(piggyBank)};
}

std::shared_ptr<LiveOps::Progression::IPiggyBankService> ShopContent::PiggyBank() {
    return Provided(contentProviders().piggyBank);
}

void ShopContent::ResetTypeForTests() { contentProviders() = ContentProviders{}; }

// The caller receives the subscriptions and holds them for as long as it wants the events.
// Restored purchases reach the same callback as new ones. Without a purchase service the list is
// empty.
std::vector<Engine::Subscription> ShopContent::ListenToPurchases(std::function<void()> refreshed,
                                                                 std::function<void(const std::string&)> purchased) {
    std::vector<Engine::Subscription> events;
    std::shared_ptr<Services::IInAppPurchaseService> purchases = Provided(contentProviders().purchases);
    if (!purchases) return events;
    events.push_back(purchases->productsUpdated().Subscribe(std::move(refreshed)));
    // Copied here and moved only in the next line: moving it already would leave the restore event
    // with an emptied function.
    events.push_back(purchases->purchaseSucceeded().Subscribe(purchased));
    events.push_back(purchases->purchaseRestored().Subscribe(std::move(purchased)));
    return events;
}

Engine::Subscription ShopContent::ListenToOffers(std::function<void()> refreshed) {
    std::shared_ptr<IShopOffersManager> offers = Provided(contentProviders().offers);
    if (!offers) return {};
    return offers->refreshed().Subscribe(std::move(refreshed));
}

// Before Init, or for a key the table lacks, the key itself is returned, so a missing string shows
// up as its key.
std::string ShopContent::Text(const Localization::StringIDKey& key) const {
    if (!_strings) return key.key();
    return _strings->Get(key.key()).value_or(key.key());
}

// Returns null when the template, the list or an active scene manager is missing, so callers test
// the result. The copy is activated explicitly, which lets the template itself be kept inactive in
// the scene.
GroupHeader* ShopContent::AddHeader(const std::string& title, const std::string& subTitle) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_smallHeader || !_scrollListContentLayout || !scenes) return nullptr;
    GroupHeader* header = scenes->Instantiate(*_smallHeader, _scrollListContentLayout->sceneObject()->transform());
    header->sceneObject()->SetActive(true);
    header->SetText(title, subTitle);
    return header;
}

UI::Core::HGridLayout* ShopContent::AddGrid(const Engine::Behaviour* cellTemplate) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_smallCellLayoutGroupTemplate || !_scrollListContentLayout || !scenes) return nullptr;
    UI::Core::HGridLayout* grid =
        scenes->Instantiate(*_smallCellLayoutGroupTemplate, _scrollListContentLayout->sceneObject()->transform());
    grid->sceneObject()->SetActive(true);
    // The grid takes one size for its cells, from the template passed in. The flash grid, for
    // example, is measured by the conversion template although it holds free, video and paid
    // cells.
    if (cellTemplate) grid->setCellSize(Engine::RectTransform::Of(cellTemplate->sceneObject())->sizeDelta());
    return grid;
}

// Accepts a null template or grid and returns null, so callers can pass on what AddGrid gave them
// and skip the cell in one test.
template <class Cell>
Cell* ShopContent::AddCell(const Cell* cellTemplate, UI::Core::HGridLayout* grid) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!cellTemplate || !grid || !scenes) return nullptr;
    Cell* cell = scenes->Instantiate(*cellTemplate, grid->sceneObject()->transform());
    cell->sceneObject()->SetActive(true);
    return cell;
}

// Returns null without an offers manager or a template, in which case the group simply has no
// video offer.
InAppAdCell* ShopContent::AddAdCell(UI::Core::HGridLayout* grid, bool keys) {
    InAppAdCell* cell = _offers ? AddCell(_adCellTemplate, grid) : nullptr;
    if (!cell) return nullptr;
    IShopOffersManager* offers = _offers.get();
    InAppAdCell::Offer offer;
    offer.data = keys ? &offers->GetAdForKeysData() : &offers->GetAdForCoinsData();
    // The four callbacks of a branch belong together: mixing them would, for example, use up the
    // key allowance for a video that pays coins.
    if (keys) {
        offer.getRemainingUses = [offers] { return offers->GetRemainingAdForKeys(); };
        offer.consumeUse = [offers] { offers->ConsumeAdForKeys(); };
        offer.getEndTime = [offers] { return offers->keyEndTime(); };
        offer.getReward = [offers] { return offers->GetAdForKeysReward(); };
    } else {
        offer.getRemainingUses = [offers] { return offers->GetRemainingAdForCoins(); };
        offer.consumeUse = [offers] { offers->ConsumeAdForCoins(); };
        offer.getEndTime = [offers] { return offers->coinEndTime(); };
        offer.getReward = [offers] { return offers->GetAdForCoinsReward(); };
    }
    cell->Init(std::move(offer), _strings, _adSystem, _ui);
    _refreshableCells.push_back(cell);
    return cell;
}

// Builds the list once. Later calls return at the first line, so other strings or services passed
// then are ignored. strings and ui are kept as plain pointers and must outlive the content. The
// order of the blocks below is the order in which headers and grids are added to the list.
void ShopContent::Init(const Localization::IStrings& strings,
                       std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank, UI::Core::IUISystem& ui) {
    if (_built) return;
    _built = true;
    _strings = &strings;
    _piggyBank = std::move(piggyBank);
    _ui = &ui;
    const ContentProviders& providers = contentProviders();
    _inAppData = Provided(providers.inAppData);
    _purchases = Provided(providers.purchases);
    _wallet = Provided(providers.wallet);
    _offers = Provided(providers.offers);
    _adSystem = Provided(providers.adSystem);
    _uiAnalytics = Provided(providers.uiAnalytics);
    if (_viewport && _scrollListContentLayout) {
        // A scroll component already on the viewport is reused, and one is added only if there is
        // none. Without a viewport or a list this is skipped, and ScrollTo then has nothing to
        // move.
        _scrollRect = _viewport->GetComponent<Engine::ScrollRect>();
        if (!_scrollRect) _scrollRect = _viewport->sceneObject()->AddComponent<Engine::ScrollRect>();
        _scrollRect->setContent(Engine::RectTransform::Of(_scrollListContentLayout->sceneObject()));
        _scrollRect->setHorizontal(false);
    }

    // The welcome bundle: the catalogue's welcome pack, while it is offered.
    if (_welcomeBundleCell) {
        const bool offered = _inAppData && _inAppData->IsProductAvailable(_inAppData->welcomePackInAppItem);
        _welcomeBundleCell->sceneObject()->SetActive(offered);
        // The cell gets its item even when the pack is not on offer; only its visibility depends
        // on that. UpdateUIAfterPurchase later compares product ids through this item.
        if (_inAppData) {
            _welcomeBundleCell->SetOrigin(sceneObject()->name());
            _welcomeBundleCell->Init(&_inAppData->welcomePackInAppItem, _purchases, _strings);
        }
    }

    // Flash deals: the current period's, rebuilt when it ends.
    if (!_flashDealsHeader) {
        // Added without text, because its title goes together with the end time of the deals,
        // which RefreshFlashDeals sets.
        _flashDealsHeader = AddHeader({}, {});
        if (_flashDealsHeader)
            _flashDealsExpired = _flashDealsHeader->expired().Subscribe([this] {
                // A hidden shop skips the rebuild and the card effect; the RefreshUI in Showing
                // catches up when it opens again.
                if (sceneObject()->activeInHierarchy()) RefreshFlashDeals(true);
            });
        _flashDealGrid = AddGrid(_conversionCellTemplate);
        RefreshFlashDeals(false);
    }

    // Vault deals, in the offers' order.
    _vaultDealsHeader = AddHeader(Text(Localization::StringIDKey("VaultDealHeader")),
                                  Text(Localization::StringIDKey("VaultDealSubTitle")));
    if (UI::Core::HGridLayout* vaults = AddGrid(_conversionCellTemplate)) {
        if (_offers)
            for (const VaultDeal& deal : _offers->GetVaultDeals())
                if (VaultDealCell* cell = AddCell(_vaultCellTemplate, vaults)) {
                    // The cell receives the address of the deal, not a copy, so the list of deals
                    // has to stay in place while the cell uses it.
                    cell->Init(&deal, _wallet, _ui, _piggyBank);
                    _vaultDealCells.push_back(cell);
                    _refreshableCells.push_back(cell);
                }
        vaults->Align();
    }

    // Keys: the catalogue's key packs, in its order, then the video offer.
    _keysHeader = AddHeader(Text(_keysStringKey), {});
    if (UI::Core::HGridLayout* keys = AddGrid(_smallCellTemplate)) {
        if (_inAppData)
            for (Services::InAppItem* item : _inAppData->GetAllConsumableKeyCurrencyItems())
                if (InAppCurrencyCell* cell = AddCell(_smallCellTemplate, keys)) {
                    // Purchases started from this cell name the content's scene object as their
                    // source.
                    cell->SetOrigin(sceneObject()->name());
                    cell->Init(item, _purchases, _strings);
                    _keyPackCells.push_back(cell);
                    _refreshableCells.push_back(cell);
                }
        _keysAdCell = AddAdCell(keys, true);
        keys->Align();
    }

    // Coins: the conversions, then the video offer.
    _coinsHeader = AddHeader(Text(_coinsStringKey), {});
    if (UI::Core::HGridLayout* coins = AddGrid(_conversionCellTemplate)) {
        if (_offers)
            for (const CurrencyConversion& conversion : _offers->GetKeysToCoinsConversions())
                if (CurrencyConversionCell* cell = AddCell(_conversionCellTemplate, coins)) {
                    // As with the vault deals, the cell points at the conversion itself, which has
                    // to stay in place.
                    cell->Init(&conversion, _wallet, _ui, _piggyBank);
                    _conversionCells.push_back(cell);
                    _refreshableCells.push_back(cell);
                }
        _coinsAdCell = AddAdCell(coins, false);
        coins->Align();
    }

    // Comes after the grids have been aligned, so the outer list is laid out around their final
    // content.
    if (_scrollListContentLayout) _scrollListContentLayout->Align();
}

// Either redraws the flash cells in place or replaces them all. playEffect counts only for a
// replacement. When the manager has no deals, header and cells stay as they are.
void ShopContent::RefreshFlashDeals(bool playEffect) {
    if (!_offers || !_flashDealsHeader) return;
    std::optional<ShopFlashDeals> deals = _offers->GetFlashDeals();
    if (!deals) return;
    const std::size_t count =
        deals->freeDeals().size() + deals->adFlashDeals().size() + deals->conversionDeals().size();
    // Compared before _flashDealsExpires is overwritten, or the end times would match every time.
    // With 1 free, 1 video and 2 conversion deals the count is 4: four cells and the same end time
    // mean a redraw, while a new end time or only three cells mean a rebuild. Through the count, a
    // cell that could not be made before gets another attempt.
    const bool current = deals->expires() == _flashDealsExpires && count == _flashDealCells.size();
    _flashDealsExpires = deals->expires();
    // The header's callback captures this local value, so it neither needs the content nor changes
    // when the member does.
    const Engine::DateTime expires = _flashDealsExpires;
    _flashDealsHeader->SetText(Text(Localization::StringIDKey("FlashDealsTitle")),
                               Text(Localization::StringIDKey("FlashDealsSubtitle")), [expires] { return expires; });
    if (current) {
        for (ShopOfferCell* cell : _flashDealCells)
            cell->RefreshUI();
        if (_flashDealGrid) _flashDealGrid->Align();
        return;
    }

    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (_flashDealGrid && scenes) {
        Engine::Transform* grid = _flashDealGrid->sceneObject()->transform();
        // Goes from the last child to the first, so the indexes still to come stay valid if a
        // destroyed child leaves the grid. Three children are visited as 2, 1, 0.
        for (int i = grid->childCount() - 1; i >= 0; --i) {
            Engine::SceneObject* child = grid->GetChild(i)->sceneObject();
            // Hidden first, so that the old card is out of sight even if its object lives on for a
            // moment after Destroy.
            child->SetActive(false);
            scenes->Destroy(child);
        }
    }
    // These pointers refer to the cells just destroyed and must go before anything redraws them.
    // For the same reason flash cells are not put into _refreshableCells, which is not cleared
    // here.
    _flashDealCells.clear();
    for (const auto& deal : deals->freeDeals())
        if (ShopFreeCell* cell = AddCell(_freeCellTemplate, _flashDealGrid)) {
            cell->Init(deal, _wallet, _ui);
            _flashDealCells.push_back(cell);
        }
    for (const auto& deal : deals->adFlashDeals())
        if (ShopAdFlashCell* cell = AddCell(_flashAdCell, _flashDealGrid)) {
            cell->Init(deal, _adSystem, _ui);
            _flashDealCells.push_back(cell);
        }
    for (const auto& deal : deals->conversionDeals())
        if (ShopFlashPayCell* cell = AddCell(_flashPayTemplate, _flashDealGrid)) {
            cell->Init(deal, _wallet, _ui, _piggyBank);
            _flashDealCells.push_back(cell);
        }
    // Done before the effect: AnimateCardIn deactivates the cards, and here they are still active
    // when the grid places them.
    if (_flashDealGrid) _flashDealGrid->Align();
    if (playEffect)
        for (ShopOfferCell* cell : _flashDealCells)
            AnimateCardIn(*cell);
}

// Hides the card, waits CardShowDelayFrames, then shows it at CardStartScale and grows it to full
// size. A rebuild can destroy the card during the wait or the growth, so the later steps hold
// handles and test them. The button is off from the start, which keeps a tap from reaching a card
// that is still moving.
void ShopContent::AnimateCardIn(ShopOfferCell& card) {
    if (card._button) card._button->setInteractable(false);
    card.sceneObject()->SetActive(false);
    const Engine::Handle<ShopOfferCell> handle = &card;
    Core::Timing::FrameTimer::ExecuteWithDelay(CardShowDelayFrames, [handle] {
        if (!handle) return;
        handle->sceneObject()->SetActive(true);
        Engine::Transform* transform = handle->transform();
        transform->setLocalScale(Engine::Vector3(CardStartScale));
        Engine::TweenManager* tweens = Engine::TweenManager::active();
        // The tween reads and writes the scale over many frames, so it gets its own handle to the
        // transform instead of the raw pointer.
        const Engine::Handle<Engine::Transform> target = transform;
        // With no tween manager there will be no completion callback, so full size and the closing
        // redraw are applied here.
        if (!tweens) {
            transform->setLocalScale(Engine::Vector3(1.0f));
            handle->RefreshUI();
            return;
        }
        auto tween =
            tweens->To<Engine::Vector3>([target] { return target ? target->localScale() : Engine::Vector3(1.0f); },
                                        [target](Engine::Vector3 v) {
                                            if (target) target->setLocalScale(v);
                                        },
                                        Engine::Vector3(1.0f), CardScaleSeconds);
        // OutBack runs a little past the target and settles back on it; CardOvershoot sets how
        // far.
        tween->SetEase(Engine::Ease::OutBack, CardOvershoot);
        tween->SetTarget(transform);
        // The redraw gives the button back as the deal allows.
        tween->OnComplete([handle] {
            if (handle) handle->RefreshUI();
        });
    });
}

// The redraw comes before any scrolling, because it can rebuild the flash deals and shift the
// headers below them. If the payload asks for both groups, keys win; without a payload the list
// stays at its start position.
void ShopContent::Showing(const ShopPopupPayload* payload) {
    // No purchase service is reported in the same way as one that cannot purchase yet.
    if (_uiAnalytics)
        _uiAnalytics->ShopShown(_purchases && _purchases->state() == Services::PurchaseServiceState::CanPurchase);
    RefreshUI();
    if (_scrollRect) {
        // A scroll still running from an earlier opening would go on moving the list after the
        // position is set below.
        if (_scrollTween) _scrollTween->Kill();
        _scrollTween = nullptr;
        _scrollRect->setVerticalNormalizedPosition(1.0f);
    }
    if (!payload) return;
    if (payload->scrollToKeys()) ScrollToKeys();
    else if (payload->scrollToCoins()) ScrollToCoins();
}

// The flash deals go first, as they may be replaced, and the list is aligned last, when the
// sections have their new content. The welcome cell is not in _refreshableCells and is therefore
// redrawn separately.
void ShopContent::RefreshUI() {
    RefreshFlashDeals(false);
    for (IRefreshableCell* cell : _refreshableCells)
        cell->RefreshUI();
    if (_welcomeBundleCell) _welcomeBundleCell->RefreshUI();
    if (_scrollListContentLayout) _scrollListContentLayout->Align();
}

void ShopContent::UpdateUIAfterPurchase(const std::string& productId) {
    // Consumable products keep their cells; the welcome bundle goes once
    // it is no longer offered.
    if (!_welcomeBundleCell || !_inAppData || !_welcomeBundleCell->item()) return;
    const Services::InAppItem& bundle = *_welcomeBundleCell->item();
    // Both conditions matter: the purchase of another product does not touch the bundle, and a
    // bundle that is still available stays visible.
    if (bundle.productId != productId || _inAppData->IsProductAvailable(bundle)) return;
    // The cell is hidden and not destroyed, so the pointer remains usable for later redraws; the
    // list is then aligned again without it.
    _welcomeBundleCell->sceneObject()->SetActive(false);
    if (_scrollListContentLayout) _scrollListContentLayout->Align();
}

void ShopContent::ScrollToKeys() { ScrollTo(_keysHeader); }

void ShopContent::ScrollToCoins() { ScrollTo(_coinsHeader); }

// Does nothing when the header could not be built or there is no scroll component. The tween is
// kept in _scrollTween so that the next Showing can stop it.
void ShopContent::ScrollTo(GroupHeader* header) {
    if (!_scrollRect || !header) return;
    using Core::Util::UIWidgetExtensions;
    _scrollTween = UIWidgetExtensions::ScrollToTarget(
        *_scrollRect, *Engine::RectTransform::Of(header->sceneObject()), ScrollMinDuration, ScrollMaxDuration,
        ScrollDistanceForMaxDuration, UIWidgetExtensions::ScrollType::Edge, 0.0f, ScrollEndOffsetY,
        UIWidgetExtensions::ScrollDirection::Inverted);
    // The movement begins after ScrollDelay and, with InOutCubic, starts and ends slowly.
    _scrollTween->SetDelay(ScrollDelay).SetEase(Engine::Ease::InOutCubic);
}

// Points the scene references at the objects the map gives for the copy. The two string keys are
// values, which the copy constructor has already taken over.
void ShopContent::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _viewport = map.Map(_viewport);
    _scrollListContentLayout = map.Map(_scrollListContentLayout);
    _smallCellLayoutGroupTemplate = map.Map(_smallCellLayoutGroupTemplate);
    _smallHeader = map.Map(_smallHeader);
    _smallCellTemplate = map.Map(_smallCellTemplate);
    _conversionCellTemplate = map.Map(_conversionCellTemplate);
    _freeCellTemplate = map.Map(_freeCellTemplate);
    _flashAdCell = map.Map(_flashAdCell);
    _flashPayTemplate = map.Map(_flashPayTemplate);
    _adCellTemplate = map.Map(_adCellTemplate);
    _vaultCellTemplate = map.Map(_vaultCellTemplate);
    _welcomeBundleCell = map.Map(_welcomeBundleCell);
}

// Only designer data is registered; services and built cells are filled in by Init. A new designer
// reference has to be added here, in the copy constructor and in OnCloned, or copies of the
// content will miss it.
void ShopContent::Reflect(Engine::TypeBuilder<ShopContent>& t) {
    t.Name("ShopContent")
        .Base<Engine::Behaviour>()
        .Field("_viewport", &ShopContent::_viewport)
        .Field("_scrollListContentLayout", &ShopContent::_scrollListContentLayout)
        .Field("_smallCellLayoutGroupTemplate", &ShopContent::_smallCellLayoutGroupTemplate)
        .Field("_smallHeader", &ShopContent::_smallHeader)
        .Field("_smallCellTemplate", &ShopContent::_smallCellTemplate)
        .Field("_conversionCellTemplate", &ShopContent::_conversionCellTemplate)
        .Field("_freeCellTemplate", &ShopContent::_freeCellTemplate)
        .Field("_flashAdCell", &ShopContent::_flashAdCell)
        .Field("_flashPayTemplate", &ShopContent::_flashPayTemplate)
        .Field("_adCellTemplate", &ShopContent::_adCellTemplate)
        .Field("_vaultCellTemplate", &ShopContent::_vaultCellTemplate)
        .Field("_welcomeBundleCell", &ShopContent::_welcomeBundleCell)
        .Field("_keysStringKey", &ShopContent::_keysStringKey)
        .Field("_coinsStringKey", &ShopContent::_coinsStringKey)
        .Method("InitializeType", &ShopContent::InitializeType);
}

} // namespace Vellgate::Shop::Views
