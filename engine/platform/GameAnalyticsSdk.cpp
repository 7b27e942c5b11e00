/*
 * Each method makes one journal entry, with its values in parameter order, and returns nothing. No
 * state is kept besides the journal pointer, so calls made before Initialize are recorded just
 * like later ones, and any order of calls is accepted.
 */
#include "engine/platform/GameAnalyticsSdk.h"

#include "engine/platform/PlatformJournal.h"

namespace Engine {

void GameAnalyticsSdk::SetCustomId(std::string id) {
    _journal->RecordValues("GameAnalytics.setCustomId", {std::move(id)});
}

void GameAnalyticsSdk::Initialize() { _journal->RecordValues("GameAnalytics.initialize", {}); }

// The fields travel as a single value, so the entry has three values however many fields there
// are.
void GameAnalyticsSdk::AddDesignEvent(std::string name, PlatformValue::TextPairs fields, bool mergeFields) {
    _journal->RecordValues("GameAnalytics.addDesignEvent", {std::move(name), std::move(fields), mergeFields});
}

// The flow text is recorded as given, without a check against the two expected words.
void GameAnalyticsSdk::AddResourceEvent(std::string flow, std::string currency, double amount, std::string itemType,
                                        std::string itemId) {
    _journal->RecordValues("GameAnalytics.addResourceEvent",
                           {std::move(flow), std::move(currency), amount, std::move(itemType), std::move(itemId)});
}

// The entry has seven values, the last two being sizes: a receipt of 20 characters is recorded as
// 20 and an empty one as 0. The amount stays a whole number of cents.
void GameAnalyticsSdk::AddBusinessEvent(std::string currency, std::int64_t amountInCents, std::string itemType,
                                        std::string itemId, std::string cartType, std::string receipt,
                                        std::string signature) {
    // The receipt and its signature are the buyer's proof of purchase: the
    // journal keeps only their lengths.
    _journal->RecordValues("GameAnalytics.addBusinessEvent",
                           {std::move(currency), amountInCents, std::move(itemType), std::move(itemId),
                            std::move(cartType), static_cast<std::int64_t>(receipt.size()),
                            static_cast<std::int64_t>(signature.size())});
}

void GameAnalyticsSdk::AddProgressionEvent(std::string status, std::string level1, std::string level2,
                                           std::int64_t score) {
    _journal->RecordValues("GameAnalytics.addProgressionEvent",
                           {std::move(status), std::move(level1), std::move(level2), score});
}

// Only the two names are recorded; no callback is taken, so this class never reports an impression
// back.
void GameAnalyticsSdk::SubscribeAdImpressions(std::string placementId, std::string adObject) {
    _journal->RecordValues("GameAnalytics.subscribeAdImpressions", {std::move(placementId), std::move(adObject)});
}

} // namespace Engine
