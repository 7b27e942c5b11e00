// The robot and research rooms' models over a real robot service of two
// robots whose menu models come from a small model kit (one set, a "Box"
// and a "Ball" base, each with a one-unit cube body at height 1): the
// robot room shows the first unlocked robot of the highest level and
// nothing without one; the research room's robot wears the progress
// material with its bounds and a progress read each frame on the room's
// own clock (above 1 once overdue), and its idle robot shows only while no
// research runs.

#include "../../run/MemorySaveGame.h"
#include "../RoomStandIns.h"
#include "crew/RobotEvolutions.h"
#include "crew/RobotParameters.h"
#include "crew/robots/RobotModel.h"
#include "crew/robots/RobotParameterStore.h"
#include "crew/robots/RobotPresentation.h"
#include "crew/robots/RobotService.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "hideout/RoomEffectsStateKey.h"
#include "hideout/presentation/ResearchRobotPresentation.h"
#include "hideout/presentation/RobotRoomModelPresentation.h"
#include "ui/presentation/IAssigneePresentation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Engine::TimeSpan;
using Hideout::Presentation::ResearchActiveRobotPresentation;
using Hideout::Presentation::ResearchInActiveRobotPresentation;
using Hideout::Presentation::ResearchRobotPresentation;
using Hideout::Presentation::RobotRoomModelPresentation;
using Persistence::Save::RobotState;

// Builds the model kit, two robots and one research slot in the constructor, and leaves the robot
// service for Start. A test first writes levels or a research into the saves, then makes a
// presentation, sets its anchor and drives it through OnEnteredState, Update and OnLeftState. The
// presentations find the service and the room through functions registered per type, which read
// the fixture's members when called.
class RoomModelsTest : public ::testing::Test {
protected:
    RoomModelsTest() {
        Engine::SceneObject* root = scenes().CreateTemplate("RobotRoot");
        auto* animation = root->AddComponent<Crew::Robots::RobotUIAnimation>();
        animation->_modelContainer = scenes().CreateObject("Container", root->transform())->transform();
        kitSet.setName("Kit");
        kitSet.material = setMaterial;
        kitSet.bases = {Base("Box"), Base("Ball")};
        kit._rootTemplate = animation;
        kit._allEntries = {&kitSet};
        generator = std::make_shared<Crew::Robots::RobotModelGenerator>(&kit);
        Crew::Robots::RobotPresentation::InitializeType([this] { return generator; });

        shared._researchProgressMaterial = progressMaterial;
        // Levels 1 to 5 exist with no items listed, which covers the levels 4 and 5 that the tests
        // save.
        for (int level = 1; level <= 5; ++level)
            rows.emplace_back(0, level, std::vector<Economy::CurrencyItem>{});
        table._evolutions.emplace_back(rows);
        // The order of these two calls matters: it is the order of the store's list, which settles
        // a tie in level, and the index into parameters, where 0 is Bolt and 1 is Spark.
        Add("RobotBolt", "Box");
        Add("RobotSpark", "Ball");

        slot._id = "Yellow";
        // The first number is the length in hours: a research started one hour ago stands at 1 / 4
        // = 0.25.
        slot._levels = {Hideout::ResearchAssignmentLevel(4.0f, 3, {})};
        researchData = &rooms.Data<Hideout::ResearchRoomData>();
        researchData->_assignments = {&slot};
        research = rooms.Make<Hideout::ResearchRoom>(*researchData);

        // Robots is still null here. The function captures the fixture and not the pointer, so it
        // hands out whichever service the latest Start made.
        RobotRoomModelPresentation::InitializeType([this] { return robots; });
        ResearchRobotPresentation::InitializeType([this] { return robots; }, [this] { return research; });
    }
    // The registered functions hold a pointer to this fixture, so they are taken back before its
    // members go; otherwise the types would keep functions that reach into a destroyed object.
    ~RoomModelsTest() override {
        RobotRoomModelPresentation::ResetTypeForTests();
        ResearchRobotPresentation::ResetTypeForTests();
        Crew::Robots::RobotPresentation::ResetTypeForTests();
    }

