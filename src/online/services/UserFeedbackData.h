#pragma once
// One question of the after-run feedback prompt (designer data). Its id
// keys the answers in the save; raising version makes it askable again
// before its individual interval has passed. Each kind says whether the
// run just played makes it askable; the base asks nothing.
//
// Kinds and ids: RunUserFeedbackData "Run<length>" (a run longer than the
// length), PowerupUserFeedbackData the powerup type's name (the powerup
// was picked up), WorldUserFeedbackData the world's name (visited),
// ZoneUserFeedbackData "<world>;<zone analytics name, else zone name>"
// (that zone of that world visited).

#include "engine/base/OrderedMap.h"
#include "interactables/PowerupType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <set>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Interactables {
class PowerupReferences;
}

namespace Vellgate::Online {

// What a question may look at of the run just played.
struct UserFeedbackRunFacts {
    int runDistance = 0;
    // The names under which the run lists picked-up powerups.
    const std::vector<std::string>* powerupsPickedUp = nullptr;
    const Engine::OrderedMap<Level::LevelWorld, std::set<Level::LevelZone>>* visitedAreas = nullptr;
    const Interactables::PowerupReferences* powerupReferences = nullptr;
};

class UserFeedbackData {
public:
    virtual ~UserFeedbackData() = default;

    int version = 0;
    std::string _name;

    virtual std::string id() const { return {}; }
    const std::string& nameIDKey() const { return _name; }
    virtual bool IsAskable(const UserFeedbackRunFacts&) const { return false; }

    static void Reflect(Engine::TypeBuilder<UserFeedbackData>& t);
};

class RunUserFeedbackData final : public UserFeedbackData {
public:
    int _requiredRunLength = 100;
    std::string id() const override { return "Run" + std::to_string(_requiredRunLength); }
    bool IsAskable(const UserFeedbackRunFacts& facts) const override { return facts.runDistance > _requiredRunLength; }
    static void Reflect(Engine::TypeBuilder<RunUserFeedbackData>& t);
};

class PowerupUserFeedbackData final : public UserFeedbackData {
public:
    Interactables::PowerupType _powerupType = Interactables::PowerupType::None;
    std::string id() const override;
    bool IsAskable(const UserFeedbackRunFacts& facts) const override;
    static void Reflect(Engine::TypeBuilder<PowerupUserFeedbackData>& t);
};

class WorldUserFeedbackData final : public UserFeedbackData {
public:
    Level::LevelWorld _world = Level::LevelWorld::Main;
    std::string id() const override { return Level::LevelWorldName(_world); }
    bool IsAskable(const UserFeedbackRunFacts& facts) const override;
    static void Reflect(Engine::TypeBuilder<WorldUserFeedbackData>& t);
};

class ZoneUserFeedbackData final : public UserFeedbackData {
public:
    Level::LevelWorld _world = Level::LevelWorld::Main;
    Level::LevelZone _zone = Level::LevelZone::Zone1;
    std::string _zoneAnalyticsName;
    std::string id() const override;
    bool IsAskable(const UserFeedbackRunFacts& facts) const override;
    static void Reflect(Engine::TypeBuilder<ZoneUserFeedbackData>& t);
};

} // namespace Vellgate::Online
