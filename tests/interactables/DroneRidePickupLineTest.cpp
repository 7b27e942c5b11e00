// The drone ride's pickup line and its drones: the assembly (difficulty
// sections, lanes, lengths, the end chunk), the staggered pop-in and the
// pop-out ahead of the runner, and the drones' hits and hovering.

#include "interactables/DroneRidePickupLine.h"

#include "ScriptedPowerupRun.h"
#include "StandInObstacleContext.h"
#include "core/app/RoutineUtil.h"
#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "interactables/DroneRideDroneObstacle.h"
#include "interactables/DroneRidePickupLineChunk.h"
#include "interactables/IDroneRideDroneContext.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/IMovingObstacleEffects.h"
#include "interactables/IObstacleSound.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/ObstacleMaterial.h"
#include "interactables/StaticObstacle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Difficulty = Vellgate::Level::LevelChunkDifficulty;
using Engine::SceneObject;
using Engine::Vector3;

// Seconds per frame on the replayed clock. The frame counts below rest on it: 100 frames are one
// second, so Frames(95) stops just short of a second and 10 more go past it.
constexpr double Delta = 0.01;

using StandInContext = Vellgate::Tests::StandInObstacleContext;

// Records the durations it is given and ignores the slow-down curve. Assigning a fresh object
// clears the records while the address handed to the drones stays the same.
class StandInDroneContext : public IDroneRideDroneContext {
public:
    bool isShieldActive() const override { return shield; }
    void SlowDown(const Engine::AnimationCurve&, float duration) override { slowDowns.push_back(duration); }
    void FlashScreen(float duration) override { flashes.push_back(duration); }
    bool shield = false;
    std::vector<float> slowDowns;
    std::vector<float> flashes;
};

// The moving obstacles' effects side: hands out one light and records
// what the drone asks of it.
class StandInEffects : public IMovingObstacleEffects {
public:
    // Counts the calls, so that a test can tell a light that was kept from one looked up again.
    Engine::Behaviour* FindWarningLight(Engine::Transform&) override {
        ++searches;
        return light;
    }
    // Keeps the runner pointer of each call, which shows both how often the light was set up and
    // for whom.
    void InitWarningLight(Engine::Behaviour&, const Engine::Transform* runner) override { inits.push_back(runner); }
    void CleanupWarningLight(Engine::Behaviour&) override { ++cleanups; }
    void PlayEffect(Engine::Behaviour&) override {}
    void StopEffect(Engine::Behaviour&) override {}
    bool IsEffectPlaying(const Engine::Behaviour&) const override { return false; }
    Engine::Behaviour* light = nullptr;
    int searches = 0;
    std::vector<const Engine::Transform*> inits;
    int cleanups = 0;
};