    static Engine::SceneManager& scenes() { return *Engine::SceneManager::active(); }
    // A base whose shape has no spawners, with a unit cube body at height 1.
    Crew::Robots::ModelBase* Base(const std::string& name) {
        auto* base = scenes().CreateTemplate(name)->AddComponent<Crew::Robots::ModelBase>();
        // The animation root has to be created before the shape: it becomes child 0 and the shape
        // child 1, and ShapeOf picks the shape by that index.
        base->_animationRoot = scenes().CreateObject("AnimationRoot", base->transform())->transform();
        Engine::SceneObject* shape = scenes().CreateObject(name + "Shape", base->transform());
        base->_shape = shape->AddComponent<Crew::Robots::ModelShape>();
        base->_shape->_locomotion = scenes().CreateObject("Legs", shape->transform())->transform();
        Engine::SceneObject* body = scenes().CreateObject("Body", shape->transform());
        // A unit cube centred at height 1 reaches from 0.5 to 1.5, the bottom and top that the
        // progress test expects.
        body->transform()->setLocalPosition({0.0f, 1.0f, 0.0f});
        body->AddComponent<Engine::MeshRenderer>()->setMesh(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
        return base;
    }
    void Add(const std::string& id, const std::string& baseId) {
        auto robot = std::make_unique<Crew::RobotParameters>();
        robot->setName(id);
        robot->_sharedParameters = &shared;
        robot->_levelsInfo = &table;
        // "Kit" is the name given to the model set, and baseId is the name of one of its base
        // templates, so both must match the constructor's strings.
        robot->_preset = {"Kit", baseId, "", {}};
        // The store gets a plain pointer while parameters takes the ownership. The robot itself
        // stays where it is on the heap when the unique_ptr moves or the vector grows, so the
        // pointer remains valid.
        store._robots.push_back(robot.get());
        parameters.push_back(std::move(robot));
    }
    // Replaces any earlier service. The first test calls it for each row after saving that row's
    // levels.
    void Start() { robots = std::make_shared<Crew::Robots::RobotService>(&store, &save); }
    void Level(const std::string& id, int level) {
        auto& states = save.robots().robots();
        // The saved robots are optional and may be empty, as after setRobots(std::nullopt), so the
        // map is made before the first insert. A level saved twice for one id keeps the later
        // value.
        if (!states) states.emplace();
        states->insert_or_assign(id, RobotState(level));
    }
    // The research of the slot, started `ago` before the kit's now.
    void Researching(TimeSpan ago) {
        // The id must equal the slot's own. Both times are counted back from the kit's clock, so
        // moving rooms.now afterwards changes the elapsed time.
        rooms.save->SetResearchAssignmentState(
            "Yellow", Hideout::Upgrades::ResearchAssignmentState(0, rooms.now - ago, rooms.now - ago));
    }
    template <class T>
    T* Presentation(const char* name) {
        Engine::SceneObject* object = scenes().CreateObject(name);
        auto* presentation = object->AddComponent<T>();
        // All presentations share the fixture's one key. Anchors and robots differ by type and are
        // left for the test to set before entering.
        presentation->_stateKey = &key;
        return presentation;
    }
    // The shape's name under the copy's base ("BoxShape"), or "" when none.
    static std::string ShapeOf(const Engine::SceneObject* model) {
        // A null model, a missing base and a base without a second child all give "", so a row
        // that expects no robot can compare against the same function. Index 1 skips the animation
        // root.
        const Engine::Transform* base = model ? model->transform()->Find("Container/RobotBase") : nullptr;
        return base && base->childCount() > 1 ? base->GetChild(1)->sceneObject()->name() : "";
    }
    static std::vector<Engine::MeshRenderer*> Renderers(const Engine::SceneObject& model) {
        std::vector<Engine::MeshRenderer*> renderers;
        model.GetComponentsInChildren(renderers, true);
        return renderers;
    }
    static float Property(const Engine::MeshRenderer& renderer, const char* name) {
        // Reads the renderer's own property block and not its material, because the progress
        // material is one object shared through the parameters.
        return renderer.propertyBlock().GetFloat(Engine::Shader::PropertyToID(name));
    }

    // Declared first, so it exists before the constructor body creates scene objects and is
    // destroyed after all the other members.
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>()};
    std::shared_ptr<Engine::Material> setMaterial = std::make_shared<Engine::Material>();
    std::shared_ptr<Engine::Material> progressMaterial = std::make_shared<Engine::Material>();
    std::shared_ptr<Engine::Material> idleMaterial = std::make_shared<Engine::Material>();
    Crew::Robots::RobotModelData kitSet;
    Crew::Robots::RobotModelDataSet kit;
    std::shared_ptr<Crew::Robots::RobotModelGenerator> generator;
    Crew::RobotSharedParameters shared;
    std::vector<Crew::RobotEvolutionLevel> rows;
    Crew::RobotEvolutions table;
    // Owns the robots that the store points to; declared before the store, so it outlives it.
    std::vector<std::unique_ptr<Crew::RobotParameters>> parameters;
    Crew::Robots::RobotParameterStore store;
    MemorySaveGame save;
    std::shared_ptr<Crew::Robots::RobotService> robots;
    RoomKit rooms;
    Hideout::ResearchAssignmentData slot;
    // Points at data that rooms holds; the fixture doesn't own it.
    Hideout::ResearchRoomData* researchData = nullptr;
    std::shared_ptr<Hideout::ResearchRoom> research;
    Hideout::RoomEffectsStateKey key;
};

