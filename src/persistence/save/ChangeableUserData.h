/*
 * Gives access to the stored age, consent answers and analytics id, working directly on the record
 * behind _data. The two id methods implement the analytics store interface, so the analytics code
 * can use this object without knowing the save classes.
 */
#pragma once
// Age gate, consent answers and the analytics id (the store the analytics
// start-up keeps its user id in).

#include "analytics/IAnalyticsUserIdStore.h"
#include "persistence/ChangeableData.h"
#include "persistence/save/UserData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableUserData final : public ChangeableData<UserData>, public Analytics::IAnalyticsUserIdStore {
public:
    std::optional<int> userAge() const { return _data->userAge; }
    void setUserAge(std::optional<int> value) { _data->userAge = std::move(value); }
    int ageGateVersion() const { return _data->ageGateVersion; }
    void setAgeGateVersion(int value) { _data->ageGateVersion = std::move(value); }
    // An absent value means that no answer is stored, which is not the same as a refusal; a caller
    // that turns it into false loses that difference.
    std::optional<bool> targetedAdsAllowed() const { return _data->targetedAdsAllowed; }
    void setTargetedAdsAllowed(std::optional<bool> value) { _data->targetedAdsAllowed = std::move(value); }
    std::optional<bool> gamePersonalizationAllowed() const { return _data->gamePersonalizationAllowed; }
    void setGamePersonalizationAllowed(std::optional<bool> value) {
        _data->gamePersonalizationAllowed = std::move(value);
    }
    // The reference points into the record, so it shows the new id after setAnalyticsUserId; copy
    // the string to keep the earlier one.
    const std::string& analyticsUserId() const override { return _data->analyticsUserId; }
    void setAnalyticsUserId(std::string value) override { _data->analyticsUserId = std::move(value); }
};

} // namespace Vellgate::Persistence::Save