// Sets up a runtime with fixed frame times, a fixed random seed and the static services the line
// and its drones read. Those statics outlive a test, so whatever the constructor installs the
// destructor has to take down.
class DroneRidePickupLineTest : public ::testing::Test {
protected:
    DroneRidePickupLineTest() {
        Engine::Time::Reset();
        // The assembly draws chunks at random; a fixed seed makes each run choose the same ones.
        Engine::Random::ResetShared(7);
        // The runtime comes first: the tween manager hooks into its loop.
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ReplayClock>(std::vector<double>{Delta}));
        tweens = std::make_unique<Engine::TweenManager>(&runtime->loop());
        runner = SceneObject::Create("Runner")->transform();
        context.runner = runner;
        // The providers return addresses of members, so changes a test makes to the context or the
        // drone records are seen without registering again.
        MovingObstacleServices::InitializeType([this] { return &context; });
        DroneRideDroneObstacle::InitializeType([this] { return &drones; });
        DroneRidePickupLine::ResetChunkTableForTests();
        templates = SceneObject::Create("Templates");
        // Templates hang below an inactive parent, so they are not active in the scene; only what
        // a line spawns from them is.
        templates->SetActive(false);
        // Messages are collected instead of echoed, which lets a test check what was logged and
        // how often.
        Engine::Console::setEcho(false);
        _messages = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType) { messages.push_back(message); });
    }
    ~DroneRidePickupLineTest() override {
        // The tween manager goes before the runtime whose loop it was given. The resets then drop
        // providers that captured this fixture, so the next test cannot reach a dead one.
        tweens.reset();
        runtime.reset();
        DroneRidePickupLine::ResetChunkTableForTests();
        MovingObstacleServices::ResetTypeForTests();
        DroneRideDroneObstacle::ResetTypeForTests();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::Console::setEcho(true);
        Engine::Time::Reset();
    }

    // A chunk template of the given length and lanes, with a static
    // obstacle (its model a child) at each of the given local z.
    SceneObject* Chunk(float length, int startLane, int endLane, Difficulty difficulty,
                       const std::vector<float>& obstacles = {}) {
        // The chunk's fields are written directly, and no check is made here that the obstacles
        // lie within its length.
        SceneObject* chunk = SceneObject::Create("Chunk", templates->transform());
        auto* c = chunk->AddComponent<DroneRidePickupLineChunk>();
        c->_length = length;
        c->_startLane = startLane;
        c->_endLane = endLane;
        c->_difficulty = difficulty;
        for (float z : obstacles) {
            SceneObject* drone = SceneObject::Create("Drone", chunk->transform());
            drone->transform()->setLocalPosition({0.0f, 0.0f, z});
            // The model is a child of the obstacle's object, so the model can be hidden or moved
            // while the object keeps its place.
            SceneObject* model = SceneObject::Create("Model", drone->transform());
            drone->AddComponent<StaticObstacle>()->_modelRoot = model->transform();
        }
        return chunk;
    }
    // Takes chunk objects rather than components, and either list may be empty.
    DroneRidePickupLine* Line(std::vector<SceneObject*> chunks, std::vector<SceneObject*> ends) {
        SceneObject* object = SceneObject::Create("Line");
        // Kept inactive while the lists are filled, so the component wakes with its chunks already
        // in place.
        object->SetActive(false);
        auto* line = object->AddComponent<DroneRidePickupLine>();
        for (SceneObject* chunk : chunks)
            line->_droneRideChunks.push_back(chunk->GetComponent<DroneRidePickupLineChunk>());
        for (SceneObject* end : ends)
            line->_endChunks.push_back(end->GetComponent<DroneRidePickupLineChunk>());
        // Each line here brings its own chunk table when it wakes.
        DroneRidePickupLine::ResetChunkTableForTests();
        // Wakes the line. Both the filled lists and the cleared chunk table have to come before
        // this, or the line would start with a table that does not match its chunks.
        object->SetActive(true);
        return line;
    }
    // Start positions in placing order, as local z and thus measured from the line's own origin.
    static std::vector<float> Starts(const DroneRidePickupLine& line) {
        std::vector<float> z;
        for (const DroneRidePickupLineChunk* chunk : line.currentlySpawnedChunks())
            z.push_back(chunk->transform()->localPosition().z);
        return z;
    }
    void Frames(int n) { runtime->RunFrames(n); }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::TweenManager> tweens;
    Engine::Transform* runner = nullptr;
    StandInContext context;
    StandInDroneContext drones;
    SceneObject* templates = nullptr;
    Vellgate::Tests::ScriptedRun run;
    std::vector<std::string> messages;

private:
    // Declared after the message list and so destroyed before it: the handler never appends to a
    // list that is gone.
    Engine::Subscription _messages;
};

TEST_F(DroneRidePickupLineTest, TheRideRisesInDifficultyInEqualSectionsAndEndsWithTheEndChunk) {
    // One chunk per difficulty, each entered and left on the same lane, so that lanes never
    // restrict the choice and difficulty alone decides.
    std::vector<SceneObject*> chunks;
    for (int d = 0; d < 5; ++d)
        chunks.push_back(Chunk(20.0f, 2, 2, static_cast<Difficulty>(d)));
    SceneObject* end = Chunk(10.0f, 0, 0, Difficulty{});
    DroneRidePickupLine* line = Line(chunks, {end});
    EXPECT_EQ(DroneRidePickupLine::sortedDroneRideChunks().size(), 5u);

    // The end chunk takes 10 of the 510, leaving 500 for five sections of 100. Each section holds
    // five 20-unit chunks, which makes 25 and the end chunk.
    line->SpawnPickups(510.0f, nullptr, &run, true); // L = 500
    const auto& placed = line->currentlySpawnedChunks();
    ASSERT_EQ(placed.size(), 26u);
    // Leaves out the end chunk, which belongs to no section. The cast cuts off the fraction: a
    // chunk at 80 is of difficulty 0, the one at 100 of difficulty 1.
    for (std::size_t i = 0; i + 1 < placed.size(); ++i) {
        const float z = placed[i]->transform()->localPosition().z;
        EXPECT_EQ(static_cast<int>(placed[i]->difficulty()), static_cast<int>(z / 100.0f)) << "at " << z;
    }
    EXPECT_FLOAT_EQ(placed.back()->transform()->localPosition().z, 500.0f);
    // Only the end chunk is 10 long, so the length identifies it.
    EXPECT_FLOAT_EQ(placed.back()->length(), 10.0f) << "the end chunk closes the line";
    EXPECT_FLOAT_EQ(line->currentSpawnLength(), 510.0f);
}

