#pragma once
// The robots as the designers list them (a data asset; the loading
// payload's "robots"): every robot list follows its order. It also makes
// the reward kind that unlocks each robot (with its colour's celebration,
// built on first request and kept) and the research robot table: one entry
// per enabled robot in order, weight its maximum stars (the maximum level
// ÷ 10, remainder dropped), amount 1, built on first read and kept.
//
// Names: a robot's id is its asset's name; NameAssets names every robot
// asset under RobotsFolder after its file.
//
// Fails: a colour without celebration data logs "No flow found for color
// affinity: <colour>" (the colour's text key) and its robots' reward kind
// has no celebration.

#include "crew/robots/RobotCelebrationData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AssetDatabase;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class FixedAmountLootTable;
class RobotLootParameters;
} // namespace Vellgate::Economy
namespace Vellgate::Crew {
class RobotParameters;
}

namespace Vellgate::Crew::Robots {

class RobotParameterStore final {
public:
    static constexpr const char* RobotsFolder = "Crew/Robots";
    static constexpr int LevelsForEvolution = 10;

    RobotParameterStore();
    ~RobotParameterStore();

    std::vector<RobotParameters*> _robots;
    std::vector<RobotCelebrationData> _celebrationData;

    const std::vector<RobotParameters*>& GetRobotParameters() const { return _robots; }
    // Null when no robot has the id.
    RobotParameters* GetParametersFor(std::string_view id) const;
    Economy::RobotLootParameters& GetLootParameter(RobotParameters& robotParameters);
    // Null when no celebration data names the colour.
    Onboarding::AbstractCelebrationFlowBase* GetFlow(const Hideout::ColorAffinity* colorAffinity) const;
    const Economy::FixedAmountLootTable& dynamicRobotLootTable();

    static void NameAssets(Engine::AssetDatabase& database);

    static void Reflect(Engine::TypeBuilder<RobotParameterStore>& t);

private:
    const RobotCelebrationData* FindCelebration(const Hideout::ColorAffinity* colorAffinity) const;

    std::map<std::string, std::shared_ptr<Economy::RobotLootParameters>, std::less<>> _robotLootParams;
    std::shared_ptr<Economy::FixedAmountLootTable> _dynamicRobotLootTable;
};

} // namespace Vellgate::Crew::Robots
