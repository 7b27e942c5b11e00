#pragma once
// The error codes of the account service (category "HalvexAuth"): 1 and 2
// are made by the client, the codes from 1000 on come from the service.

#include "online/Error.h"

#include <cstdint>

namespace Vellgate::Online {

enum class HalvexAuthError : std::int32_t {
    Unknown = 0,
    NoPlatformsLoggedIn = 1,
    ResponseError = 2,
    UserNotFound = 1000,
    InvalidSocialNetworkToken = 1001,
    InvalidAppIdentifier = 1003,
    SocialNetworkAccountMismatch = 1005,
    InvalidHalvexId = 1007,
    InvalidRequest = 1008,
    SocialNetworkAccountAlreadyUsed = 1009,
    InvalidAndroidAccountIdToken = 1010,
    IosGameServicePublicKeyError = 1011,
    InvalidIosGameServiceSignature = 1012,
    IosGameServiceAccountAlreadyUsed = 1013,
    IosGameServiceAccountMismatch = 1014,
    AndroidAccountAlreadyUsed = 1015,
    AndroidAccountMismatch = 1016,
    AmbiguousCredentials = 1017,
    InternalError = 1018,
    Timeout = 1019,
    InvalidTemporaryCode = 1020,
    InvalidHalvexAuthToken = 1100,
    AppIdentifierMismatch = 1103,
    AccessTokenExpired = 1110,
};

class HalvexAuthErrorExtensions {
public:
    HalvexAuthErrorExtensions() = delete;
    // Unknown for another category or a code the enumeration lacks.
    static HalvexAuthError GetHalvexAuthError(const Error& error);
    static std::int32_t GetErrorCode(HalvexAuthError value) { return static_cast<std::int32_t>(value); }
};

} // namespace Vellgate::Online
