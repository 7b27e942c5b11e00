// The mission flow on the real popup: which model slot each assignee takes
// (the medium pair for exactly two, crew before robots), an assignee beyond
// the slots skipped with an error, the rewards listed up to the loot
// elements, and the models cheering in turn while the flow waits.
#include "onboarding/celebrations/MissionCelebrationFlow.h"

#include "CelebrationFixture.h"
#include "crew/IAssigneeStats.h"
#include "crew/IRobotData.h"
#include "crew/RobotParameters.h"
#include "crew/robots/RobotModel.h"
#include "economy/MissionAssignmentLootParameters.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/base/Event.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/missions/MissionAssignmentLoot.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/TransformSetup.h"
#include "ui/presentation/UIAnimatable.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;
using UI::Presentation::RenderedImage;

namespace {

// A model that notes its cheers as "<name> big" / "<name> small".
class CheeringModel : public UI::Presentation::UIAnimatable {
public:
    // Not owned. It has to be set before the first cheer, as Note writes through it without a
    // check.
    std::vector<std::string>* noted = nullptr;
    // Copies the list pointer as well, so the clones shown by the popup write into the same list
    // as the template they came from.
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new CheeringModel(*this));
    }
    void PlayStillIdleAnimation() override {}
    void PlaySteadyIdleAnimation() override {}
    void PlayFreeIdleAnimation() override {}
    void PlaySmallCelebrationAnimation(bool) override { Note("small"); }
    void PlayBigCelebrationAnimation() override { Note("big"); }
    void PlayDefeatedIdleAnimation() override {}
    void SetSpeed(float) override {}
    // Reports that cheering is supported, so that the flow has a reason to ask for it.
    bool hasCelebration() const override { return true; }

private:
    // Uses the scene object's name, which for a clone ends in "(Clone)". An entry such as
    // "A(Clone) small" therefore shows that the model on screen cheered and not its template.
    void Note(const char* what) { noted->push_back(sceneObject()->name() + " " + what); }
};

// The least an assignee needs to be shown: a model to clone and one neutral setup, used for every
// place it can appear. Materials and colours are null, and the change event is never raised in
// these tests.
class Presentation final : public UI::Presentation::IAssigneePresentation {
public:
    UI::Presentation::UIAnimatable* model = nullptr;
    std::string displayName() const override { return "Crew"; }
    UI::Presentation::UIAnimatable* uiTemplate() const override { return model; }
    std::shared_ptr<Engine::Material> defaultMaterial() const override { return nullptr; }
    const UI::Presentation::AssigneeMaterials* assigneeMaterials() const override { return nullptr; }
    const UI::Presentation::TransformSetup& uiTransformSetup() const override { return setup; }
    const UI::Presentation::TransformSetup& inWorldTransformSetup() const override { return setup; }
    const UI::Presentation::TransformSetup& uiThumbnailTransformSetup() const override { return setup; }
    bool thumbnailForceStillIdle() const override { return false; }
    const UI::Presentation::TransformSetup& uiAssigneePopupCellTransformSetup() const override { return setup; }
    const UI::Presentation::TransformSetup& uiResearchAssignmentCellTransformSetup() const override { return setup; }
    const Hideout::ColorAffinity* colorAffinity() const override { return nullptr; }
    Engine::EventView<UI::Presentation::UIAnimatable*> onPresentationChanged() override { return changed.view(); }
    UI::Presentation::TransformSetup setup;
    Engine::Event<UI::Presentation::UIAnimatable*> changed;
};

