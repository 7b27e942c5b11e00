#pragma once
// The reward of a coming milestone as its chunk shows it: the loot itself
// (opaque to the level) and what the chunk needs to make its model. The
// milestone manager, which knows the reward kinds, fills it in.

#include <memory>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::Level {

struct MilestoneReward {
    std::shared_ptr<const Economy::Loot> loot;
    // The run distance of the milestone the reward was decided for.
    int milestone = 0;
    // The reward kind's text form, for messages.
    std::string parametersText;
    // Set when the kind is an in-run reward kind.
    bool isInRunLoot = false;
    const Engine::SceneObject* inRunTemplate = nullptr;
    const Engine::SceneObject* ingameTemplate = nullptr;
};

} // namespace Vellgate::Level
