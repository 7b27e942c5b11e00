#pragma once
// The body the shop popup and the shop page share: a vertical list of
// groups, each a header over a grid of cells, built once when the hosting
// view loads and redrawn in place on every refresh. Groups, in order: the
// vault deals (header "VaultDealHeader" / "VaultDealSubTitle", no
// countdown), the key packs (the catalogue's consumable key packs, in its
// order, titled by _keysStringKey) and the coins (titled by
// _coinsStringKey). A group without cells keeps its header. Every cell,
// header and grid is made from the templates below and owned as a child of
// the column.
//
// Showing puts the list at its top at once; asked to, it then scrolls to
// the key or coin group: 0.3 s later a tween (in-out cubic) of the list to
// the content's height minus the header's y minus 200, lasting 0.1 s plus
// 0.4 s times the move's length over 600 (at most 0.5 s).
//
// Least form: the offers (flash deals, vault deals, conversions, the video
// cells, the progression pack) come with the shop offers; until then the
// vault and coin groups hold no cells.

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
class ShopPopupPayload;
}

namespace Vellgate::Shop::Views {

class GroupHeader;
class IRefreshableCell;
class InAppCurrencyCell;

class ShopContent : public Engine::Behaviour {
public:
    static constexpr float ScrollDelay = 0.3f;
    static constexpr float ScrollMinDuration = 0.1f;
    static constexpr float ScrollMaxDuration = 0.5f;
    static constexpr float ScrollDistanceForMaxDuration = 600.0f;
    static constexpr float ScrollEndOffsetY = -200.0f;

    ShopContent() = default;
    // A copy (an instantiated template) takes the designer data only.
    ShopContent(const ShopContent& other);

    // Designer data.
    Engine::RectTransform* _viewport = nullptr;
    UI::Core::VerticalLayout* _scrollListContentLayout = nullptr;
    UI::Core::HGridLayout* _smallCellLayoutGroupTemplate = nullptr;
    GroupHeader* _smallHeader = nullptr;
    InAppCurrencyCell* _smallCellTemplate = nullptr;
    Localization::StringIDKey _keysStringKey;
    Localization::StringIDKey _coinsStringKey;

    static void InitializeType(Engine::Provider<Services::InAppData> inAppData,
                               Engine::Provider<Services::IInAppPurchaseService> purchases,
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

    // Builds the groups (once; later calls do nothing).
    void Init(const Localization::IStrings& strings, std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank,
              UI::Core::IUISystem& ui);
    // Reports nothing yet; refreshes, puts the list at its top and scrolls as
    // the payload asks (none: stays at the top).
    void Showing(const ShopPopupPayload* payload);
    void RefreshUI();
    void UpdateUIAfterPurchase(const std::string& productId);
    void ScrollToKeys();
    void ScrollToCoins();

    Engine::ScrollRect* scrollRect() const { return _scrollRect; }
    GroupHeader* vaultDealsHeader() const { return _vaultDealsHeader; }
    GroupHeader* keysHeader() const { return _keysHeader; }
    GroupHeader* coinsHeader() const { return _coinsHeader; }
    const std::vector<InAppCurrencyCell*>& keyPackCells() const { return _keyPackCells; }
    // The last scroll to a group; null before one.
    const std::shared_ptr<Engine::Tween>& scrollTween() const { return _scrollTween; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ShopContent>& t);

private:
    GroupHeader* AddHeader(const std::string& title, const std::string& subTitle);
    UI::Core::HGridLayout* AddGrid();
    void ScrollTo(GroupHeader* header);
    std::string Text(const Localization::StringIDKey& key) const;

    const Localization::IStrings* _strings = nullptr;
    std::shared_ptr<Services::InAppData> _inAppData;
    std::shared_ptr<Services::IInAppPurchaseService> _purchases;
    std::shared_ptr<LiveOps::Progression::IPiggyBankService> _piggyBank;
    Engine::ScrollRect* _scrollRect = nullptr;
    std::vector<IRefreshableCell*> _refreshableCells;
    std::vector<InAppCurrencyCell*> _keyPackCells;
    GroupHeader* _vaultDealsHeader = nullptr;
    GroupHeader* _keysHeader = nullptr;
    GroupHeader* _coinsHeader = nullptr;
    std::shared_ptr<Engine::Tween> _scrollTween;
    bool _built = false;
};

} // namespace Vellgate::Shop::Views
