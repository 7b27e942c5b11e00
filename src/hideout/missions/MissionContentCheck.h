#pragma once
// The content check of the mission generators, beyond what loading checks:
// every entry of every MissionGenerator has its title text ("Mission_" +
// guid) in English and a guid no other entry of that generator has, and
// every mission a shipped build made (the ShippedMissionList assets: a
// version and a guid each) can still be rebuilt, i.e. each
// CompatibilityMissionGenerator lists in _allGenerators a generator of that
// version with an entry of that guid. A problem names the file and field.

#include "engine/assets/ContentCheck.h"

#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Hideout::Missions {

// One mission kind a shipped build made: saved records of it may exist.
struct ShippedMission {
    int version = 0;
    std::string guid;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ShippedMission").Field("version", &ShippedMission::version).Field("guid", &ShippedMission::guid);
    }
};

// The committed list of the shipped mission kinds; entries are only ever added.
class ShippedMissionList {
public:
    std::vector<ShippedMission> _missions;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ShippedMissionList").Field("_missions", &ShippedMissionList::_missions);
    }
};

class MissionContentCheck {
public:
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::Hideout::Missions
