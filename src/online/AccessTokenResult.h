/*
 * Carries the account service's answer as one reflected record, its three strings optional, so a
 * missing value stays distinct from an empty one.
 */
#pragma once
// The result of the login, create and detach answers.

#include "engine/base/DateTime.h"

#include <optional>
#include <string>

namespace Vellgate::Online {

struct AccessTokenResult {
    std::optional<std::string> accessToken;
    std::optional<std::string> halvexId;
    std::optional<std::string> halvexTag;
    Engine::DateTime expires;

    // Being a template, this compiles with any builder whose Name and Field calls chain.
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AccessTokenResult")
            .Field("accessToken", &AccessTokenResult::accessToken)
            .Field("halvexId", &AccessTokenResult::halvexId)
            .Field("halvexTag", &AccessTokenResult::halvexTag)
            .Field("expires", &AccessTokenResult::expires);
    }
};

} // namespace Vellgate::Online
