#pragma once
// One reward of the challenge popup's next-goal box: the loot's amount and
// icon, or, completed, the XP icon without a text.

#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::UI::Menu::Challenges {

class ChallengeRewardImageDetails : public Engine::Behaviour {
public:
    ChallengeRewardImageDetails() = default;
    ChallengeRewardImageDetails(const ChallengeRewardImageDetails& other) = default;

    // Designer data.
    Engine::Image* _rewardIcon = nullptr;
    Engine::Label* _rewardText = nullptr;
    std::string _xpIcon;

    void SetRewardInfo(const Economy::Loot& loot);
    void SetAsCompleted();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeRewardImageDetails>& t);
};

} // namespace Vellgate::UI::Menu::Challenges
