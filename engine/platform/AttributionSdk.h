#pragma once
// The attribution SDK's stand-in (provider "Attribution"): the custom user
// id, limited data sharing, start-up, stopping and resuming all tracking,
// named events with attributes, revenue and ad revenue. It only records
// each call in the journal: whether a call may be made (consent, the kill
// switch) is the game's analytics' business. Safe from any thread.

#include "engine/platform/PlatformValue.h"

#include <string>

namespace Engine {

class PlatformJournal;

class AttributionSdk {
public:
    explicit AttributionSdk(PlatformJournal& journal) : _journal(&journal) {}

    void SetCustomUserId(std::string userId);
    void SetLimitDataSharing(bool limited);
    void Init();
    void StopTracking();
    void ResumeTracking();
    void TrackEvent(std::string name, PlatformValue::TextPairs attributes);
    void TrackRevenue(std::string currency, double amount, std::string productSku, std::string productName,
                      std::string productCategory, int productQuantity, double productPrice);
    void TrackAdRevenue(std::string adPlatform, std::string currency, double revenue, std::string networkName);

private:
    PlatformJournal* _journal;
};

} // namespace Engine