TEST_F(DroneRidePickupLineTest, LengthsAndLanesLimitWhatIsPlaced) {
    struct Row {
        const char* name;
        float startFreeSpacing;
        float rideLength;
        std::vector<float> starts; // the end chunk's last
    };
    // The end chunk's 10 units and the free start come off the ride length first. 45 leaves 35:
    // one chunk fits, the remaining 15 stay unused and the end chunk moves up to 20. 12 with 5
    // free leaves less than nothing, yet the end chunk is still placed, at 5. 50 leaves 40, which
    // two chunks fill exactly.
    const Row rows[] = {
        {"a 15-unit rest takes no 20-unit chunk", 0.0f, 45.0f, {0.0f, 20.0f}},
        {"too short: only the end chunk", 5.0f, 12.0f, {5.0f}},
        {"exactly room for two", 0.0f, 50.0f, {0.0f, 20.0f, 40.0f}},
    };
    SceneObject* chunk = Chunk(20.0f, 1, 1, Difficulty{});
    SceneObject* end = Chunk(10.0f, 0, 0, Difficulty{});
    // One line serves all rows, so each spawn must also replace the chunks of the ride before;
    // leftovers would show up in the start positions.
    DroneRidePickupLine* line = Line({chunk}, {end});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        line->_startFreeSpacing = row.startFreeSpacing;
        line->SpawnPickups(row.rideLength, nullptr, &run, true);
        EXPECT_EQ(Starts(*line), row.starts);
    }

    // Lanes: after a chunk leaving on lane 0 only one entered on lane 0 fits.
    SceneObject* toLeft = Chunk(20.0f, 2, 0, Difficulty{});
    SceneObject* fromLeft = Chunk(20.0f, 0, 2, Difficulty{});
    SceneObject* centre = Chunk(20.0f, 1, 1, Difficulty{});
    // The lanes allow just two patterns: the first two chunks alternating, or the centre chunk
    // following itself.
    line = Line({toLeft, fromLeft, centre}, {end});
    // The choice is random, so several rides are assembled to meet more than one sequence. Each
    // has room for ten 20-unit chunks before the end chunk.
    for (int ride = 0; ride < 10; ++ride) {
        line->SpawnPickups(210.0f, nullptr, &run, true);
        const auto& placed = line->currentlySpawnedChunks();
        // Starts at the second chunk, as the first has none before it, and stops before the end
        // chunk, which is entered on lane 0 even after a centre chunk that leaves on lane 1.
        for (std::size_t i = 1; i + 1 < placed.size(); ++i)
            EXPECT_EQ(placed[i]->startLine(), placed[i - 1]->endLine()) << "ride " << ride << ", chunk " << i;
    }
}

TEST_F(DroneRidePickupLineTest, ALineWithoutEndChunksIsAssembledWithoutOne) {
    DroneRidePickupLine* line = Line({Chunk(20.0f, 1, 1, Difficulty{})}, {});
    // No length is set aside for an end chunk here, so two ride chunks fit into the 45 and the
    // last 5 units stay empty.
    line->SpawnPickups(45.0f, nullptr, &run, true);
    EXPECT_EQ(Starts(*line), (std::vector<float>{0.0f, 20.0f}));
    // Messages are collected from the fixture's set-up on, so a count of one also shows that the
    // line warns once and that nothing else was logged.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("no end chunks"), std::string::npos) << messages[0];
}

