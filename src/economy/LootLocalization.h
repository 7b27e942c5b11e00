#pragma once
// The text keys of a loot kind's name. Either record may be missing in
// designer data (the kind then has no name).

#include "localization/StringIDKey.h"

#include <optional>

namespace Vellgate::Economy {

struct LootLocalization {
    std::optional<Localization::StringIDKey> single;
    std::optional<Localization::StringIDKey> plural;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("LootLocalization")
            .Field("single", &LootLocalization::single)
            .Field("plural", &LootLocalization::plural);
    }
};

} // namespace Vellgate::Economy
