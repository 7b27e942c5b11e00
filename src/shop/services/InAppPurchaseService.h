#pragma once
// The game's side of real-money purchases: registers the catalogue's
// products with the store, keeps the store's details in the catalogue,
// starts purchases and turns each purchase the store reports into exactly
// one payout.
//
// A reported purchase is answered Pending at once; a frame later it is
// checked (a transaction id of 1 to 256 printable bytes and a receipt,
// "MissingTransactionId"; the receipt signed by the store's key and naming
// this product and transaction, "InvalidReceipt"; not in the save's
// purchase history, "AlreadyPayedOut"; the product still available and its
// rewards payable, "ProductNotAvailable"), then recorded in the history,
// paid (source "InAppPurchaseService"), counted and saved, and only when
// the save reached disk confirmed to the store. A purchase whose save failed
// stays pending: the store delivers it again at the next start, where the
// history decides (on disk: confirmed, nothing paid; not: paid once as a
// restore). A purchase that was already paid is confirmed without paying.
// Nothing of a receipt or signature is ever logged.
//
// A purchase is active when it is of the product the player started (the
// source is kept with its product id); anything else is a restore. A second
// start while one is in flight is ignored with a log line; starting is
// refused ("Purchase Service not ready: ...") while the save game failed to
// load, as is the payout of any reported purchase (it stays pending).
//
// While the player's purchase is under way the contacting-store overlay
// (the popup registry's overlayPopup, its text by store kind) covers the
// game, and a purchase of the piggy bank holds the bank's expiry off. Each
// outcome is reported to the purchase analytics; the analytics amount is
// the store's exact decimal price in hundredths, the fraction dropped
// (never through a floating-point number).
//
// Every message goes to the log "InAppPurchaseService" at error level.
// Main thread only: the store calls back there, the waits are the main
// thread's timers.

#include "analytics/IInAppAnalytics.h"
#include "engine/platform/IStoreListener.h"
#include "shop/services/IAppStoreProvider.h"
#include "shop/services/IInAppPurchaseService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Store;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Shop::Services {

class InAppData;
class InAppItem;
class InAppPurchasePayoutService;

class InAppPurchaseService final : public IInAppPurchaseService, public Engine::IStoreListener {
public:
    static constexpr const char* ErrorAlreadyPayedOut = "AlreadyPayedOut";
    static constexpr const char* ErrorProductNotAvailable = "ProductNotAvailable";
    static constexpr const char* ErrorMissingTransactionId = "MissingTransactionId";
    static constexpr const char* ErrorInvalidReceipt = "InvalidReceipt";
    static constexpr const char* PayoutSource = "InAppPurchaseService";
    static constexpr const char* PurchaseFailedSlideIn = "purchaseFailedSlideIn";
    static constexpr const char* OverlayPopupProperty = "overlayPopup";
    static constexpr std::size_t MaxTransactionIdBytes = 256;

    struct Dependencies {
        // The store; it outlives the service.
        Engine::Store* store = nullptr;
        // The public key (PEM) of the store's receipts.
        std::string storePublicKeyPem;
        std::shared_ptr<InAppData> inAppData;
        std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
        std::shared_ptr<InAppPurchasePayoutService> payoutService;
        AppStore appStore = AppStore::AndroidStore;
        // Queues a slide-in by its registry name; may be empty.
        std::function<void(const std::string&)> enqueueSlideIn;
        // Each may be null: no analytics, no overlay, no held expiry.
        std::shared_ptr<Analytics::IInAppAnalytics> analytics;
        std::shared_ptr<UI::Core::IUISystem> ui;
        std::shared_ptr<Localization::IStrings> strings;
        std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank;
    };

    explicit InAppPurchaseService(Dependencies dependencies);
    ~InAppPurchaseService() override;
    InAppPurchaseService(const InAppPurchaseService&) = delete;
    InAppPurchaseService& operator=(const InAppPurchaseService&) = delete;

    Engine::EventView<const std::string&> purchaseSucceeded() override { return _purchaseSucceeded.view(); }
    Engine::EventView<const std::string&> purchaseFailed() override { return _purchaseFailed.view(); }
    Engine::EventView<const std::string&> purchaseRestored() override { return _purchaseRestored.view(); }
    Engine::EventView<> productsUpdated() override { return _productsUpdated.view(); }
    PurchaseServiceState state() const override { return _state; }
    void Reinitialize() override;
    bool ReinitializeOrStartPurchase(const std::optional<std::string>& productId,
                                     const std::optional<std::string>& source) override;
    void RestorePurchases() override;
    void RefreshProducts() override;

    void OnInitializeFailed(Engine::StoreInitializationFailureReason reason) override;
    Engine::StoreProcessingResult ProcessPurchase(const Engine::StoreProduct& purchased) override;
    void OnPurchaseFailed(const Engine::StoreProduct& product, Engine::StorePurchaseFailureReason reason) override;
    void OnInitialized() override;

    // The store's exact decimal price ("0.995") with two decimals, rounded
    // half away from zero ("1.00"); none for text that is not a decimal.
    static std::optional<std::string> TwoDecimals(std::string_view price);
    // The store's exact decimal price in hundredths, the fraction dropped
    // ("0.99" 99, "1.999" 199); none for text that is not a decimal.
    static std::optional<std::int64_t> AmountInHundredths(std::string_view price);
    // 1 to MaxTransactionIdBytes bytes, each printable ASCII.
    static bool IsUsableTransactionId(std::string_view id);
    // The contacting-store overlay's text key for the store kind.
    static const char* OverlayTextKey(AppStore store);
    bool isOverlayPopupShowing() const { return _isOverlayPopupShowing; }

    static void Reflect(Engine::TypeBuilder<InAppPurchaseService>& t);

private:
    struct Outcome {
        bool paidOut = false;
        // Paid out but the save did not reach disk: not confirmed.
        bool unsaved = false;
        std::optional<std::string> error;
    };
    struct Source {
        std::string productId;
        std::string source;
    };

    void Initialize();
    void StartPurchase(const std::string& productId, const std::string& source);
    void CopyProductDetails();
    std::optional<Source> TakeSource(const std::string& productId);
    Outcome PayoutRoutine(const Engine::StoreProduct& purchased, bool isRestore);
    void FinishProcessed(const Engine::StoreProduct& purchased, const std::optional<Source>& source,
                         const Outcome& outcome);
    void FinishFailure(const std::string& productId, const Source& source, const Outcome& outcome, bool cancelled);
    void ReportFailure(const std::string& productId, const std::string& error, const std::string& source);
    void TrackPurchaseWithSignature(const Engine::StoreProduct& product, const std::string& source);
    void ReportResult(const std::string& productId, Analytics::InAppResult result, const std::string& source);
    // The end of the player's purchase, whatever its outcome.
    void EndActivePurchase();
    void ShowOverlay();
    void HideOverlay();
    InAppItem* TryGetAvailableProduct(const std::string& productId);
    std::vector<Engine::StoreProductDefinition> Definitions();

    Dependencies _d;
    PurchaseServiceState _state = PurchaseServiceState::Initializing;
    std::optional<Source> _purchaseSource;
    // Between a start and the store's answer.
    bool _purchaseInFlight = false;
    bool _isOverlayPopupShowing = false;
    // The piggy bank's expiry is held off for the purchase under way.
    bool _piggyBankHeld = false;
    Engine::Event<const std::string&> _purchaseSucceeded;
    Engine::Event<const std::string&> _purchaseFailed;
    Engine::Event<const std::string&> _purchaseRestored;
    Engine::Event<> _productsUpdated;
    // Waits still running when the service goes do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::Shop::Services