// Elements drop in from 50 above, nearest first, 0.2 / speed seconds apart;
// at the ride's end only those ahead of the runner pop out, a second later.
TEST_F(DroneRidePickupLineTest, PopInIsStaggeredByTheSpeedAndPopOutTakesOnlyWhatIsAhead) {
    for (const float speed : {20.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        run.currentSpeed = speed;
        // The obstacles are listed out of order, at 8, 2 and 5, so the nearest-first order has to
        // come from sorting and not from the order of creation.
        SceneObject* end = Chunk(10.0f, 0, 0, Difficulty{}, {8.0f, 2.0f, 5.0f});
        DroneRidePickupLine* line = Line({}, {end});
        line->SpawnPickups(10.0f, nullptr, &run, true);
        // For each element, the first frame it was seen active and its height after that frame.
        std::map<Engine::Transform*, int> shownAt;
        std::map<Engine::Transform*, float> firstHeight;
        // 200 frames are two seconds, enough for the half-second wait, the stagger and the drop
        // itself at both speeds.
        for (int frame = 0; frame < 200; ++frame) {
            Frames(1);
            for (Engine::Transform* element : line->popElements())
                if (element->sceneObject()->activeSelf() && !shownAt.count(element)) {
                    // Written once per element, thanks to the count test; later frames would
                    // overwrite the start with heights from further down the drop.
                    shownAt[element] = frame;
                    firstHeight[element] = element->localPosition().y;
                }
        }
        const auto& elements = line->popElements();
        ASSERT_EQ(elements.size(), 3u);
        // The gap in frames: at speed 20 it is 0.2 / 20 = 0.01 s or 1 frame, at speed 2 it is 0.1
        // s or 10 frames. Rounding is needed because the division may land just under a whole
        // number.
        const int gap = static_cast<int>(std::lround(0.2 / speed / Delta));
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // The limit lies below the 50 it starts from, because the height is read after the
            // frame has run and the drop may have begun.
            EXPECT_GT(firstHeight[elements[i]], 40.0f) << "it starts high above";
            EXPECT_NEAR(elements[i]->localPosition().y, 0.0f, 1e-4f) << "and lands on its place";
            if (i > 0) {
                EXPECT_LT(elements[i - 1]->position().z, elements[i]->position().z) << "nearest first";
                // One frame of slack, as a wait can end on either side of a frame boundary.
                EXPECT_NEAR(shownAt[elements[i]] - shownAt[elements[i - 1]], gap, 1);
            }
        }
        EXPECT_NEAR(shownAt[elements[0]], 50, 2) << "after the obstacles' half second";

        // The runner between the first and the second drone.
        runner->setPosition({0.0f, 0.0f, 3.5f});
        line->DespawnAnimated();
        EXPECT_TRUE(line->poppingOut());
        // 0.95 s, just inside the second's wait, so nothing may have moved yet.
        Frames(95);
        for (Engine::Transform* e : line->popElements())
            EXPECT_NEAR(e->localPosition().y, 0.0f, 1e-4f) << "a second's wait";
        Frames(200);
        // Read again after the pop-out, when the list holds only the elements ahead of the runner:
        // those at 5 and 8, not the one at 2.
        const auto& out = line->popElements();
        ASSERT_EQ(out.size(), 2u) << "the one behind stays";
        for (Engine::Transform* e : out) {
            // Hidden and back at height 0 together. An element left at its raised height would
            // come back displaced on the next ride.
            EXPECT_FALSE(e->sceneObject()->activeSelf()) << "popped out";
            EXPECT_NEAR(e->localPosition().y, 0.0f, 1e-4f) << "put back for the next ride";
        }
        // The runner and the services are shared by both rounds, so the line is cleared and the
        // runner put back before the next speed.
        line->Despawn();
        runner->setPosition({0.0f, 0.0f, 0.0f});
    }
}

