#pragma once
// The body the shop popup and the shop page share: a vertical list of
// groups, each a header over a grid of cells, built once when the hosting
// view loads and redrawn in place on every refresh. Groups, in order: the
// flash deals of the current period (header "FlashDealsTitle" /
// "FlashDealsSubtitle" with the countdown to the period's end; its free,
// video and paid deals in the offers' order), the vault deals (header
// "VaultDealHeader" / "VaultDealSubTitle", no countdown; the offers'
// vault deals in their order), the keys (the
// catalogue's consumable key packs, in its order, titled by
// _keysStringKey, then the key video offer) and the coins (titled by
// _coinsStringKey: the keys-to-coins conversions, then the coin video
// offer). A group without offers keeps its header; the key and coin groups
// always hold their video cell. Every cell, header and grid is made from
// the templates below and owned as a child of the column.
//
// Flash deals: a refresh keeps the cells while the period's end and the
// number of deals stay, and redraws them; otherwise the old cells go at
// once and new ones are built. When the header's countdown runs out while
// the content is active in the hierarchy the new cards are animated in:
// untappable, 15 frames later shown and scaled from 0.5 to 1 over 0.8 s
// (out-back, overshoot 5), tappable again once the scale has finished.
// While inactive, nothing happens until the next refresh builds them.
//
// Showing puts the list at its top at once; asked to, it then scrolls to
// the key or coin group: 0.3 s later a tween (in-out cubic) of the list to
// the content's height minus the header's y minus 200, lasting 0.1 s plus
// 0.4 s times the move's length over 600 (at most 0.5 s).
//
// The welcome bundle cell, when the template places one, sells the
// catalogue's welcome pack item: shown from Init only while the catalogue
// offers it, redrawn on each refresh, and hidden after a purchase of its
// product once the catalogue no longer offers it.
//
// Showing reports the shop as shown ("ShopShown", with whether the store
// can take purchases) before it refreshes.
//
// Least form: no progression pack cell is built yet.

#include "engine/base/DateTime.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class RectTransform;
class ScrollRect;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Analytics {
class IUIAnalytics;
}
namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class HGridLayout;
class IUISystem;
class VerticalLayout;
} // namespace Vellgate::UI::Core
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::Shop::Services {
class IInAppPurchaseService;
class InAppData;
} // namespace Vellgate::Shop::Services

namespace Vellgate::Shop {
class IAdSystem;
class IShopOffersManager;
class ShopPopupPayload;
} // namespace Vellgate::Shop

namespace Vellgate::Shop::Views {

class CurrencyConversionCell;
class GroupHeader;
class IRefreshableCell;
class InAppAdCell;
class InAppCurrencyCell;
class ShopAdFlashCell;
class ShopFlashPayCell;
class ShopFreeCell;
class ShopOfferCell;
class VaultDealCell;
class WelcomeBundleCell;

class ShopContent : public Engine::Behaviour {
public:
    static constexpr float ScrollDelay = 0.3f;
    static constexpr float ScrollMinDuration = 0.1f;
    static constexpr float ScrollMaxDuration = 0.5f;
    static constexpr float ScrollDistanceForMaxDuration = 600.0f;
    static constexpr float ScrollEndOffsetY = -200.0f;
    static constexpr int CardShowDelayFrames = 15;
    static constexpr float CardStartScale = 0.5f;
    static constexpr float CardScaleSeconds = 0.8f;
    static constexpr float CardOvershoot = 5.0f;

    ShopContent() = default;
    // A copy (an instantiated template) takes the designer data only.
    ShopContent(const ShopContent& other);

    // Designer data.
    Engine::RectTransform* _viewport = nullptr;
    UI::Core::VerticalLayout* _scrollListContentLayout = nullptr;
    UI::Core::HGridLayout* _smallCellLayoutGroupTemplate = nullptr;
    GroupHeader* _smallHeader = nullptr;
    InAppCurrencyCell* _smallCellTemplate = nullptr;
    CurrencyConversionCell* _conversionCellTemplate = nullptr;
    ShopFreeCell* _freeCellTemplate = nullptr;
    ShopAdFlashCell* _flashAdCell = nullptr;
    ShopFlashPayCell* _flashPayTemplate = nullptr;
    InAppAdCell* _adCellTemplate = nullptr;
    VaultDealCell* _vaultCellTemplate = nullptr;
    // Optional: the welcome bundle cell placed in the template.
    WelcomeBundleCell* _welcomeBundleCell = nullptr;
    Localization::StringIDKey _keysStringKey;
    Localization::StringIDKey _coinsStringKey;

