#pragma once
// Where the one analytics user id is kept for good (answered by the user
// save, persistence/save's ChangeableUserData): empty until the analytics
// start-up stores one.

#include <string>

namespace Vellgate::Analytics {

class IAnalyticsUserIdStore {
public:
    virtual ~IAnalyticsUserIdStore() = default;
    virtual const std::string& analyticsUserId() const = 0;
    virtual void setAnalyticsUserId(std::string value) = 0;
};

} // namespace Vellgate::Analytics