TEST_F(DroneRidePickupLineTest, ASecondDespawnStopsThePopOutWhereItIs) {
    SceneObject* end = Chunk(10.0f, 0, 0, Difficulty{}, {2.0f, 5.0f, 8.0f});
    DroneRidePickupLine* line = Line({}, {end});
    line->SpawnPickups(10.0f, nullptr, &run, true);
    Frames(150);
    // Behind all three elements, so that each of them is ahead of the runner and takes part in the
    // pop-out.
    runner->setPosition({0.0f, 0.0f, -10.0f});
    line->DespawnAnimated();
    // 1.1 s: past the one-second wait by a tenth, which catches the first element in mid-air.
    Frames(110); // the wait, and the first pop-out under way
    ASSERT_EQ(line->popElements().size(), 3u);
    EXPECT_NE(line->popElements()[0]->localPosition().y, 0.0f) << "under way";
    line->DespawnAnimated();
    // Heights are taken right after the second call and before another frame, so any later
    // movement shows as a difference.
    std::vector<float> heights;
    for (Engine::Transform* e : line->popElements())
        heights.push_back(e->localPosition().y);
    Frames(200);
    ASSERT_EQ(line->popElements().size(), heights.size());
    for (std::size_t i = 0; i < heights.size(); ++i)
        EXPECT_FLOAT_EQ(line->popElements()[i]->localPosition().y, heights[i]) << "stopped, not started again";
    // The height alone could not tell a stopped tween from one that is still registered but makes
    // no progress.
    EXPECT_FALSE(tweens->IsTweening(line->popElements()[0]));
}

TEST_F(DroneRidePickupLineTest, DroneHitsFlashAlwaysSlowDownOnlyWithoutTheShieldAndVanishAfterASecond) {
    for (const bool shield : {false, true}) {
        SCOPED_TRACE(shield ? "shield" : "no shield");
        // Clears the records of the round before; the shield is set afterwards because the
        // assignment resets it too.
        drones = StandInDroneContext{};
        drones.shield = shield;
        SceneObject* object = SceneObject::Create("Drone");
        SceneObject* model = SceneObject::Create("Model", object->transform());
        SceneObject* explosion = SceneObject::Create("Explosion", object->transform());
        // Hidden beforehand, so that finding it active later proves the hit switched it on.
        explosion->SetActive(false);
        // The box is assigned to no field of the drone, so its switching off shows that a hit
        // reaches colliders on the model by itself. It is added before DoInit.
        auto* box = model->AddComponent<Engine::BoxCollider>();
        auto* drone = object->AddComponent<DroneRideDroneObstacle>();
        drone->_modelRoot = model->transform();
        drone->_particleExplosion = explosion;
        drone->DoInit(nullptr);
        drone->DoDemolish(true);
        EXPECT_TRUE(drone->isDemolished());
        EXPECT_FALSE(box->enabled());
        EXPECT_TRUE(explosion->activeSelf());
        // The shield suppresses the slow-down but not the flash. Comparing whole lists also rules
        // out a second call.
        EXPECT_EQ(drones.slowDowns, shield ? std::vector<float>{} : std::vector<float>{0.5f});
        EXPECT_EQ(drones.flashes, std::vector<float>{0.4f});
        // 95 and then 10 more frames bracket the one-second mark at frame 100.
        Frames(95);
        EXPECT_TRUE(model->activeSelf()) << "still exploding";
        Frames(10);
        EXPECT_FALSE(model->activeSelf()) << "gone a second after the hit";
        // The despawn undoes the hit, showing the model and hiding the explosion, so that the
        // drone can be used again.
        drone->DoChunkDespawned();
        EXPECT_TRUE(model->activeSelf());
        EXPECT_FALSE(explosion->activeSelf());
    }
}