    static void InitializeType(Engine::Provider<Services::InAppData> inAppData,
                               Engine::Provider<Services::IInAppPurchaseService> purchases,
                               Engine::Provider<Economy::Wallet> wallet, Engine::Provider<IShopOffersManager> offers,
                               Engine::Provider<IAdSystem> adSystem,
                               Engine::Provider<Analytics::IUIAnalytics> uiAnalytics,
                               Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank);
    // The piggy bank the hosting views hand to Init; none without one.
    static std::shared_ptr<LiveOps::Progression::IPiggyBankService> PiggyBank();
    static void ResetTypeForTests();

    // What a hosting view hears of the purchase service from load to
    // unload: the store's product updates (refreshed) and each purchase or
    // restore paid out (purchased, with the product id); none without the
    // service.
    static std::vector<Engine::Subscription> ListenToPurchases(std::function<void()> refreshed,
                                                               std::function<void(const std::string&)> purchased);

    // What a hosting view hears of the offers: each refresh of the video
    // offers; nothing without the offers.
    static Engine::Subscription ListenToOffers(std::function<void()> refreshed);

    // Builds the groups (once; later calls do nothing).
    void Init(const Localization::IStrings& strings, std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank,
              UI::Core::IUISystem& ui);
    // Reports the shop as shown, refreshes, puts the list at its top and
    // scrolls as the payload asks (none: stays at the top).
    void Showing(const ShopPopupPayload* payload);
    void RefreshUI();
    void UpdateUIAfterPurchase(const std::string& productId);
    void ScrollToKeys();
    void ScrollToCoins();
    // Redraws the flash-deal cells of the current period or rebuilds them
    // for a new one (animated in when asked).
    void RefreshFlashDeals(bool playEffect);

    Engine::ScrollRect* scrollRect() const { return _scrollRect; }
    GroupHeader* flashDealsHeader() const { return _flashDealsHeader; }
    GroupHeader* vaultDealsHeader() const { return _vaultDealsHeader; }
    GroupHeader* keysHeader() const { return _keysHeader; }
    GroupHeader* coinsHeader() const { return _coinsHeader; }
    const std::vector<InAppCurrencyCell*>& keyPackCells() const { return _keyPackCells; }
    // The current period's cells: free, video, then paid deals.
    const std::vector<ShopOfferCell*>& flashDealCells() const { return _flashDealCells; }
    const std::vector<CurrencyConversionCell*>& conversionCells() const { return _conversionCells; }
    const std::vector<VaultDealCell*>& vaultDealCells() const { return _vaultDealCells; }
    InAppAdCell* keysAdCell() const { return _keysAdCell; }
    WelcomeBundleCell* welcomeBundleCell() const { return _welcomeBundleCell; }
    InAppAdCell* coinsAdCell() const { return _coinsAdCell; }
    // The last scroll to a group; null before one.
    const std::shared_ptr<Engine::Tween>& scrollTween() const { return _scrollTween; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ShopContent>& t);

private:
    GroupHeader* AddHeader(const std::string& title, const std::string& subTitle);
    UI::Core::HGridLayout* AddGrid(const Engine::Behaviour* cellTemplate);
    template <class Cell>
    Cell* AddCell(const Cell* cellTemplate, UI::Core::HGridLayout* grid);
    InAppAdCell* AddAdCell(UI::Core::HGridLayout* grid, bool keys);
    void AnimateCardIn(ShopOfferCell& card);
    void ScrollTo(GroupHeader* header);
    std::string Text(const Localization::StringIDKey& key) const;

    const Localization::IStrings* _strings = nullptr;
    std::shared_ptr<Services::InAppData> _inAppData;
    std::shared_ptr<Services::IInAppPurchaseService> _purchases;
    std::shared_ptr<LiveOps::Progression::IPiggyBankService> _piggyBank;
    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<IShopOffersManager> _offers;
    std::shared_ptr<IAdSystem> _adSystem;
    std::shared_ptr<Analytics::IUIAnalytics> _uiAnalytics;
    UI::Core::IUISystem* _ui = nullptr;
    Engine::ScrollRect* _scrollRect = nullptr;
    std::vector<IRefreshableCell*> _refreshableCells;
    std::vector<InAppCurrencyCell*> _keyPackCells;
    std::vector<CurrencyConversionCell*> _conversionCells;
    std::vector<VaultDealCell*> _vaultDealCells;
    std::vector<ShopOfferCell*> _flashDealCells;
    Engine::DateTime _flashDealsExpires = Engine::DateTime::MinValue;
    GroupHeader* _flashDealsHeader = nullptr;
    UI::Core::HGridLayout* _flashDealGrid = nullptr;
    Engine::Subscription _flashDealsExpired;
    InAppAdCell* _keysAdCell = nullptr;
    InAppAdCell* _coinsAdCell = nullptr;
    GroupHeader* _vaultDealsHeader = nullptr;
    GroupHeader* _keysHeader = nullptr;
    GroupHeader* _coinsHeader = nullptr;
    std::shared_ptr<Engine::Tween> _scrollTween;
    bool _built = false;
};

} // namespace Vellgate::Shop::Views
