/*
 * Works out the ids of feedback questions and whether a finished run makes them askable. Each kind
 * compares its designer fields with the UserFeedbackRunFacts it is given, and absent facts make
 * the powerup, world and zone kinds not askable. The enumeration names come from the type
 * registry, so the ids depend on the registered names.
 */
#include "online/services/UserFeedbackData.h"

#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "interactables/PowerupReferences.h"

#include <algorithm>

namespace Vellgate::Online {

namespace {

// The stored name of one enumeration value, as the content writes it.
template <class E>
std::string ValueName(E value) {
    const Engine::EnumInfo* info = Engine::TypeRegistry::Default().Get<E>().enumInfo();
    const Engine::EnumInfo::Entry* entry = info ? info->FindByValue(static_cast<std::int64_t>(value)) : nullptr;
    // A value without a registered name, or a type without enumeration data, falls back to its
    // number: 7 becomes "7".
    return entry ? entry->name : std::to_string(static_cast<std::int64_t>(value));
}

} // namespace

std::string PowerupUserFeedbackData::id() const { return ValueName(_powerupType); }

bool PowerupUserFeedbackData::IsAskable(const UserFeedbackRunFacts& facts) const {
    if (facts.powerupReferences == nullptr || facts.powerupsPickedUp == nullptr) return false;
    // The run lists powerups by name while the question holds a type, so the type is first turned
    // into its reference, whose powerupName is then searched for. A type without a reference is
    // never askable.
    const auto* reference = facts.powerupReferences->GetPowerupReferenceFromPowerupType(_powerupType);
    if (reference == nullptr) return false;
    return std::find(facts.powerupsPickedUp->begin(), facts.powerupsPickedUp->end(), reference->powerupName) !=
           facts.powerupsPickedUp->end();
}

// The world's key is enough; its set of zones may be empty.
bool WorldUserFeedbackData::IsAskable(const UserFeedbackRunFacts& facts) const {
    return facts.visitedAreas != nullptr && facts.visitedAreas->contains(_world);
}

std::string ZoneUserFeedbackData::id() const {
    // A filled analytics name replaces the zone's registered name. Since answers are stored under
    // the id, changing either part makes the question count as new.
    return Level::LevelWorldName(_world) + ";" + (_zoneAnalyticsName.empty() ? ValueName(_zone) : _zoneAnalyticsName);
}

bool ZoneUserFeedbackData::IsAskable(const UserFeedbackRunFacts& facts) const {
    if (facts.visitedAreas == nullptr) return false;
    // The world is looked up first, so the same zone value visited in another world does not
    // count.
    const auto found = facts.visitedAreas->find(_world);
    return found != facts.visitedAreas->end() && found->second.contains(_zone);
}

// The derived kinds name this type as their Base and register only their own fields.
void UserFeedbackData::Reflect(Engine::TypeBuilder<UserFeedbackData>& t) {
    t.Name("UserFeedbackData").Field("version", &UserFeedbackData::version).Field("_name", &UserFeedbackData::_name);
}

void RunUserFeedbackData::Reflect(Engine::TypeBuilder<RunUserFeedbackData>& t) {
    t.Name("RunUserFeedbackData")
        .Base<UserFeedbackData>()
        .Field("_requiredRunLength", &RunUserFeedbackData::_requiredRunLength);
}

void PowerupUserFeedbackData::Reflect(Engine::TypeBuilder<PowerupUserFeedbackData>& t) {
    t.Name("PowerupUserFeedbackData")
        .Base<UserFeedbackData>()
        .Field("_powerupType", &PowerupUserFeedbackData::_powerupType);
}

void WorldUserFeedbackData::Reflect(Engine::TypeBuilder<WorldUserFeedbackData>& t) {
    t.Name("WorldUserFeedbackData").Base<UserFeedbackData>().Field("_world", &WorldUserFeedbackData::_world);
}

void ZoneUserFeedbackData::Reflect(Engine::TypeBuilder<ZoneUserFeedbackData>& t) {
    t.Name("ZoneUserFeedbackData")
        .Base<UserFeedbackData>()
        .Field("_world", &ZoneUserFeedbackData::_world)
        .Field("_zone", &ZoneUserFeedbackData::_zone)
        .Field("_zoneAnalyticsName", &ZoneUserFeedbackData::_zoneAnalyticsName);
}

} // namespace Vellgate::Online
