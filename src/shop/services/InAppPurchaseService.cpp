/*
 * Carries a real-money purchase from the player's tap to the payout. Initialize hands the
 * catalogue's products to the store, and OnInitialized opens the service by moving it to
 * CanPurchase. StartPurchase checks, waits and asks the store; the answer comes back through
 * ProcessPurchase or OnPurchaseFailed, where TakeSource decides whether it belongs to the purchase
 * the player started. PayoutRoutine does the checking and paying for both routes, and
 * FinishProcessed or FinishFailure turns its Outcome into events and analytics. Delayed steps hold
 * a weak pointer to _alive and give up once the service is gone.
 */
#include "shop/services/InAppPurchaseService.h"

#include "core/logging/Log.h"
#include "core/timing/Timer.h"
#include "debug/OverlayPopup.h"
#include "engine/base/Errors.h"
#include "engine/platform/Store.h"
#include "engine/platform/StoreReceipt.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPiggyBankService.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/InAppSave.h"
#include "shop/services/InAppData.h"
#include "shop/services/InAppItem.h"
#include "shop/services/InAppPurchasePayoutService.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

#include <charconv>
#include <exception>

namespace Vellgate::Shop::Services {

namespace {

// Created on the first message and kept from then on, so no log exists before something needs it.
const Core::Logging::Log& PurchaseLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("InAppPurchaseService");
    return *log;
}

void LogError(const std::string& message) { PurchaseLog().Error(message); }

// Seconds between the player's tap and the store's dialog.
constexpr float PurchaseDelaySeconds = 0.5f;
// Seconds the overlay stays after the store's answer.
constexpr float OverlayHideDelaySeconds = 0.5f;

// A price as the store writes it exactly: digits, optionally a point and
// more digits.
struct ExactDecimal {
    // Both views point into the text given to ParseExactDecimal, so they are valid only as long as
    // that text is.
    std::string_view whole;
    std::string_view fraction;
};

// Splits at the first point and accepts digits only: "4.99" gives "4" and "99", "5" gives "5" and
// an empty fraction. Signs, spaces, group separators, a second point, ".5" and "5." all give none.
std::optional<ExactDecimal> ParseExactDecimal(std::string_view price) {
    const std::size_t point = price.find('.');
    const std::string_view whole = price.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : price.substr(point + 1);
    auto digits = [](std::string_view text) {
        for (char c : text)
            if (c < '0' || c > '9') return false;
        return true;
    };
    // Fifteen whole digits plus the two that AmountInHundredths appends make at most seventeen,
    // which fits a 64-bit integer. Raising the limit to more than sixteen could overflow there.
    if (whole.empty() || whole.size() > 15 || !digits(whole) || !digits(fraction) ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    return ExactDecimal{whole, fraction};
}

// The price as a double, for the reports that take one; 0 when unreadable.
double PriceAsDouble(std::string_view price) {
    // The strict parse comes first because from_chars alone would also take a leading minus, an
    // exponent or just the readable start of a text such as "4,99".
    if (!ParseExactDecimal(price)) return 0.0;
    double value = 0.0;
    std::from_chars(price.data(), price.data() + price.size(), value);
    return value;
}

} // namespace

const char* NameOf(PurchaseServiceState state) {
    switch (state) {
    case PurchaseServiceState::Initializing:
        return "Initializing";
    case PurchaseServiceState::CanPurchase:
        return "CanPurchase";
    case PurchaseServiceState::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseServiceState::Error:
        return "Error";
    }
    // Reached only by a value that none of the cases lists.
    return "Unknown";
}

// The four required dependencies are checked before Initialize, since that passes this object to
// the store as its listener. The class is final and its members are already initialized, so a
// callback made from inside Initialize reaches a usable object.
InAppPurchaseService::InAppPurchaseService(Dependencies dependencies) : _d(std::move(dependencies)) {
    if (_d.store == nullptr) throw Engine::ArgumentNullError("store");
    if (!_d.inAppData) throw Engine::ArgumentNullError("inAppData");
    if (!_d.saveGame) throw Engine::ArgumentNullError("saveGame");
    if (!_d.payoutService) throw Engine::ArgumentNullError("payoutService");
    Initialize();
}

InAppPurchaseService::~InAppPurchaseService() { *_alive = false; }

// Builds the list afresh from the catalogue on each call; both the first registration and
// RefreshProducts send it. Consumable or not is settled here by the item's own flag.
std::vector<Engine::StoreProductDefinition> InAppPurchaseService::Definitions() {
    std::vector<Engine::StoreProductDefinition> products;
    for (InAppItem* item : _d.inAppData->GetAllProducts())
        products.push_back({item->productId, item->isConsumable ? Engine::StoreProductType::Consumable
                                                                : Engine::StoreProductType::NonConsumable});
    return products;
}

// Leaves the state at Initializing until the store answers through OnInitialized or
// OnInitializeFailed. Purchases, restores and refreshes are refused until then.
void InAppPurchaseService::Initialize() {
    _state = PurchaseServiceState::Initializing;
    std::vector<Engine::StoreProductDefinition> products;
    try {
        products = Definitions();
    } catch (const std::exception& e) {
        // A catalogue that cannot be read sells nothing; a later start may.
        LogError(std::string("Failed to initialize: ") + e.what());
        _state = PurchaseServiceState::Error;
        return;
    }
    _d.store->Initialize(std::move(products), *this);
}

// Only Error can be retried. PurchasingUnavailable is final for this object, and a retry during
// Initializing or CanPurchase would register the listener a second time.
void InAppPurchaseService::Reinitialize() {
    if (_state != PurchaseServiceState::Error) {
        LogError(std::string("Attempting to reinitialize in state ") + NameOf(_state));
        return;
    }
    Initialize();
}

// The order matters to listeners of productsUpdated: when the event arrives, the prices are in the
// catalogue and a purchase may be started.
void InAppPurchaseService::OnInitialized() {
    CopyProductDetails();
    _state = PurchaseServiceState::CanPurchase;
    _productsUpdated.Publish();
}

void InAppPurchaseService::OnInitializeFailed(Engine::StoreInitializationFailureReason reason) {
    LogError(std::string("Failed to initialize: ") + Engine::NameOf(reason));
    _state = reason == Engine::StoreInitializationFailureReason::PurchasingUnavailable
                 ? PurchaseServiceState::PurchasingUnavailable
                 : PurchaseServiceState::Error;
}

// Runs after initialization and after each successful refresh, writing into the catalogue's own
// items. Items the store did not return are left untouched.
void InAppPurchaseService::CopyProductDetails() {
    for (const Engine::StoreProduct& product : _d.store->products()) {
        InAppItem* item = nullptr;
        if (!_d.inAppData->TryGetInAppItem(product.definition.id, item)) {
            LogError("Received info for a product that inAppData does not contain. This should never happen: " +
                     product.definition.id);
            continue;
        }
        item->setIsValidated(true);
        // A price that is not a plain decimal passes none here, while the localized text below is
        // handled on its own and may still be set.
        item->setPrice(TwoDecimals(product.metadata.localizedPrice));
        item->setCurrency(product.metadata.isoCurrencyCode);
        // An empty text does not overwrite a localized price copied earlier.
        if (product.metadata.localizedPriceString.empty())
            LogError("ProductInfoRequestCallback: Null or Empty Localized Price");
        else item->setLocalizedPrice(product.metadata.localizedPriceString);
    }
}

// In the Error state the call is used up by a new initialization: it returns false, starts no
// purchase and does not look at the arguments. True means that StartPurchase was called, not that
// it went ahead; a refusal there shows in the log and mostly through purchaseFailed.
bool InAppPurchaseService::ReinitializeOrStartPurchase(const std::optional<std::string>& productId,
                                                       const std::optional<std::string>& source) {
    if (_state == PurchaseServiceState::Error) {
        Reinitialize();
        return false;
    }
    if (!productId) throw Engine::ArgumentNullError("productId");
    if (!source) throw Engine::ArgumentNullError("source");
    StartPurchase(*productId, *source);
    return true;
}

// Runs its refusals before anything is changed, so a refused start has no overlay, hold or flag to
// undo.
void InAppPurchaseService::StartPurchase(const std::string& productId, const std::string& source) {
    // Unlike the refusals below, this one publishes no purchaseFailed. The event carries just a
    // product id, so for the same product it would read as the failure of the purchase still
    // running.
    if (_purchaseInFlight) {
        LogError("A purchase is already in progress; ignoring the purchase of " + productId);
        return;
    }
    if (_d.saveGame->loadError()) {
        // Nothing bought now could be saved.
        LogError("Purchase Service not ready: the save game did not load");
        _purchaseFailed.Publish(productId);
        return;
    }
    if (_state != PurchaseServiceState::CanPurchase) {
        LogError(std::string("Purchase Service not ready: ") + NameOf(_state));
        _purchaseFailed.Publish(productId);
        return;
    }
    if (TryGetAvailableProduct(productId) == nullptr) {
        LogError("Product " + productId + " is not available");
        _purchaseFailed.Publish(productId);
        return;
    }
    // Set before the delay, so that a second tap during that half second is already ignored.
    // TakeSource clears it.
    _purchaseInFlight = true;
    const InAppItem& piggyBank = _d.inAppData->piggyBankInAppItem;
    // Without the check for an empty id, a bank with no product would match an empty productId.
    if (_d.piggyBank && !piggyBank.productId.empty() && productId == piggyBank.productId) {
        // The bank's chips are what is being bought: they may not expire under way.
        _d.piggyBank->PreventExpiration();
        _piggyBankHeld = true;
    }
    ShowOverlay();
    Core::Timing::Timer::ExecuteWithDelay(PurchaseDelaySeconds,
                                          [this, alive = std::weak_ptr<bool>(_alive), productId, source] {
                                              if (alive.expired()) return;
                                              // Recorded only when the store is asked. A delivery
                                              // of the same product handled during the wait finds
                                              // no source and counts as a restore, leaving this
                                              // purchase in flight.
                                              _purchaseSource = Source{productId, source};
                                              _d.store->InitiatePurchase(productId);
                                          });
}

// Returns null both for an unknown or unavailable product and for one whose rewards cannot be
// paid. It is asked twice, before the store takes money and again before the payout, because
// things may change in between.
InAppItem* InAppPurchaseService::TryGetAvailableProduct(const std::string& productId) {
    InAppItem* item = nullptr;
    if (!_d.inAppData->TryGetInAppItem(productId, item) || !_d.inAppData->IsProductAvailable(*item)) return nullptr;
    // No money for what cannot be paid (a bank that cannot open, a pass
    // already owned).
    try {
        // CheckPayout reports a problem by throwing, so one reward that cannot be paid rules out
        // the whole product before any of it is given.
        for (const Economy::Loot& reward : item->loot)
            reward.CheckPayout();
    } catch (const std::exception& e) {
        LogError("Product " + productId + " cannot be paid out: " + e.what());
        return nullptr;
    }
    return item;
}

std::optional<InAppPurchaseService::Source> InAppPurchaseService::TakeSource(const std::string& productId) {
    // Another product's delivery leaves the player's purchase waiting.
    if (!_purchaseSource || _purchaseSource->productId != productId) return std::nullopt;
    // The source is handed over once. Clearing it together with the in-flight flag makes a later
    // delivery of the same product a restore and lets the next purchase start.
    std::optional<Source> taken = std::move(_purchaseSource);
    _purchaseSource.reset();
    _purchaseInFlight = false;
    return taken;
}

Engine::StoreProcessingResult InAppPurchaseService::ProcessPurchase(const Engine::StoreProduct& purchased) {
    // The store's copy changes with its next delivery of this product.
    Core::Timing::Timer::ExecuteNextFrame([this, alive = std::weak_ptr<bool>(_alive), purchased] {
        if (alive.expired()) return;
        // Must come before the payout, because whether a source was found decides isRestore, and
        // with it the analytics and the counter used.
        const std::optional<Source> source = TakeSource(purchased.definition.id);
        FinishProcessed(purchased, source, PayoutRoutine(purchased, !source));
    });
    return Engine::StoreProcessingResult::Pending;
}

// Pays at most once per transaction and tells the caller two separate things: whether the purchase
// counts as paid, and which error to report. AlreadyPayedOut sets both, so it can be confirmed to
// the store and still not be announced as a new success.
InAppPurchaseService::Outcome InAppPurchaseService::PayoutRoutine(const Engine::StoreProduct& purchased,
                                                                  bool isRestore) {
    const std::string& productId = purchased.definition.id;
    const std::string& transactionId = purchased.transactionID;
    if (_d.saveGame->loadError()) {
        // Kept pending at the store until a start whose save loads.
        LogError("Purchase Service not ready: the save game did not load");
        return {false, false, std::string("SaveNotLoaded")};
    }
    // The id is the key of the purchase history, so without a usable one a second delivery could
    // not be recognised.
    if (!IsUsableTransactionId(transactionId) || !purchased.hasReceipt()) {
        LogError("Cannot add transaction to history because it has no transactionId or receipt");
        return {false, false, std::string(ErrorMissingTransactionId)};
    }
    if (!Engine::StoreReceipt::IsValid(purchased, _d.storePublicKeyPem)) {
        LogError("The receipt of " + productId + " is not the store's");
        return {false, false, std::string(ErrorInvalidReceipt)};
    }
    Persistence::Save::InAppSave& inApp = _d.saveGame->inApp();
    // Asked before availability on purpose: a pass bought earlier is now owned and would fail
    // TryGetAvailableProduct, and its purchase would then never be confirmed.
    if (inApp.DoesTransactionExistInHistory(transactionId)) {
        if (!isRestore) LogError("Payout: Purchased product " + productId + " has already been payed out");
        return {true, false, std::string(ErrorAlreadyPayedOut)};
    }
    InAppItem* item = TryGetAvailableProduct(productId);
    // Nothing is recorded or paid here, so the purchase stays unconfirmed and can be tried again
    // when it is next delivered.
    if (item == nullptr) return {false, false, std::string(ErrorProductNotAvailable)};
    if (!isRestore && _d.analytics)
        _d.analytics->TrackStandardPurchase(productId, PriceAsDouble(purchased.metadata.localizedPrice),
                                            purchased.metadata.isoCurrencyCode, true);

    // The history entry, the rewards and the counter are all changed before the single Save below,
    // so that one write covers them together. Saving between them could leave on disk a payout
    // without its record, or a record without its payout.
    inApp.AddTransactionToHistory(transactionId, productId);
    _d.payoutService->Payout(*item, PayoutSource, isRestore);
    if (isRestore) inApp.setRestoredPurchaseCount(inApp.restoredPurchaseCount() + 1);
    else if (item->isConsumable) inApp.setConsumablePurchaseCount(inApp.consumablePurchaseCount() + 1);
    else inApp.setNonConsumablePurchaseCount(inApp.nonConsumablePurchaseCount() + 1);
    if (!_d.saveGame->Save()) {
        // Not on disk: the store keeps it, and the history decides next time.
        LogError("The save game was not written; the purchase of " + productId + " stays pending");
        // The rewards are already given in memory, so this counts as paid and carries no error;
        // the player sees a success while FinishProcessed withholds the confirmation.
        return {true, true, std::nullopt};
    }
    return {true, false, std::nullopt};
}

void InAppPurchaseService::FinishProcessed(const Engine::StoreProduct& purchased, const std::optional<Source>& source,
                                           const Outcome& outcome) {
    const std::string& productId = purchased.definition.id;
    // An AlreadyPayedOut outcome passes this test too, which ends the store's repeated deliveries.
    // Every other error has paidOut false and leaves the purchase pending.
    if (outcome.paidOut && !outcome.unsaved) _d.store->ConfirmPendingPurchase(purchased);
    if (!source) {
        // A restore that fails, or that was paid before, ends without an event or a slide-in,
        // since the player started nothing.
        if (!outcome.error) {
            if (_d.analytics) _d.analytics->PurchaseRestored(productId);
            _purchaseRestored.Publish(productId);
        }
        return;
    }
    // Comes before the events, so that a listener which starts another purchase gets its own
    // overlay and bank hold instead of having them ended here.
    EndActivePurchase();
    if (!outcome.error) {
        ReportResult(productId, Analytics::InAppResult::Completed, source->source);
        _purchaseSucceeded.Publish(productId);
        TrackPurchaseWithSignature(purchased, source->source);
        return;
    }
    ReportFailure(productId, *outcome.error, source->source);
}

void InAppPurchaseService::ReportResult(const std::string& productId, Analytics::InAppResult result,
                                        const std::string& source) {
    if (!_d.analytics) return;
    std::vector<std::string> mostPopular;
    try {
        // The ids marked most popular at this moment go along with each result, whether or not the
        // purchased product is one of them. If reading fails part way, those gathered so far are
        // still sent.
        for (const auto& [id, item] : _d.inAppData->allInAppItems())
            if (item->isMostPopular) mostPopular.push_back(id);
    } catch (const std::exception&) {
        // A catalogue that cannot be read marks nothing.
    }
    _d.analytics->PurchaseResult(productId, result, source, mostPopular);
}

// The full failure path, with error analytics and a slide-in. Cancelled purchases do not come
// through here.
void InAppPurchaseService::ReportFailure(const std::string& productId, const std::string& error,
                                         const std::string& source) {
    LogError("Purchase of " + productId + " failed: " + error);
    ReportResult(productId, Analytics::InAppResult::Failed, source);
    if (_d.analytics) _d.analytics->PurchaseError(productId, error, source);
    if (_d.enqueueSlideIn) _d.enqueueSlideIn(PurchaseFailedSlideIn);
    _purchaseFailed.Publish(productId);
}

void InAppPurchaseService::TrackPurchaseWithSignature(const Engine::StoreProduct& product, const std::string& source) {
    if (!_d.analytics) return;
    const Engine::StoreProductMetadata& metadata = product.metadata;
    // The amount is cut, not rounded, so "1.999" is reported as 199 although the catalogue shows
    // "2.00"; an unreadable price is reported as 0. The signature goes along for the Android store
    // only.
    _d.analytics->GameMetricsTrackPurchase(
        metadata.isoCurrencyCode, AmountInHundredths(metadata.localizedPrice).value_or(0), metadata.localizedTitle,
        product.definition.id, source, product.receipt,
        _d.appStore == AppStore::AndroidStore ? std::optional<std::string>(product.signature) : std::nullopt);
    _d.analytics->AttributionTrackPurchase(metadata.isoCurrencyCode, PriceAsDouble(metadata.localizedPrice),
                                           product.definition.id, metadata.localizedTitle);
}

void InAppPurchaseService::OnPurchaseFailed(const Engine::StoreProduct& product,
                                            Engine::StorePurchaseFailureReason reason) {
    const std::string& productId = product.definition.id;
    // Taken before the reason is looked at, so the service is free for a new purchase whichever
    // way the failure ends.
    const std::optional<Source> source = TakeSource(productId);
    if (!source) {
        LogError("Restoring purchase failed");
        return;
    }
    if (reason == Engine::StorePurchaseFailureReason::DuplicateTransaction) {
        // The store says it was bought already: paid when its transaction is
        // in the history; the store is not asked to confirm here.
        Outcome outcome = PayoutRoutine(product, false);
        // Any paid outcome is announced there as restored, whether the history already held the
        // transaction or it was paid just now.
        FinishFailure(productId, *source, outcome, false);
        return;
    }
    FinishFailure(productId, *source, {false, false, std::string(Engine::NameOf(reason))},
                  reason == Engine::StorePurchaseFailureReason::UserCancelled);
}

// Closes the player's purchase in one of three ways: paid after all, cancelled, or failed. Each
// publishes exactly one event, and paidOut is tested first, so an AlreadyPayedOut error is not
// shown as a failure.
void InAppPurchaseService::FinishFailure(const std::string& productId, const Source& source, const Outcome& outcome,
                                         bool cancelled) {
    EndActivePurchase();
    if (outcome.paidOut) {
        if (_d.analytics) _d.analytics->PurchaseRestored(productId);
        _purchaseRestored.Publish(productId);
        return;
    }
    // Cancelling still publishes purchaseFailed, so waiting listeners are released, but it sends
    // no PurchaseError and queues no slide-in.
    if (cancelled) {
        LogError("Purchase cancelled");
        ReportResult(productId, Analytics::InAppResult::Cancelled, source.source);
        _purchaseFailed.Publish(productId);
        return;
    }
    ReportFailure(productId, outcome.error.value_or(std::string()), source.source);
}

void InAppPurchaseService::EndActivePurchase() {
    HideOverlay();
    // The flag pairs each PreventExpiration with one AllowExpiration; the end of a purchase of
    // another product does not touch the bank.
    if (_piggyBankHeld) {
        _piggyBankHeld = false;
        _d.piggyBank->AllowExpiration();
    }
}

const char* InAppPurchaseService::OverlayTextKey(AppStore store) {
    switch (store) {
    case AppStore::IOSStore:
        return Localization::StringID::ContactingIosStore;
    case AppStore::AndroidStore:
        return Localization::StringID::ContactingAndroidStore;
    case AppStore::Other:
        break;
    }
    return Localization::StringID::ContactingStore;
}

void InAppPurchaseService::ShowOverlay() {
    // Without a UI system the flag stays false, so HideOverlay returns early and its timer never
    // uses a null ui.
    if (_isOverlayPopupShowing || !_d.ui) return;
    Debug::OverlayPopup* overlay = nullptr;
    try {
        overlay = &_d.ui->popups().Get<Debug::OverlayPopup>(OverlayPopupProperty);
    } catch (const std::exception& e) {
        // The purchase goes on without it.
        LogError(std::string("The contacting-store overlay cannot be shown: ") + e.what());
        return;
    }
    // Set only after the popup was found, so a failed lookup leaves nothing for HideOverlay to
    // close.
    _isOverlayPopupShowing = true;
    const char* key = OverlayTextKey(_d.appStore);
    overlay->SetOverlayText(_d.strings ? _d.strings->Get(key).value_or(std::string()) : std::string());
    overlay->Show();
}

void InAppPurchaseService::HideOverlay() {
    if (!_isOverlayPopupShowing) return;
    // Cleared now and not in the timer: a purchase started within the delay can then show the
    // overlay and set the flag again, which the timer reads as a reason not to close it.
    _isOverlayPopupShowing = false;
    Core::Timing::Timer::ExecuteWithDelay(OverlayHideDelaySeconds, [this, alive = std::weak_ptr<bool>(_alive)] {
        // A purchase started again meanwhile keeps its overlay.
        if (alive.expired() || _isOverlayPopupShowing) return;
        try {
            _d.ui->popups().Get<Debug::OverlayPopup>(OverlayPopupProperty).Close();
        } catch (const std::exception& e) {
            LogError(std::string("The contacting-store overlay cannot be closed: ") + e.what());
        }
    });
}

void InAppPurchaseService::RestorePurchases() {
    if (_state != PurchaseServiceState::CanPurchase) {
        LogError(std::string("Purchase Service not ready: ") + NameOf(_state));
        return;
    }
    // The callback captures nothing of the service, so it needs no check of _alive.
    _d.store->RestoreTransactions([](bool ok) {
        if (!ok) LogError("Restoring purchases failed");
    });
}

void InAppPurchaseService::RefreshProducts() {
    if (_state != PurchaseServiceState::CanPurchase) {
        LogError(std::string("Purchase Service not ready: ") + NameOf(_state));
        return;
    }
    _d.store->FetchAdditionalProducts(
        Definitions(),
        [this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.expired()) return;
            // Same order as in OnInitialized: the details are copied before listeners are told.
            CopyProductDetails();
            _state = PurchaseServiceState::CanPurchase;
            _productsUpdated.Publish();
        },
        [](Engine::StoreInitializationFailureReason reason) {
            // A failed refresh is only logged; the state and the details copied earlier stay, and
            // purchases remain possible.
            LogError(std::string("Refreshing product data failed: ") + Engine::NameOf(reason));
        });
}

