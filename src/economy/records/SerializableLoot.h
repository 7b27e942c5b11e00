#pragma once
// A stored amount of one loot kind, named by its parameter id; mission
// rewards, season-pass entries and daily gifts keep their loot this way.

#include <string>

namespace Vellgate::Economy {

struct SerializableLoot {
    std::string lootParameterId;
    int amount = 0;

    friend bool operator==(const SerializableLoot&, const SerializableLoot&) = default;

    // Instantiated where the type registry registers the record, so this
    // header stays free of the registry.
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("SerializableLoot")
            .Field("lootParameterId", &SerializableLoot::lootParameterId)
            .Field("amount", &SerializableLoot::amount);
    }
};

} // namespace Vellgate::Economy