// A crew member shown by its presentation's model.
class CrewMember final : public Hideout::IMissionAssignee, public Crew::IAssigneeStats {
public:
    // One string serves as id, assignee id and display name, so a test can find a member in an
    // error message by the name it gave.
    explicit CrewMember(std::string name) : _id(std::move(name)) {}
    const std::string& assigneeId() const override { return _id; }
    const std::string& id() const override { return _id; }
    bool isUnlocked() const override { return true; }
    bool isAssignable() const override { return false; }
    int stars() const override { return 1; }
    int maxStars() const override { return 5; }
    int missionPowerProvided() const override { return 10; }
    int level() const override { return 1; }
    bool hasNextLevel() const override { return true; }
    int maxLevel() const override { return 50; }
    bool canLevelUp() const override { return false; }
    Hideout::Assignments::IAssignment* currentAssignment() const override { return nullptr; }
    const std::string& displayName() const override { return _id; }
    const Hideout::ColorAffinity* colorAffinity() const override { return nullptr; }
    // The interface wants a mutable pointer from a const method, hence the cast. The pointer is
    // good for as long as this member exists.
    UI::Presentation::IAssigneePresentation* presentation() const override {
        return const_cast<Presentation*>(&_presentation);
    }
    Presentation _presentation;

private:
    std::string _id;
};

// A robot shown by its presentation's robot model (with a shadow).
class Robot final : public Crew::IRobotData {
public:
    // Being an IRobotData is what sets it apart from CrewMember; its levels, costs and powers are
    // fixed fillers that these tests do not check.
    explicit Robot(std::string name) : _id(std::move(name)) {}
    const Crew::RobotParameters& parameters() const override { return _parameters; }
    const std::string& id() const override { return _id; }
    const std::string& assigneeId() const override { return _id; }
    bool isUnlocked() const override { return true; }
    bool isAssignable() const override { return false; }
    int stars() const override { return 1; }
    int maxStars() const override { return 5; }
    const Hideout::ColorAffinity* colorAffinity() const override { return nullptr; }
    std::optional<int> robotLevel() const override { return 1; }
    int level() const override { return 1; }
    int maxLevel() const override { return 10; }
    bool hasNextLevel() const override { return true; }
    bool giveStarNextLevel() const override { return false; }
    bool canLevelUp() const override { return false; }
    std::optional<std::vector<Economy::CurrencyItem>> GetCostToLevelUp() const override { return std::nullopt; }
    bool TryLevelUp(std::optional<std::vector<Economy::CurrencyItem>>&) override { return false; }
    void Unlock() override {}
    bool newlyUpgradeable() override { return false; }
    void WasSeen() override {}
    int missionPowerProvided() const override { return 5; }
    int hackingPowerProvided() const override { return 5; }
    const Crew::Abilities::EffectiveAbility* ability() const override { return nullptr; }
    Hideout::Assignments::IAssignment* currentAssignment() const override { return nullptr; }
    UI::Presentation::IAssigneePresentation* presentation() const override {
        return const_cast<Presentation*>(&_presentation);
    }
    Presentation _presentation;

private:
    std::string _id;
    Crew::RobotParameters _parameters;
};

class MissionCelebrationFlowTest : public CelebrationFixture {
protected:
    ~MissionCelebrationFlowTest() override { MissionCelebrationFlow::ResetForTests(); }