// Both looks from one drone: the static or moving materials on the drone,
// freight and freight-box renderers, the hover animation, the glow, the
// flashing light and lens, and the headlight warning below it, set up with
// the runner at each initialisation and cleaned up with the chunk.
TEST_F(DroneRidePickupLineTest, AHoveringDroneShowsItsStaticLookAndAMovingOneFliesAtTheGameSpeed) {
    ObstacleMaterial droneStatic, droneMoving, freightStatic, freightMoving, freightBoxStatic;
    StandInEffects effects;
    // The provider refers to the local object, so the fresh value assigned in each round is what
    // the drone sees.
    MovingObstacleServices::InitializeEffects([&effects] { return &effects; });
    for (const float factor : {0.0f, 1.5f}) {
        SCOPED_TRACE(factor);
        const bool moving = factor != 0.0f;
        // Clears the counters and the light as well, which is why the light is set again only
        // after this.
        effects = StandInEffects{};
        SceneObject* object = SceneObject::Create("Drone");
        SceneObject* model = SceneObject::Create("Model", object->transform());
        SceneObject* glow = SceneObject::Create("Glow", model->transform());
        SceneObject* light = SceneObject::Create("Light", model->transform());
        SceneObject* lens = SceneObject::Create("Lens", light->transform());
        // The effects interface asks for nothing more than a behaviour, so an obstacle component
        // serves as the headlight, and another as the hover animator.
        auto* headlight = light->AddComponent<StaticObstacle>();
        effects.light = headlight;
        auto* hover = SceneObject::Create("Hover", model->transform())->AddComponent<StaticObstacle>();
        auto renderer = [&](const char* name) {
            return SceneObject::Create(name, model->transform())->AddComponent<Engine::MeshRenderer>();
        };
        Engine::MeshRenderer* body = renderer("Body");
        Engine::MeshRenderer* freight = renderer("Freight");
        Engine::MeshRenderer* freightBox = renderer("FreightBox");
        auto* drone = object->AddComponent<DroneRideDroneObstacle>();
        drone->_modelRoot = model->transform();
        // Has to be set before DoInit, which picks the look by it: 0 hovers, 1.5 moves.
        drone->_speedFactor = factor;
        drone->_glow = glow;
        drone->_flashingLight = light;
        drone->_lens = lens;
        drone->_hoverAnimators = {hover};
        drone->_droneRenderer = body;
        drone->_freightRenderer = freight;
        drone->_freightBoxRenderer = freightBox;
        drone->_droneStaticMaterial = &droneStatic;
        drone->_droneMovingMaterial = &droneMoving;
        drone->_freightStaticMaterial = &freightStatic;
        drone->_freightMovingMaterial = &freightMoving;
        drone->_freightBoxStaticMaterial = &freightBoxStatic;
        drone->DoInit(nullptr);
        // Only a moving drone asks for updates; a hovering one has no travel to compute.
        EXPECT_EQ(drone->needsUpdate(), moving);
        EXPECT_FLOAT_EQ(glow->transform()->localScale().x, moving ? 1.0f : 0.17f);
        EXPECT_FLOAT_EQ(glow->transform()->localScale().z, moving ? 1.0f : 0.17f);
        EXPECT_EQ(hover->enabled(), !moving);
        EXPECT_EQ(light->activeSelf(), moving);
        // The lens lies below the light, but its own flag is switched too, so it is checked apart
        // from its parent.
        EXPECT_EQ(lens->activeSelf(), moving);
        EXPECT_EQ(body->sharedMaterial(), (moving ? droneMoving : droneStatic).material());
        EXPECT_EQ(freight->sharedMaterial(), (moving ? freightMoving : freightStatic).material());
        EXPECT_EQ(freightBox->sharedMaterial(), (moving ? freightMoving : freightBoxStatic).material())
            << "a moving drone's freight box wears the freight's moving look";
        EXPECT_EQ(drone->headlightFlash(), headlight);
        // Exactly one set-up so far, and with the runner the obstacle context supplies, although
        // DoInit itself was given null.
        EXPECT_EQ(effects.inits, (std::vector<const Engine::Transform*>{runner})) << "with the runner";
        drone->DoUpdate(0.5f, false);
        // The model travels towards negative z by factor times time times game speed: at a speed
        // of 20 that would be 1.5 * 0.5 * 20 = 15 units, ending at -15. A hovering drone ignores
        // the update and stays at 0.
        EXPECT_FLOAT_EQ(model->transform()->position().z, moving ? -factor * 0.5f * context.speed : 0.0f);
        // A second initialisation, as when a drone is used again: the light is set up anew but not
        // searched for again.
        drone->DoInit(nullptr);
        EXPECT_EQ(effects.searches, 1) << "found once, kept";
        EXPECT_EQ(effects.inits.size(), 2u);
        drone->DoChunkDespawned();
        // One clean-up in all, so initialising twice does not clean up in between.
        EXPECT_EQ(effects.cleanups, 1);
    }
}

} // namespace
