#include "shop/views/ShopContent.h"

#include "core/util/UIWidgetExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "liveops/progression/IPiggyBankService.h"
#include "localization/IStrings.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppData.h"
#include "shop/views/GroupHeader.h"
#include "shop/views/InAppCurrencyCell.h"
#include "shop/views/ShopPopup.h"
#include "ui/core/HGridLayout.h"
#include "ui/core/VerticalLayout.h"

namespace Vellgate::Shop::Views {

namespace {

struct ContentProviders {
    Engine::Provider<Services::InAppData> inAppData;
    Engine::Provider<Services::IInAppPurchaseService> purchases;
    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank;
};

ContentProviders& contentProviders() {
    static ContentProviders p;
    return p;
}

template <class T>
std::shared_ptr<T> Provided(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}

} // namespace

ShopContent::ShopContent(const ShopContent& other)
    : Engine::Behaviour(other), _viewport(other._viewport), _scrollListContentLayout(other._scrollListContentLayout),
      _smallCellLayoutGroupTemplate(other._smallCellLayoutGroupTemplate), _smallHeader(other._smallHeader),
      _smallCellTemplate(other._smallCellTemplate), _keysStringKey(other._keysStringKey),
      _coinsStringKey(other._coinsStringKey) {}

void ShopContent::InitializeType(Engine::Provider<Services::InAppData> inAppData,
                                 Engine::Provider<Services::IInAppPurchaseService> purchases,
                                 Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank) {
    contentProviders() = ContentProviders{std::move(inAppData), std::move(purchases), std::move(piggyBank)};
}

std::shared_ptr<LiveOps::Progression::IPiggyBankService> ShopContent::PiggyBank() {
    return Provided(contentProviders().piggyBank);
}

void ShopContent::ResetTypeForTests() { contentProviders() = ContentProviders{}; }

std::vector<Engine::Subscription> ShopContent::ListenToPurchases(std::function<void()> refreshed,
                                                                 std::function<void(const std::string&)> purchased) {
    std::vector<Engine::Subscription> events;
    std::shared_ptr<Services::IInAppPurchaseService> purchases = Provided(contentProviders().purchases);
    if (!purchases) return events;
    events.push_back(purchases->productsUpdated().Subscribe(std::move(refreshed)));
    events.push_back(purchases->purchaseSucceeded().Subscribe(purchased));
    events.push_back(purchases->purchaseRestored().Subscribe(std::move(purchased)));
    return events;
}

std::string ShopContent::Text(const Localization::StringIDKey& key) const {
    if (!_strings) return key.key();
    return _strings->Get(key.key()).value_or(key.key());
}

GroupHeader* ShopContent::AddHeader(const std::string& title, const std::string& subTitle) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_smallHeader || !_scrollListContentLayout || !scenes) return nullptr;
    GroupHeader* header = scenes->Instantiate(*_smallHeader, _scrollListContentLayout->sceneObject()->transform());
    header->sceneObject()->SetActive(true);
    header->SetText(title, subTitle);
    return header;
}

UI::Core::HGridLayout* ShopContent::AddGrid() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_smallCellLayoutGroupTemplate || !_scrollListContentLayout || !scenes) return nullptr;
    UI::Core::HGridLayout* grid =
        scenes->Instantiate(*_smallCellLayoutGroupTemplate, _scrollListContentLayout->sceneObject()->transform());
    grid->sceneObject()->SetActive(true);
    return grid;
}

