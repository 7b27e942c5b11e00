#pragma once
// The ad system's start as the analytics start-up makes it after the age
// gate (answered by shop's IAdSystem): the analytics user id, whether
// targeted ads are allowed, whether the player is an adult, and the age.

#include <string>

namespace Vellgate::Analytics {

class IAdSystemStart {
public:
    virtual ~IAdSystemStart() = default;
    virtual void Init(const std::string& userId, bool targetedAdsAllowed, bool isUserAdult, int userAge) = 0;
};

} // namespace Vellgate::Analytics
