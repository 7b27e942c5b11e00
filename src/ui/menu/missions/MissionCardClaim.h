#pragma once
// The card of a finished, unclaimed mission: the icon of the best reward
// the crew's power reaches (the last one whose requirement it meets), or
// the fallback sprite when it reaches none, with the glow running.
//
// A tap claims the mission once: it completes the mission onboarding keys
// (the first time), takes the crew, blocks slide-ins and asks the mission
// service for the claim. A refused claim unblocks slide-ins and logs
// "Could not claim assignment: " with the mission's text form to the
// console, changing nothing. A paid one closes the current popup and
// shows the celebration popup: the mission assignment headline with the
// crew, and the paid rewards as its content (none for a crew below every
// requirement); slide-ins are unblocked once it has hidden. Taps after the
// first successful claim are ignored.

#include "ui/menu/missions/MissionCard.h"

#include <string>

namespace Engine {
class Image;
}
namespace Vellgate::Economy {
class MissionAssignmentLootParameters;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class GlowEffect;
}

namespace Vellgate::UI::Menu::Missions {

class MissionCardClaim : public MissionCard {
public:
    static constexpr const char* CelebrationPopup = "celebrationPopup";

    MissionCardClaim() = default;
    MissionCardClaim(const MissionCardClaim& other);

    // Designer data.
    Engine::Image* _rewardImage = nullptr;
    Economy::MissionAssignmentLootParameters* _missionAssignmentLootParameters = nullptr;
    std::string _fallbackSprite;
    Core::GlowEffect* _glowEffect = nullptr;
    Onboarding::OnboardingSaveKey* _missionOnboardingSaveKey = nullptr;
    Onboarding::OnboardingSaveKey* _missionOnboardingClaimSaveKey = nullptr;

    void Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment, const Localization::IStrings* strings,
              Hideout::Missions::MissionService* missionService, Core::IUISystem* uiSystem) override;
    void OnClicked() override;
    void RefreshReward();
    bool claimed() const { return _claimed; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionCardClaim>& t);

private:
    bool _claimed = false;
};

} // namespace Vellgate::UI::Menu::Missions