void ShopContent::Init(const Localization::IStrings& strings,
                       std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank, UI::Core::IUISystem& ui) {
    (void)ui;
    if (_built) return;
    _built = true;
    _strings = &strings;
    _piggyBank = std::move(piggyBank);
    _inAppData = Provided(contentProviders().inAppData);
    _purchases = Provided(contentProviders().purchases);
    if (_viewport && _scrollListContentLayout) {
        _scrollRect = _viewport->GetComponent<Engine::ScrollRect>();
        if (!_scrollRect) _scrollRect = _viewport->sceneObject()->AddComponent<Engine::ScrollRect>();
        _scrollRect->setContent(Engine::RectTransform::Of(_scrollListContentLayout->sceneObject()));
        _scrollRect->setHorizontal(false);
    }
    Engine::SceneManager* scenes = Engine::SceneManager::active();

    // Vault deals: the offers bring them.
    _vaultDealsHeader = AddHeader(Text(Localization::StringIDKey("VaultDealHeader")),
                                  Text(Localization::StringIDKey("VaultDealSubTitle")));
    AddGrid();

    // Keys: the catalogue's key packs, in its order.
    _keysHeader = AddHeader(Text(_keysStringKey), {});
    UI::Core::HGridLayout* keys = AddGrid();
    if (keys && _smallCellTemplate) {
        keys->setCellSize(Engine::RectTransform::Of(_smallCellTemplate->sceneObject())->sizeDelta());
        if (_inAppData && scenes)
            for (Services::InAppItem* item : _inAppData->GetAllConsumableKeyCurrencyItems()) {
                InAppCurrencyCell* cell = scenes->Instantiate(*_smallCellTemplate, keys->sceneObject()->transform());
                cell->sceneObject()->SetActive(true);
                cell->SetOrigin(sceneObject()->name());
                cell->Init(item, _purchases, _strings);
                _keyPackCells.push_back(cell);
                _refreshableCells.push_back(cell);
            }
        keys->Align();
    }

    // Coins: the conversions come with the offers.
    _coinsHeader = AddHeader(Text(_coinsStringKey), {});
    if (UI::Core::HGridLayout* coins = AddGrid()) coins->Align();

    if (_scrollListContentLayout) _scrollListContentLayout->Align();
}

void ShopContent::Showing(const ShopPopupPayload* payload) {
    RefreshUI();
    if (_scrollRect) {
        if (_scrollTween) _scrollTween->Kill();
        _scrollTween = nullptr;
        _scrollRect->setVerticalNormalizedPosition(1.0f);
    }
    if (!payload) return;
    if (payload->scrollToKeys()) ScrollToKeys();
    else if (payload->scrollToCoins()) ScrollToCoins();
}

void ShopContent::RefreshUI() {
    for (IRefreshableCell* cell : _refreshableCells)
        cell->RefreshUI();
    if (_scrollListContentLayout) _scrollListContentLayout->Align();
}

void ShopContent::UpdateUIAfterPurchase(const std::string& productId) {
    // Consumable products keep their cells.
    (void)productId;
}

void ShopContent::ScrollToKeys() { ScrollTo(_keysHeader); }

void ShopContent::ScrollToCoins() { ScrollTo(_coinsHeader); }

void ShopContent::ScrollTo(GroupHeader* header) {
    if (!_scrollRect || !header) return;
    using Core::Util::UIWidgetExtensions;
    _scrollTween = UIWidgetExtensions::ScrollToTarget(
        *_scrollRect, *Engine::RectTransform::Of(header->sceneObject()), ScrollMinDuration, ScrollMaxDuration,
        ScrollDistanceForMaxDuration, UIWidgetExtensions::ScrollType::Edge, 0.0f, ScrollEndOffsetY,
        UIWidgetExtensions::ScrollDirection::Inverted);
    _scrollTween->SetDelay(ScrollDelay).SetEase(Engine::Ease::InOutCubic);
}

void ShopContent::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _viewport = map.Map(_viewport);
    _scrollListContentLayout = map.Map(_scrollListContentLayout);
    _smallCellLayoutGroupTemplate = map.Map(_smallCellLayoutGroupTemplate);
    _smallHeader = map.Map(_smallHeader);
    _smallCellTemplate = map.Map(_smallCellTemplate);
}

void ShopContent::Reflect(Engine::TypeBuilder<ShopContent>& t) {
    t.Name("ShopContent")
        .Base<Engine::Behaviour>()
        .Field("_viewport", &ShopContent::_viewport)
        .Field("_scrollListContentLayout", &ShopContent::_scrollListContentLayout)
        .Field("_smallCellLayoutGroupTemplate", &ShopContent::_smallCellLayoutGroupTemplate)
        .Field("_smallHeader", &ShopContent::_smallHeader)
        .Field("_smallCellTemplate", &ShopContent::_smallCellTemplate)
        .Field("_keysStringKey", &ShopContent::_keysStringKey)
        .Field("_coinsStringKey", &ShopContent::_coinsStringKey)
        .Method("InitializeType", &ShopContent::InitializeType);
}

} // namespace Vellgate::Shop::Views