TEST_F(RoomModelsTest, TheRobotRoomShowsTheFirstUnlockedRobotOfTheHighestLevel) {
    struct Row {
        const char* name;
        int bolt, spark;
        std::string shape;
    };
    // At 4 and 4 the winner is Bolt because it was added first; at 4 and 5 the level outweighs the
    // order and Spark's ball is shown.
    for (const Row& row : {Row{"no robot", 0, 0, ""}, Row{"only Bolt", 4, 0, "BoxShape"},
                           Row{"a tie: the first listed", 4, 4, "BoxShape"}, Row{"Spark higher", 4, 5, "BallShape"}}) {
        SCOPED_TRACE(row.name);
        // Clears the previous row's levels, since a 0 in the table means that no state is saved at
        // all, not that level 0 is saved.
        save.robots().setRobots(std::nullopt);
        if (row.bolt) Level("RobotBolt", row.bolt);
        if (row.spark) Level("RobotSpark", row.spark);
        Start();
        auto* room = Presentation<RobotRoomModelPresentation>("RobotRoom");
        room->_robotRoot = room->transform();
        room->OnEnteredState();
        EXPECT_EQ(ShapeOf(room->placedModel()), row.shape);
        EXPECT_EQ(room->transform()->childCount(), row.shape.empty() ? 0 : 1);
        // Entering again replaces the copy; leaving removes it.
        room->OnEnteredState();
        room->OnLeftState();
        EXPECT_EQ(room->placedModel(), nullptr);
        // The presentation forgets its model at once, but the children are counted after a frame
        // has run. A count of 0 then covers both copies, the one from the first entry and its
        // replacement.
        runtime.RunFrame();
        EXPECT_EQ(room->transform()->childCount(), 0);
    }
    // Each robot's model is built once and copied after.
    const UI::Presentation::IAssigneePresentation* bolt = robots->GetRobot("RobotBolt").presentation();
    ASSERT_NE(bolt->uiTemplate(), nullptr);
    // Two calls must give the same pointer, which a model built anew for each call would fail.
    EXPECT_EQ(bolt->uiTemplate(), bolt->uiTemplate());
    EXPECT_EQ(ShapeOf(bolt->uiTemplate()->sceneObject()), "BoxShape");
}

