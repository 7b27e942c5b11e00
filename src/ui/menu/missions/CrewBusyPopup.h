#pragma once
// Shown instead of an assignee chooser when nobody of the needed kind is
// free (the popup registry's crewBusyPopup): a title, a text and a group of
// crew or robot models. Each showing sets the texts of the payload's keys
// and, for every header setup of the payload's set in list order and every
// template setup of it in order, adds a model to the image: a character's
// in its currently selected skin (from the character data service), else
// the robot's. Hiding clears the image.
//
// Fails: a header set without setups shows the texts alone; a character the
// character data service does not know fails with the service's error.
//
// Least form: robots have no UI model on their parameters yet, so a robot
// setup names its model template itself; the still idle joins with the
// assignees' UI animations.

#include "ui/core/PopupOf.h"
#include "ui/presentation/TransformSetup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew {
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::UI::Menu::Missions {

enum class HeaderSet { AllCrew = 0, AllRobot = 1, Mixed = 2 };

struct CrewBusyPayload {
    std::string titleIDKey;
    std::string descriptionIDKey;
    HeaderSet headerSetup = HeaderSet::AllCrew;
};

struct CrewBusyTemplateSetup {
    bool useCharacterModel = true;
    Crew::CharacterParameters* _character = nullptr;
    Engine::SceneObject* _robotModel = nullptr;
    Presentation::TransformSetup _modelSetup;
};

struct CrewBusyHeaderSetup {
    HeaderSet set = HeaderSet::AllCrew;
    std::vector<CrewBusyTemplateSetup> setups;
};

class CrewBusyPopup : public Core::PopupOf<CrewBusyPayload> {
public:
    static constexpr const char* MissionTitleKey = "MissionCrewBusyHeader";
    static constexpr const char* MissionDescriptionKey = "MissionCrewBusyDescription";

    CrewBusyPopup() = default;
    CrewBusyPopup(const CrewBusyPopup& other);

    // Designer data.
    Presentation::RenderedImage* _characterImage = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Label* _description = nullptr;
    std::vector<CrewBusyHeaderSetup> _headerSetups;

    // The character data service (may answer none: no character models).
    static void InitializeType(std::function<Crew::ICharacterDataService*()> characterDataService);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CrewBusyPopup>& t);

protected:
    void Showing() override;
    void Hid() override;
};

template <class Builder>
void ReflectHeaderSet(Builder& t) {
    t.Name("HeaderSet")
        .Value("AllCrew", HeaderSet::AllCrew)
        .Value("AllRobot", HeaderSet::AllRobot)
        .Value("Mixed", HeaderSet::Mixed);
}
void ReflectCrewBusyTemplateSetup(Engine::TypeBuilder<CrewBusyTemplateSetup>& t);
void ReflectCrewBusyHeaderSetup(Engine::TypeBuilder<CrewBusyHeaderSetup>& t);

} // namespace Vellgate::UI::Menu::Missions
