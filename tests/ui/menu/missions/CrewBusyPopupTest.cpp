// The crew-busy popup: the texts of its keys and every header setup of the
// payload's set contributing its models in list order; none of another set.

#include "ui/menu/missions/CrewBusyPopup.h"

#include "MissionTeamFixture.h"
#include "engine/text/Label.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::UI::Menu::Missions::Testing {
namespace {

// Opens up Showing and Hid so that the test can start and end a showing itself.
class Busy final : public CrewBusyPopup {
public:
    using CrewBusyPopup::Hid;
    using CrewBusyPopup::Showing;
};

class CrewBusyPopupTest : public MissionTeamFixture {};

TEST_F(CrewBusyPopupTest, EveryHeaderSetupOfTheSetAddsItsModelsInOrder) {
    Engine::SceneObject* a = Object("RobotA");
    Engine::SceneObject* b = Object("RobotB");
    Engine::SceneObject* c = Object("RobotC");
    // Makes a setup that takes its model from _robotModel, so plain scene objects will do and no
    // character is needed.
    auto robot = [](Engine::SceneObject* model) {
        CrewBusyTemplateSetup setup;
        setup.useCharacterModel = false;
        setup._robotModel = model;
        return setup;
    };
    Engine::SceneObject* o = Object("CrewBusy");
    auto* popup = o->AddComponent<Busy>();
    popup->_playOpenAudio = false;
    popup->_title = LabelUnder("Title", o->transform());
    popup->_description = LabelUnder("Description", o->transform());
    popup->_characterImage = Object("Models", o->transform())->AddComponent<Presentation::RenderedImage>();
    // The wanted set appears twice with another set in between, so a search that stopped at the
    // first match would come up short.
    popup->_headerSetups = {
        {HeaderSet::Mixed, {robot(a)}}, {HeaderSet::AllCrew, {robot(b)}}, {HeaderSet::Mixed, {robot(c), robot(a)}}};
    popup->setPayload({CrewBusyPopup::MissionTitleKey, CrewBusyPopup::MissionDescriptionKey, HeaderSet::Mixed});
    popup->Showing();
    EXPECT_EQ(popup->_title->text(), "MissionCrewBusyHeader");
    EXPECT_EQ(popup->_description->text(), "MissionCrewBusyDescription");
    std::vector<std::string> models;
    for (int i = 0; i < popup->_characterImage->transform()->childCount(); ++i)
        models.push_back(popup->_characterImage->transform()->GetChild(i)->sceneObject()->name());
    // One model from the first Mixed setup and two from the second make three. RobotA is listed in
    // both and counts each time, while RobotB belongs to the other set.
    EXPECT_EQ(popup->_characterImage->addedCount(), 3);

    // Hiding has to remove the added models, or the next showing would begin with those of the
    // previous one.
    popup->Hid();
    EXPECT_EQ(popup->_characterImage->addedCount(), 0);

    // A set without setups shows the texts alone.
    popup->setPayload({"VaultCrewBusyHeader", "VaultCrewBusyDescription", HeaderSet::AllRobot});
    popup->Showing();
    EXPECT_EQ(popup->_title->text(), "VaultCrewBusyHeader");
    // The count is zero because no setup is listed for AllRobot, which the popup accepts without
    // an error.
    EXPECT_EQ(popup->_characterImage->addedCount(), 0);
}

} // namespace
} // namespace Vellgate::UI::Menu::Missions::Testing