std::optional<std::int64_t> InAppPurchaseService::AmountInHundredths(std::string_view price) {
    const std::optional<ExactDecimal> decimal = ParseExactDecimal(price);
    if (!decimal) return std::nullopt;
    std::int64_t hundredths = 0;
    // Builds the number digit by digit in integers, which avoids floating-point error. For "4.9"
    // the whole part gives 4, then the loop below appends 9 and a 0 for the missing digit, making
    // 490.
    for (char c : decimal->whole)
        hundredths = hundredths * 10 + (c - '0');
    for (std::size_t i = 0; i < 2; ++i)
        hundredths = hundredths * 10 + (i < decimal->fraction.size() ? decimal->fraction[i] - '0' : 0);
    return hundredths;
}

std::optional<std::string> InAppPurchaseService::TwoDecimals(std::string_view price) {
    std::optional<std::int64_t> hundredths = AmountInHundredths(price);
    if (!hundredths) return std::nullopt;
    // Rounded half away from zero on the third decimal.
    const std::string_view fraction = ParseExactDecimal(price)->fraction;
    // Only the third decimal counts: "0.995" is cut to 99 and raised to 100, while "0.9949" stays
    // 99.
    if (fraction.size() > 2 && fraction[2] >= '5') ++*hundredths;
    std::string cents = std::to_string(*hundredths % 100);
    // Keeps two places when the remainder is below ten: 100 hundredths leave "0", which becomes
    // "00" and gives "1.00", and 405 gives "4.05".
    if (cents.size() < 2) cents.insert(0, "0");
    return std::to_string(*hundredths / 100) + "." + cents;
}

bool InAppPurchaseService::IsUsableTransactionId(std::string_view id) {
    if (id.empty() || id.size() > MaxTransactionIdBytes) return false;
    // Bytes above 0x7e are refused whether char is signed or not: as negative values they fall
    // below 0x20, otherwise they exceed the upper bound. A space is accepted.
    for (char c : id)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

// Registers the name and the interface only; no field is exposed to reflection.
void InAppPurchaseService::Reflect(Engine::TypeBuilder<InAppPurchaseService>& t) {
    t.Name("InAppPurchaseService").Implements<IInAppPurchaseService>();
}

} // namespace Vellgate::Shop::Services
