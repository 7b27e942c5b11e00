/*
 * Defines the account states and their conversion to text, once through a switch and once through
 * a reflection table; a new or renamed state must be changed in both.
 */
#pragma once
// The account's state, stored by name in the account record.

#include <cstdint>
#include <string>

namespace Vellgate::Online {

enum class HalvexAuthState : std::int32_t {
    None = 0,
    Authenticating = 1,
    Authorized = 2,
    Error = 3,
    Invalid = 4,
    Expired = 5,
};

// Turns a state into its name, so Authorized gives "Authorized". A number outside the enumeration
// falls through the switch and comes back as decimal text, so 7 gives "7".
inline std::string HalvexAuthStateName(HalvexAuthState state) {
    switch (state) {
    case HalvexAuthState::None:
        return "None";
    case HalvexAuthState::Authenticating:
        return "Authenticating";
    case HalvexAuthState::Authorized:
        return "Authorized";
    case HalvexAuthState::Error:
        return "Error";
    case HalvexAuthState::Invalid:
        return "Invalid";
    case HalvexAuthState::Expired:
        return "Expired";
    }
    return std::to_string(static_cast<int>(state));
}

// A template, so this header needs no include of the builder's type.
template <class Builder>
void ReflectHalvexAuthState(Builder& t) {
    t.Name("HalvexAuthState")
        .Value("None", HalvexAuthState::None)
        .Value("Authenticating", HalvexAuthState::Authenticating)
        .Value("Authorized", HalvexAuthState::Authorized)
        .Value("Error", HalvexAuthState::Error)
        .Value("Invalid", HalvexAuthState::Invalid)
        .Value("Expired", HalvexAuthState::Expired);
}

} // namespace Vellgate::Online
