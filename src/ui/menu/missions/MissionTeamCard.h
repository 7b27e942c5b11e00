#pragma once
// One slot of a mission team in the mission popups: the slot's colour (its
// card colour and token; the default colour without one), and either the
// plus sign of an empty slot or the assignee with stars, strength in this
// mission, ability icon (only once the robot onboarding is done) and model.
// An assignee matching the slot's colour gets the glow border in the
// colour's mission glow, the tab in its accent and the bonus caption in the
// stroked font. A started mission shows the overlay and ignores taps.
//
// A tap (unstarted mission) first completes the card's onboarding key, then
// looks for anyone who can join the pending team: every mission assignee
// (characters, then robots) that is assignable and not yet pending is tried
// with the team; on an empty card one the service refuses as part of the
// group is skipped. The first fit opens the mission assignee chooser with
// this slot's colour, assignee and the pending team; with none the
// crew-busy popup opens ("MissionCrewBusyHeader", "MissionCrewBusyDescription",
// the mixed set). The chooser's pick becomes the slot's pending assignee
// (none clears it); the details popup refreshes the cards on regaining focus.
//
// Least form: the card module's colour presets are one tinted card image,
// the bottom tab is one image.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class Material;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew::Abilities {
class MissionAbilityCalculation;
}
namespace Vellgate::Economy {
class INewItemFlags;
}
namespace Vellgate::Hideout {
class IMissionAssignee;
namespace Assignments {
class AssignmentService;
}
namespace Missions {
class MissionAssignment;
class MissionSlotData;
} // namespace Missions
} // namespace Vellgate::Hideout
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Presentation {
class AssigneeStarDisplay;
class RenderedImage;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::UI::Menu::Missions {

class IMissionTeamPopups;

class MissionTeamCard : public Engine::Behaviour {
public:
    MissionTeamCard() = default;
    // A copy (an instantiated template) takes the designer data only.
    MissionTeamCard(const MissionTeamCard& other);
    ~MissionTeamCard() override;

    // Designer data.
    Engine::Button* _button = nullptr;
    Engine::Image* _cardImage = nullptr;
    Core::ColorAsset* _defaultColor = nullptr;
    Engine::SceneObject* _plusImage = nullptr;
    Presentation::RenderedImage* _renderedImage = nullptr;
    Engine::Image* _tokenImage = nullptr;
    std::string _powerIcon;
    Engine::Label* _valueLabel = nullptr;
    Engine::Image* _valueTypeImage = nullptr;
    Core::BaseLayout* _valueLayout = nullptr;
    Engine::Image* _abilityImage = nullptr;
    Engine::SceneObject* _overlay = nullptr;
    Engine::SceneObject* _filledContainer = nullptr;
    Engine::Image* _powerBorder = nullptr;
    Engine::SceneObject* _powerBorderContainer = nullptr;
    Engine::SceneObject* _dropShadow = nullptr;
    bool _usePowerBorder = true;
    Engine::Image* _bottomTab = nullptr;
    Core::ColorAsset* _bottomTabDefaultColor = nullptr;
    Engine::Label* _bonusLabel = nullptr;
    std::shared_ptr<Engine::Material> _bonusFontDefault;
    std::shared_ptr<Engine::Material> _bonusFontStroked;
    Presentation::AssigneeStarDisplay* _starsDisplay = nullptr;
    Onboarding::OnboardingSaveKey* _onboardingSaveKey = nullptr;

    void Init(int slotId, const Hideout::Missions::MissionSlotData* slotData,
              Hideout::Missions::MissionAssignment* assignment, Hideout::IMissionAssignee* assignee,
              const Crew::Abilities::MissionAbilityCalculation& calculation, bool abilityUnlocked);
    void RefreshCalculation(const Crew::Abilities::MissionAbilityCalculation& calculation);
    void OnButtonPressed();
    void OnMemberSelected(Hideout::IMissionAssignee* selection);

    Hideout::IMissionAssignee* assignedAssignee() const { return _assignee; }
    int slotId() const { return _slotId; }
    bool colorMatch() const { return _colorMatch; }

    // The save's inventory, stored by the details popup when it loads; the
    // cell contents read the new-item flags through it.
    static Economy::INewItemFlags* inventoryService;
    // The assignment service and the popups (the game's: the view services
    // and the UI system); tests hand their own.
    static void SetServices(Hideout::Assignments::AssignmentService* assignments, IMissionTeamPopups* popups);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionTeamCard>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float SlotStrength(const Crew::Abilities::MissionAbilityCalculation& calculation) const;
    void SetValue(float value);

    int _slotId = -1;
    const Hideout::Missions::MissionSlotData* _slotData = nullptr;
    Hideout::Missions::MissionAssignment* _assignment = nullptr;
    Hideout::IMissionAssignee* _assignee = nullptr;
    bool _abilityUnlocked = false;
    bool _colorMatch = false;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Missions
