#pragma once
// A challenge medal for tests: its id is its name key, its sprite
// "Medals/<id>", ranked by tier.

#include "liveops/events/IMedal.h"

#include <string>
#include <utility>

namespace Vellgate::Tests {

class TestMedal final : public LiveOps::Events::IMedal {
public:
    TestMedal(std::string id, int tier) : _id(std::move(id)), _sprite("Medals/" + _id), _tier(tier) {}
    const std::string& id() const override { return _id; }
    const std::string& displayNameKey() const override { return _id; }
    int tier() const override { return _tier; }
    const std::string& sprite() const override { return _sprite; }
    Economy::LootParameters* celebrationLoot() const override { return nullptr; }
    bool IsBetterThan(const IMedal* other) const override { return !other || _tier > other->tier(); }

private:
    std::string _id;
    std::string _sprite;
    int _tier;
};

} // namespace Vellgate::Tests
