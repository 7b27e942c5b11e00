#pragma once
// The game analytics SDK's stand-in (provider "GameAnalytics"): the custom
// id and start-up, design events with custom fields (merged with the
// global custom fields or not), resource events
// (currency earned or spent), business events (purchases), progression
// events and the subscription to a rewarded ad's impression-level revenue.
// It only records each call in the journal (a purchase's receipt and
// signature as their lengths only); who may be reported (adults only, once
// started) is the game's analytics' business. Safe from any
// thread.

#include "engine/platform/PlatformValue.h"

#include <cstdint>
#include <string>

namespace Engine {

class PlatformJournal;

class GameAnalyticsSdk {
public:
    explicit GameAnalyticsSdk(PlatformJournal& journal) : _journal(&journal) {}

    void SetCustomId(std::string id);
    void Initialize();
    void AddDesignEvent(std::string name, PlatformValue::TextPairs fields, bool mergeFields);
    // flow: "Source" (earned) or "Sink" (spent).
    void AddResourceEvent(std::string flow, std::string currency, double amount, std::string itemType,
                          std::string itemId);
    void AddBusinessEvent(std::string currency, std::int64_t amountInCents, std::string itemType, std::string itemId,
                          std::string cartType, std::string receipt, std::string signature);
    void AddProgressionEvent(std::string status, std::string level1, std::string level2, std::int64_t score);
    void SubscribeAdImpressions(std::string placementId, std::string adObject);

private:
    PlatformJournal* _journal;
};

} // namespace Engine
