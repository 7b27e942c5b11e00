/*
 * Records each attribution call as one journal entry whose values stand in argument order without
 * keys, so a reader tells them apart by position. Nothing else is kept, and no call changes how a
 * later one is recorded.
 */
#include "engine/platform/AttributionSdk.h"

#include "engine/platform/PlatformJournal.h"

namespace Engine {

void AttributionSdk::SetCustomUserId(std::string userId) {
    _journal->RecordValues("Attribution.setCustomUserId", {std::move(userId)});
}

void AttributionSdk::SetLimitDataSharing(bool limited) {
    _journal->RecordValues("Attribution.setLimitDataSharing", {limited});
}

void AttributionSdk::Init() { _journal->RecordValues("Attribution.init", {}); }

// Sets no flag: a TrackEvent made after this is still recorded.
void AttributionSdk::StopTracking() { _journal->RecordValues("Attribution.stopTracking", {}); }

void AttributionSdk::ResumeTracking() { _journal->RecordValues("Attribution.resumeTracking", {}); }

void AttributionSdk::TrackEvent(std::string name, PlatformValue::TextPairs attributes) {
    _journal->RecordValues("Attribution.trackEvent", {std::move(name), std::move(attributes)});
}

void AttributionSdk::TrackRevenue(std::string currency, double amount, std::string productSku, std::string productName,
                                  std::string productCategory, int productQuantity, double productPrice) {
    // The amount is stored as given, not derived: quantity 2 at price 3.0 with amount 5.0 records
    // 5.0.
    _journal->RecordValues("Attribution.trackRevenue",
                           {std::move(currency), amount, std::move(productSku), std::move(productName),
                            std::move(productCategory), productQuantity, productPrice});
}

void AttributionSdk::TrackAdRevenue(std::string adPlatform, std::string currency, double revenue,
                                    std::string networkName) {
    // Here the platform comes first and the currency second, unlike trackRevenue, which starts
    // with the currency.
    _journal->RecordValues("Attribution.trackAdRevenue",
                           {std::move(adPlatform), std::move(currency), revenue, std::move(networkName)});
}

} // namespace Engine
