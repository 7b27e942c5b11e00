#pragma once
// The account record stored whole under "halvexauth". On disk loginToken
// and halvexId hold sealed texts (AuthSecretBox); in memory the plain ones.

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "online/HalvexAuthState.h"

#include <optional>
#include <string>

namespace Vellgate::Online {

struct PersistentAuthData {
    std::optional<std::string> loginToken;
    HalvexAuthState state = HalvexAuthState::None;
    Engine::DateTime expires = Engine::DateTime::MinValue;
    std::optional<std::string> halvexId;
    std::optional<std::string> halvexTag;
    std::optional<Engine::OrderedMap<std::string, std::string>> signatures;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("PersistentAuthData")
            .Field("loginToken", &PersistentAuthData::loginToken)
            .Field("state", &PersistentAuthData::state)
            .Field("expires", &PersistentAuthData::expires)
            .Field("halvexId", &PersistentAuthData::halvexId)
            .Field("halvexTag", &PersistentAuthData::halvexTag)
            .Field("signatures", &PersistentAuthData::signatures);
    }
};

} // namespace Vellgate::Online
