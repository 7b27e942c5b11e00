#pragma once
// The details of a running mission (the popup registry's
// missionInProgressDetailsPopup): the mission's title, the team as
// read-only team cards, the rewards the team's power has earned (in the
// modified colour while the mission-reward bonus effect is active), a
// countdown to the end (now + the time left, in local time) with the
// ticking watch hand, and the finish-now button with the price of the time
// left (FinishCost), refreshed at each countdown update and on focus.
//
// The popup closes itself when the mission has no time left (at a
// countdown update or its end); while another popup is above it, it closes
// when it comes back on top. Shown without a mission, it closes at once.
//
// Least form: the mission's banner is its title label.

#include "engine/base/Subscription.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/PopupOf.h"
#include "ui/menu/missions/FinishCost.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew {
class IBonusEffectService;
}
namespace Vellgate::Hideout::Missions {
class MissionAssignment;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Presentation {
class RewardBox;
}

namespace Vellgate::UI::Menu::Missions {

class IMissionDetailsServices;
class MissionFinishButton;
class MissionTeamCard;
class WatchArmMovement;

struct MissionInProgressDetailsPayload {
    std::shared_ptr<Hideout::Missions::MissionAssignment> assignment;
};

class MissionInProgressDetailsPopup : public Core::PopupOf<MissionInProgressDetailsPayload> {
public:
    using Payload = MissionInProgressDetailsPayload;

    MissionInProgressDetailsPopup() = default;
    MissionInProgressDetailsPopup(const MissionInProgressDetailsPopup& other);
    ~MissionInProgressDetailsPopup() override;

    // Designer data.
    Engine::Label* _titleLabel = nullptr;
    MissionTeamCard* _teamCardTemplate = nullptr;
    Engine::Transform* _teamContainer = nullptr;
    Core::BaseLayout* _teamLayout = nullptr;
    Engine::Transform* _rewardsContainer = nullptr;
    Core::BaseLayout* _rewardsLayout = nullptr;
    Presentation::RewardBox* _rewardBox = nullptr;
    Core::Countdown* _countdown = nullptr;
    WatchArmMovement* _watchMover = nullptr;
    MissionFinishButton* _finishButton = nullptr;
    FinishCost _finishCost;
    std::vector<Core::LabelLocalization> _textLocalizations;
    Onboarding::OnboardingSaveKey* _robotOnboardingSaveKey = nullptr;

    Hideout::Missions::MissionAssignment* assignment() const { return payload().assignment.get(); }
    const std::vector<MissionTeamCard*>& teamCards() const { return _teamCards; }
    const std::vector<Presentation::RewardBox*>& rewards() const { return _rewards; }
    // The price for the time left now.
    void RefreshFinishCost();
    // The game's services unless tests hand their own.
    void SetServices(std::shared_ptr<IMissionDetailsServices> services) { _services = std::move(services); }

    // The bonus-effect service (may answer none: no modified colour).
    static void InitializeType(std::function<Crew::IBonusEffectService*()> bonusEffects);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionInProgressDetailsPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;
    void GainedFocus() override;
    void Hid() override;

private:
    void BuildTeamCards();
    void BuildRewards();
    void Clear();
    void OnCountdownUpdated();
    void CloseWhenOnTop();
    bool timeIsUp() const;

    std::shared_ptr<IMissionDetailsServices> _services;
    std::vector<MissionTeamCard*> _teamCards;
    std::vector<Presentation::RewardBox*> _rewards;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _countdownFinished;
    bool _closePending = false;
};

} // namespace Vellgate::UI::Menu::Missions
