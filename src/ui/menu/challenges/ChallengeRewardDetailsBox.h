#pragma once
// The challenge popup's next-goal box: the next medal's image and name, the
// event icon, the goal's text and its first two rewards (the second hidden
// when the goal has one); or, every medal earned,
// "ChallengePopupChallengeCompleted" with the first reward's completed look.

#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
class IChallengeEventGoal;
} // namespace Vellgate::LiveOps::Events
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Menu::Challenges {

class ChallengeRewardImageDetails;

class ChallengeRewardDetailsBox : public Engine::Behaviour {
public:
    ChallengeRewardDetailsBox() = default;
    ChallengeRewardDetailsBox(const ChallengeRewardDetailsBox& other) = default;

    // Designer data.
    Engine::Image* _medalImage = nullptr;
    Engine::Label* _medalText = nullptr;
    Engine::Image* _challengeIcon = nullptr;
    Engine::Label* _challengeGoalText = nullptr;
    Core::BaseLayout* _rewardLayout = nullptr;
    ChallengeRewardImageDetails* _rewardDetails1 = nullptr;
    ChallengeRewardImageDetails* _rewardDetails2 = nullptr;
    Engine::SceneObject* _goalInfoContainer = nullptr;
    Engine::Label* _challengeCompletedText = nullptr;

    // goal null (no goal of the medal's tier): the texts are left empty.
    void SetNextChallengeDetails(const LiveOps::Events::IChallengeEventGoal* goal, const std::string& medalSprite,
                                 const LiveOps::Events::IChallengeEvent& challengeEvent, const std::string& medalName);
    void SetToChallengeCompletedState();

    static void InitializeType(Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeRewardDetailsBox>& t);
};

} // namespace Vellgate::UI::Menu::Challenges