    // Numbers the slots from 0 in their names, so ActiveSlots can report which list and which
    // position was used, such as "Medium0".
    std::vector<RenderedImage*> Slots(Engine::SceneObject& root, const std::string& name, int count) {
        std::vector<RenderedImage*> slots;
        for (int i = 0; i < count; ++i)
            slots.push_back(
                Element(name + std::to_string(i), true, root.transform()).sceneObject()->AddComponent<RenderedImage>());
        return slots;
    }
    // Builds four slot lists, large and small with three places each and medium and medium-small
    // with two. The number of reward rows is left to the test, so that it can offer more rewards
    // than there are rows.
    MissionCelebrationFlow* Template(int elements) {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate("Mission", std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<MissionCelebrationFlow>();
        flow->_largeAssigneeRenders = Slots(*object, "Large", 3);
        flow->_smallAssigneeRenders = Slots(*object, "Small", 3);
        flow->_mediumAssigneeRenders = Slots(*object, "Medium", 2);
        flow->_mediumSmallAssigneeRenders = Slots(*object, "MediumSmall", 2);
        for (int j = 0; j < elements; ++j) {
            auto& element = Element("Reward" + std::to_string(j), true, object->transform());
            MissionCelebrationLootElement row;
            row._sceneObject = element.sceneObject();
            row._image = Element("Icon", true, &element).sceneObject()->AddComponent<Engine::Image>();
            auto& amount = Element("Amount", true, &element);
            row._amountText = amount.sceneObject()->AddComponent<Engine::Label>();
            row._amountColorSetter = amount.sceneObject()->AddComponent<UI::Core::SetGraphicColor>();
            flow->_lootElements.push_back(row);
        }
        // The two colours carry no values; tests tell them apart by address.
        flow->_regularAmountColor = &regular;
        flow->_modifiedAmountColor = &modified;
        return flow;
    }
    // The model has its list set while it is still a template, because the clones take the pointer
    // from it. The member is held by unique pointer, so the returned reference stays good when
    // further members are added in the same call.
    CrewMember& Member(const std::string& name) {
        crew.push_back(std::make_unique<CrewMember>(name));
        Engine::SceneObject* model =
            Engine::SceneManager::active()->CreateTemplate(name, std::make_unique<Engine::RectTransform>());
        auto* cheering = model->AddComponent<CheeringModel>();
        cheering->noted = &cheers;
        crew.back()->_presentation.model = cheering;
        return *crew.back();
    }
    // A robot whose model's shadow object starts off.
    Robot& RobotNamed(const std::string& name) {
        robots.push_back(std::make_unique<Robot>(name));
        Engine::SceneObject* model =
            Engine::SceneManager::active()->CreateTemplate(name, std::make_unique<Engine::RectTransform>());
        auto* animation = model->AddComponent<Crew::Robots::RobotUIAnimation>();
        auto& shadow = Element("Shadow", false, model->transform());
        animation->_shadowConstraint = shadow.sceneObject()->AddComponent<Engine::PositionConstraint>();
        // Switched off on purpose: a robot seen with its shadow on can then only have got it from
        // the flow.
        shadow.sceneObject()->SetActive(false);
        robots.back()->_presentation.model = animation;
        return *robots.back();
    }
    // Opens the popup with one mission entry and returns the flow on show, which is a different
    // object from the template passed in. Null means that no flow of this type is showing.
    MissionCelebrationFlow* Open(MissionCelebrationFlow* flow, std::vector<Hideout::IAssignee*> assignees,
                                 std::vector<int> rewardAmounts) {
        // The kind is one member shared by all calls, so each call points it at its own template
        // first. A test that opens several popups in a loop must dismiss one before opening the
        // next.
        kind._celebrationFlow = flow;
        auto loot = std::make_shared<Hideout::Missions::MissionAssignmentLoot>(&kind, 1, std::move(assignees));
        auto entry = std::make_shared<PresentationObject>(loot);
        std::vector<std::shared_ptr<const Economy::Loot>> rewards;
        for (int amount : rewardAmounts)
            rewards.push_back(std::make_shared<const Economy::Loot>(coins, amount));
        // The rewards hang below the mission's own loot as sub-rewards, and it is these that the
        // flow lists in its rows.
        entry->subRewards = std::move(rewards);
        popup->Open(*ui, {{entry}, false, [this] { ++dismissed; }});
        return dynamic_cast<MissionCelebrationFlow*>(popup->currentFlow());
    }
    // Goes through the lists in a fixed order, large, small, medium, medium-small, and not in the
    // order of the assignees. Expected lists have to be written in that order too.
    static std::vector<std::string> ActiveSlots(const MissionCelebrationFlow& flow) {
        std::vector<std::string> active;
        for (const auto* slots : {&flow._largeAssigneeRenders, &flow._smallAssigneeRenders,
                                  &flow._mediumAssigneeRenders, &flow._mediumSmallAssigneeRenders})
            for (RenderedImage* slot : *slots)
                if (slot->sceneObject()->activeSelf()) active.push_back(slot->sceneObject()->name());
        return active;
    }

    Economy::MissionAssignmentLootParameters kind;
    Economy::LootParameters* coins = Plain("Coins");
    UI::Core::ColorAsset regular;
    UI::Core::ColorAsset modified;
    std::vector<std::unique_ptr<CrewMember>> crew;
    std::vector<std::unique_ptr<Robot>> robots;
    std::vector<std::string> cheers;
    int dismissed = 0;
};

TEST_F(MissionCelebrationFlowTest, EachAssigneeTakesTheSlotOfItsCount) {
    struct Row {
        int members;
        std::vector<std::string> slots;
    };
    // The number of assignees picks the list: exactly two use the medium pair, while one and three
    // both use the large slots.
    const Row rows[] = {
        {1, {"Large0"}},
        {2, {"Medium0", "Medium1"}},
        {3, {"Large0", "Large1", "Large2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.members);
        std::vector<Hideout::IAssignee*> team;
        for (int i = 0; i < row.members; ++i)
            team.push_back(&Member("Crew" + std::to_string(i)));
        // The list is shared by all rows, so the cheers of the previous row have to go before the
        // count below can match.
        cheers.clear();
        MissionCelebrationFlow* flow = Open(Template(3), team, {10});
        ASSERT_NE(flow, nullptr);
        EXPECT_EQ(ActiveSlots(*flow), row.slots);
        EXPECT_EQ(flow->assigneeAnimatables().size(), static_cast<std::size_t>(row.members));
        // Each model cheers big once while the popup opens, before a single frame has run,
        // starting with the first assignee.
        ASSERT_EQ(cheers.size(), static_cast<std::size_t>(row.members));
        EXPECT_EQ(cheers[0], "Crew0(Clone) big");
        popup->Dismiss();
        // Gives the dismissed popup time to finish closing before the next row opens it again.
        Frames(30);
    }
}

TEST_F(MissionCelebrationFlowTest, ARobotGoesAfterTheCrewIntoTheOtherSlotWithItsShadowOn) {
    // Given robot first: the crew member still comes first.
    MissionCelebrationFlow* flow = Open(Template(1), {&RobotNamed("Bolt"), &Member("Nilo")}, {});
    ASSERT_NE(flow, nullptr);
    // The slot index runs across both kinds of assignee. The crew member takes index 0 of the
    // medium list, and the robot, now second, takes index 1 of the medium-small list, so
    // MediumSmall0 stays empty.
    EXPECT_EQ(ActiveSlots(*flow), (std::vector<std::string>{"Medium0", "MediumSmall1"}));
    EXPECT_EQ(flow->_mediumSmallAssigneeRenders[1]->addedCount(), 1);
    ASSERT_EQ(flow->assigneeAnimatables().size(), 2u);
    // Assignees and animatables are in the same order, crew first, so the robot's model is at
    // index 1 although it was passed in first.
    auto* robot = dynamic_cast<Crew::Robots::RobotUIAnimation*>(flow->assigneeAnimatables()[1]);
    ASSERT_NE(robot, nullptr);
    ASSERT_NE(robot->shadowConstraint(), nullptr);
    EXPECT_TRUE(robot->shadowConstraint()->sceneObject()->activeSelf()) << "the robot's shadow switched on";
    popup->Dismiss();
}

TEST_F(MissionCelebrationFlowTest, AnAssigneeBeyondTheSlotsIsSkippedWithAnError) {
    std::vector<std::string> logged;
    // Declared after the vector its handler captures by reference, so it is destroyed first.
    auto subscription = Core::Logging::Log::messageLogged().Subscribe(
        [&logged](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
            if (level >= Core::Logging::LogLevel::Error && tag == "Celebration") logged.emplace_back(message);
        });
    MissionCelebrationFlow* flow = Template(1);
    // Three members call for the large list, which now has places 0 and 1 only. The third, C,
    // needs index 2 and must be reported and left out while the other two still show.
    flow->_largeAssigneeRenders.resize(2);
    flow = Open(flow, {&Member("A"), &Member("B"), &Member("C")}, {});
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(ActiveSlots(*flow), (std::vector<std::string>{"Large0", "Large1"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("slot 2 for assignee C"), std::string::npos) << logged[0];
}

TEST_F(MissionCelebrationFlowTest, RewardsFillTheElementsAndTheRestAreNotListed) {
    struct Row {
        std::vector<int> rewards;
        std::vector<std::string> amounts; // "-" for a hidden element
    };
    // Two rows against none to three rewards: unused rows are hidden, and a third reward is
    // dropped without moving the first two.
    const Row rows[] = {
        {{}, {"-", "-"}},
        {{7}, {"7", "-"}},
        {{7, 8}, {"7", "8"}},
        {{7, 8, 9}, {"7", "8"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rewards.size());
        MissionCelebrationFlow* flow = Open(Template(2), {&Member("A")}, row.rewards);
        ASSERT_NE(flow, nullptr);
        std::vector<std::string> amounts;
        for (const MissionCelebrationLootElement& element : flow->_lootElements) {
            // A hidden row is noted as a dash and its text is not read, so whatever the template
            // left in the label cannot affect the result.
            amounts.push_back(element._sceneObject->activeSelf() ? element._amountText->text() : "-");
            if (element._sceneObject->activeSelf()) {
                EXPECT_EQ(element._amountColorSetter->color(), &regular) << "no mission-reward bonus";
            }
        }
        EXPECT_EQ(amounts, row.amounts);
        popup->Dismiss();
        Frames(30);
    }
}

TEST_F(MissionCelebrationFlowTest, TheModelsCheerInTurnAfterFiveSecondsThenEveryThreeUntilTheTap) {
    MissionCelebrationFlow* flow = Open(Template(1), {&Member("A"), &Member("B"), &Member("C")}, {5});
    ASSERT_NE(flow, nullptr);
    // Taps accepted once the content is in; the cheering runs from then on.
    int frames = 0;
    // Waits for the moment taps are accepted, as the cheering is timed from there. The bound of
    // 600 frames, 10 s, makes a flow that never gets there fail the assertion below.
    while (!flow->canClick() && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(flow->canClick());
    // Drops the big cheers from the opening, so that the counts below start at zero.
    cheers.clear();
    // Turns seconds into whole frames at 60 per second, rounding to the nearest, so 4.9 s is 294
    // frames. It returns the whole list since the clear, not only the cheers of this step.
    auto after = [&](float seconds) {
        Frames(static_cast<int>(seconds * 60.0f + 0.5f));
        return cheers;
    };
    // The steps add up. Cheers are due at 5, 8 and 11 s, and the checks fall at 4.9, 5.1, 8.0, 8.2
    // and 11.2 s, so each one is caught shortly before or after its time.
    EXPECT_TRUE(after(4.9f).empty());
    EXPECT_EQ(after(0.2f), (std::vector<std::string>{"A(Clone) small"}));
    EXPECT_EQ(after(2.9f).size(), 1u) << "the next one 3 s later";
    EXPECT_EQ(after(0.2f).back(), "B(Clone) small");
    EXPECT_EQ(after(3.0f).back(), "C(Clone) small");
    // After the last: 3 s, then the 5 s pause, then the first again.
    EXPECT_EQ(after(7.8f).size(), 3u);
    // The third cheer came at 11 s; 3 s and the pause of 5 s put the next at 19 s. The check
    // before this one ends at 19.0 s with still three cheers, and this one ends at 19.4 s, in the
    // second round.
    EXPECT_EQ(after(0.4f).back(), "A(Clone) small");
    flow->Clicked();
    Frames(60);
    EXPECT_EQ(dismissed, 1);
    const std::size_t cheered = cheers.size();
    // 600 frames are 10 s, more than the longest gap of 8 s between two cheers, so a routine still
    // running would have added at least one.
    Frames(600);
    EXPECT_EQ(cheers.size(), cheered) << "the end stops the cheering";
}

} // namespace
