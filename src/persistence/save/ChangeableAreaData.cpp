/*
 * Turns worlds and zones into strings and keeps those strings in the record's two sets. Visit,
 * HasVisited and HasVisitedWorld build their keys with the same helpers, so a lookup matches what
 * an earlier visit stored. The names in the tables are therefore part of the saved data: after a
 * changed name, older entries are no longer found.
 */
#include "persistence/save/ChangeableAreaData.h"

#include "core/logging/Log.h"

#include <cstdint>
#include <utility>

namespace Vellgate::Persistence::Save {

const std::shared_ptr<Core::Logging::Log> ChangeableAreaData::_log = Core::Logging::Log::Create("ChangeableAreaData");

namespace {

// The names the enumerations are stored under; a combination of flags reads
// as the names joined with ", ", a value without a name as its number.
template <class E, std::size_t N>
std::string FlagName(E value, const std::pair<E, const char*> (&names)[N]) {
    const auto bits = static_cast<std::int32_t>(value);
    std::string text;
    std::int32_t covered = 0;
    for (const auto& [flag, name] : names) {
        const auto f = static_cast<std::int32_t>(flag);
        // An exact match wins over any names gathered so far, and it is how the value zero gets
        // its name.
        if (f == bits) return name;
        // Zero is left out because its bits are contained in every value, which would add its name
        // to each combination.
        if (f != 0 && (bits & f) == f) {
            if (!text.empty()) text += ", ";
            text += name;
            covered |= f;
        }
    }
    // The joined names count only if they cover every bit. With names for 1 and 2, the value 3
    // gives both names, while 5 covers just 1 and becomes "5".
    return covered == bits && !text.empty() ? text : std::to_string(bits);
}

constexpr std::pair<Level::LevelWorld, const char*> WorldNames[] = {
    {Level::LevelWorld::None, "None"},
    {Level::LevelWorld::Main, "Main"},
    {Level::LevelWorld::Rooftops, "Rooftops"},
    {Level::LevelWorld::Underground, "Underground"},
    {Level::LevelWorld::MegacorpHQ, "MegacorpHQ"},
};

constexpr std::pair<Level::LevelZone, const char*> ZoneNames[] = {
    {Level::LevelZone::None, "None"},   {Level::LevelZone::Zone1, "Zone1"}, {Level::LevelZone::Zone2, "Zone2"},
    {Level::LevelZone::Zone3, "Zone3"}, {Level::LevelZone::Zone4, "Zone4"}, {Level::LevelZone::Zone5, "Zone5"},
    {Level::LevelZone::Zone6, "Zone6"}, {Level::LevelZone::Zone7, "Zone7"}, {Level::LevelZone::Zone8, "Zone8"},
};

} // namespace

std::string ChangeableAreaData::FormatArea(Level::LevelWorld world, Level::LevelZone zone) {
    return FlagName(world, WorldNames) + "-" + FlagName(zone, ZoneNames);
}

bool ChangeableAreaData::HasVisited(Level::LevelWorld world, Level::LevelZone zone) const {
    return _data->visitedAreas.contains(FormatArea(world, zone));
}

bool ChangeableAreaData::HasVisitedWorld(Level::LevelWorld world) const {
    return _data->visitedWorlds.contains(FlagName(world, WorldNames));
}

// Records the world along with the area, so clearing the areas alone leaves the world visited.
// Repeated visits add nothing, as both are sets.
void ChangeableAreaData::Visit(Level::LevelWorld world, Level::LevelZone zone) {
    _data->visitedWorlds.insert(FlagName(world, WorldNames));
    _data->visitedAreas.insert(FormatArea(world, zone));
}

void ChangeableAreaData::Debug_LogVisitedAreas() const {
    std::string text = "Visited Areas:";
    for (const std::string& area : _data->visitedAreas)
        text += "\n" + area;
    _log->Info(text);
}

} // namespace Vellgate::Persistence::Save