TEST_F(RoomModelsTest, TheResearchRobotShowsItsProgressOnTheRoomsClockAboveOneWhenOverdue) {
    Start();
    struct Row {
        const char* name;
        TimeSpan ago;
        double progress;
    };
    // Progress is elapsed time over the four hours and isn't capped: five hours give 5 / 4 = 1.25.
    for (const Row& row :
         {Row{"just started", TimeSpan::Zero, 0.0}, Row{"a quarter", TimeSpan::FromHours(1), 0.25},
          Row{"ends now", TimeSpan::FromHours(4), 1.0}, Row{"an hour overdue", TimeSpan::FromHours(5), 1.25}}) {
        SCOPED_TRACE(row.name);
        Researching(row.ago);
        auto* active = Presentation<ResearchActiveRobotPresentation>("ResearchRoom");
        active->_robotAnchor = active->transform();
        active->_robotToShow = parameters[0].get();
        active->OnEnteredState();
        ASSERT_NE(active->shownRobot(), nullptr);
        const std::vector<Engine::MeshRenderer*> renderers = Renderers(*active->shownRobot());
        // The kit's shape has one body, so a single renderer is expected, and the checks below on
        // that one cover the whole robot.
        ASSERT_EQ(renderers.size(), 1u);
        const Engine::MeshRenderer& body = *renderers[0];
        EXPECT_EQ(body.sharedMaterial(), progressMaterial);
        EXPECT_FLOAT_EQ(Property(body, ResearchRobotPresentation::BottomProperty), 0.5f);
        EXPECT_FLOAT_EQ(Property(body, ResearchRobotPresentation::TopProperty), 1.5f);
        EXPECT_FLOAT_EQ(Property(body, ResearchRobotPresentation::ProgressProperty), static_cast<float>(row.progress));
        // Each frame reads the room's clock again.
        rooms.now = rooms.now + TimeSpan::FromHours(1);
        // One more hour adds 1 / 4, so the overdue row goes from 1.25 to 1.5. The renderer is the
        // one found on entering, so Update has to write to the robot already shown.
        active->Update();
        EXPECT_FLOAT_EQ(Property(body, ResearchRobotPresentation::ProgressProperty),
                        static_cast<float>(row.progress + 0.25));
        // Puts the clock back, so the next row starts from the same time.
        rooms.now = rooms.now - TimeSpan::FromHours(1);
        active->OnLeftState();
        EXPECT_EQ(active->shownRobot(), nullptr);
    }
    // The first argument is the time left, negative once overdue: with -1 of 4 hours left, 5 have
    // passed, and 5 / 4 = 1.25.
    EXPECT_DOUBLE_EQ(ResearchRobotPresentation::Progress(TimeSpan::FromHours(-1), TimeSpan::FromHours(4)), 1.25);
}

TEST_F(RoomModelsTest, TheIdleRobotShowsOnlyWhileNoResearchRunsAndTheActiveOneOnlyWhileOneDoes) {
    Start();
    auto* active = Presentation<ResearchActiveRobotPresentation>("Active");
    auto* idle = Presentation<ResearchInActiveRobotPresentation>("Idle");
    // The casts give both pointers the common base type, which the braced list needs to loop over
    // them together.
    for (ResearchRobotPresentation* presentation :
         {static_cast<ResearchRobotPresentation*>(active), static_cast<ResearchRobotPresentation*>(idle)}) {
        presentation->_robotAnchor = presentation->transform();
        presentation->_robotToShow = parameters[1].get();
    }
    idle->_idleRobotMaterial = idleMaterial;

    active->OnEnteredState();
    idle->OnEnteredState();
    EXPECT_EQ(active->shownRobot(), nullptr);
    ASSERT_NE(idle->shownRobot(), nullptr);
    EXPECT_EQ(ShapeOf(idle->shownRobot()), "BallShape");
    for (const Engine::MeshRenderer* renderer : Renderers(*idle->shownRobot())) {
        EXPECT_EQ(renderer->sharedMaterial(), idleMaterial);
        // The idle robot wears its own material without progress values, so no property block may
        // be set on it.
        EXPECT_FALSE(renderer->HasPropertyBlock());
    }
    // No robot is shown by the active presentation here, so this checks that a frame passes
    // without one.
    active->Update();

    // The research is saved before the two presentations enter again, so both decide on the new
    // state: the idle one stays empty and the active one now places its robot.
    Researching(TimeSpan::FromHours(1));
    idle->OnLeftState();
    idle->OnEnteredState();
    active->OnEnteredState();
    EXPECT_EQ(idle->shownRobot(), nullptr);
    EXPECT_NE(active->shownRobot(), nullptr);
}

} // namespace
} // namespace Vellgate::Tests
