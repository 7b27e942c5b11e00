// The content's drone-ride drones as a ride copies them: every drone of
// every line chunk names its looks, renderers, light parts, hover animation
// and headlight inside its own copy, and a hovering and a moving drone show
// their looks through a pop-in's hiding and showing of the model; each
// drone's collider is shortened to its speed.

#include "SourceTree.h"
#include "app/root/GameTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/DroneRideDroneObstacle.h"
#include "interactables/DroneRidePickupLine.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/ObstacleMaterial.h"
#include "rendering/FlashWarning.h"
#include "rendering/MovingObstacleEffects.h"
#include "rendering/TransformAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Transform;

// Climbs the parent chain, so the root counts as below itself and a null transform gives false. A
// reference that still points into the template fails here, because its parents never lead to the
// copy's model.
bool Below(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

// Runs against the shipped content: the registry knows the real game types, and the drones get the
// real effects service instead of a recording one.
class DroneRideDroneContentTest : public ::testing::Test {
protected:
    // The order matters: the database is built on the registry's address, and the game types can
    // be registered only once the database exists, as they need its components. The effects
    // provider captures this fixture, so it must not outlive it.
    DroneRideDroneContentTest()
        : runtime(std::make_unique<Engine::HeadlessClock>()), database(TestSupport::ContentRoot(), &registry) {
        Vellgate::App::Root::RegisterGameTypes(registry, database.components());
        MovingObstacleServices::InitializeEffects([this] { return &effects; });
    }
    // Drops the provider that captured this fixture and unloads the templates while the runtime,
    // which is declared first and so destroyed last, is still alive.
    ~DroneRideDroneContentTest() override {
        MovingObstacleServices::ResetTypeForTests();
        database.UnloadTemplates();
    }
    // Returns the roots of the templates themselves, ride chunks first and end chunks after. The
    // tests must not change them; each test instantiates a chunk, works on the copy and destroys
    // it.
    std::vector<SceneObject*> LineChunks() {
        SceneObject* line = database.LoadTemplate("Interactables/DroneRide/PickupLine");
        auto* component = line->GetComponent<DroneRidePickupLine>();
        std::vector<SceneObject*> chunks;
        for (const auto& chunk : component->_droneRideChunks)
            chunks.push_back(chunk.root());
        for (const auto& chunk : component->_endChunks)
            chunks.push_back(chunk.root());
        return chunks;
    }

    Engine::Runtime runtime;
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database;
    Vellgate::Rendering::MovingObstacleEffects effects;
};

TEST_F(DroneRideDroneContentTest, EveryDroneOfACopiedChunkNamesItsOwnParts) {
    // Counted so that the closing checks can tell a real pass from loops that found no drone of
    // one kind.
    int hovering = 0, moving = 0;
    for (SceneObject* chunk : LineChunks()) {
        SCOPED_TRACE(chunk->name());
        SceneObject* copy = Engine::SceneManager::active()->Instantiate(*chunk);
        std::vector<DroneRideDroneObstacle*> drones;
        copy->GetComponentsInChildren(drones, true);
        for (DroneRideDroneObstacle* drone : drones) {
            (drone->isMoving() ? moving : hovering) += 1;
            // The root for the checks below. A null one would make them meaningless, so it ends
            // the test at once.
            const Transform* model = drone->modelRoot();
            ASSERT_NE(model, nullptr);
            for (const ObstacleMaterial* material :
                 {drone->_droneStaticMaterial, drone->_droneMovingMaterial, drone->_freightStaticMaterial,
                  drone->_freightMovingMaterial, drone->_freightBoxStaticMaterial})
                EXPECT_NE(material, nullptr);
            // The null test comes first, so an unset renderer fails the expectation; a set one
            // must also sit under this copy's model.
            for (const Engine::MeshRenderer* r :
                 {drone->_droneRenderer, drone->_freightRenderer, drone->_freightBoxRenderer})
                EXPECT_TRUE(r && Below(r->transform(), model)) << "a renderer of its own model";
            for (const SceneObject* part : {drone->_glow, drone->_flashingLight, drone->_lens})
                EXPECT_TRUE(part && Below(part->transform(), model));
            // Exactly one animator with exactly one target is required, as the lines that follow
            // read index 0 of both lists.
            ASSERT_EQ(drone->_hoverAnimators.size(), 1u);
            auto* hover = dynamic_cast<Vellgate::Rendering::TransformAnimator*>(drone->_hoverAnimators[0]);
            ASSERT_NE(hover, nullptr);
            ASSERT_EQ(hover->targets().size(), 1u);
            EXPECT_TRUE(Below(hover->targets()[0], model)) << "the copy's hover pivot, not the template's";
            EXPECT_GT(hover->duration(), 0.0f);
            // Searched from the drone's own object, then compared with the light the drone
            // switches. Were they different objects, the warning would run on one while the drone
            // showed or hid the other.
            auto* headlight = drone->sceneObject()->GetComponentInChildren<Vellgate::Rendering::FlashWarning>(true);
            ASSERT_NE(headlight, nullptr);
            EXPECT_EQ(headlight->sceneObject(), drone->_flashingLight) << "the light that flashes is the warning";
        }
        Engine::SceneManager::active()->Destroy(copy);
    }
    EXPECT_GT(hovering, 0);
    EXPECT_GT(moving, 0);
}

// A copy's scaling box keeps its back edge and puts its front edge at the
// template's front / (speed factor + 1): a moving drone is hit no sooner
// than a hovering one would be.
TEST_F(DroneRideDroneContentTest, EveryDronesColliderIsShortenedToItsSpeed) {
    // Moving drones have to occur: with a speed factor of 0 the front edge is divided by 1 and
    // stays put, which would prove nothing about the shortening.
    int moving = 0;
    for (SceneObject* chunk : LineChunks()) {
        SCOPED_TRACE(chunk->name());
        // The template's drones and the copy's are paired by index, which relies on both searches
        // walking the same hierarchy in the same order. The size check guards the indexing.
        std::vector<DroneRideDroneObstacle*> shipped, drones;
        chunk->GetComponentsInChildren(shipped, true);
        SceneObject* copy = Engine::SceneManager::active()->Instantiate(*chunk);
        copy->GetComponentsInChildren(drones, true);
        ASSERT_EQ(drones.size(), shipped.size());
        for (std::size_t i = 0; i < drones.size(); ++i) {
            // The template's box gives the unshortened measures, since the shortening is expected
            // on the copy alone.
            const Engine::BoxCollider* original = shipped[i]->_scalingBoxCollider;
            const Engine::BoxCollider* box = drones[i]->_scalingBoxCollider;
            ASSERT_NE(original, nullptr) << shipped[i]->sceneObject()->name();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(Below(box->transform(), drones[i]->modelRoot())) << "the copy's own box, on its model";
            // The box must also be in the drone's collider list, or switching the colliders off
            // after a hit would leave it standing.
            const auto& colliders = drones[i]->colliders();
            EXPECT_NE(std::find(colliders.begin(), colliders.end(), box), colliders.end())
                << "the box the drone switches with its colliders";
            moving += drones[i]->isMoving();
            const float factor = drones[i]->_speedFactor;
            // Edges are centre plus or minus half the size. A template box with centre 1 and size
            // 6 reaches from -2 to 4; at factor 1 the copy must reach from -2 to 2, which means
            // centre 0 and size 4. Both values have to change for the back edge to stay.
            const float back = original->center().z - original->size().z / 2.0f;
            const float front = original->center().z + original->size().z / 2.0f;
            EXPECT_TRUE(box->enabled());
            EXPECT_NEAR(box->center().z - box->size().z / 2.0f, back, 1e-5f);
            EXPECT_NEAR(box->center().z + box->size().z / 2.0f, front / (factor + 1.0f), 1e-5f) << "factor " << factor;
            // The shortening is along z only; width and height stay as shipped.
            EXPECT_FLOAT_EQ(box->size().x, original->size().x);
            EXPECT_FLOAT_EQ(box->size().y, original->size().y);
        }
        Engine::SceneManager::active()->Destroy(copy);
    }
    EXPECT_GT(moving, 0);
}

// As the pop-in does: the model hidden after the drone's set-up and shown
// again later; the looks stay.
TEST_F(DroneRideDroneContentTest, HoveringAndMovingDronesKeepTheirLooksThroughThePopIn) {
    // Indexed by isMoving: 0 for hovering, 1 for moving. The first drone found of each kind is
    // tested and the rest are skipped.
    bool seen[2] = {false, false};
    for (SceneObject* chunk : LineChunks()) {
        SceneObject* copy = Engine::SceneManager::active()->Instantiate(*chunk);
        std::vector<DroneRideDroneObstacle*> drones;
        copy->GetComponentsInChildren(drones, true);
        for (DroneRideDroneObstacle* drone : drones) {
            const bool moving = drone->isMoving();
            if (seen[moving]) continue;
            seen[moving] = true;
            SCOPED_TRACE(moving ? "moving" : "hovering");
            // The looks are applied here, before the model is hidden, and nothing initialises the
            // drone again before the checks. They therefore have to survive the hiding, a frame
            // spent hidden and the showing.
            drone->DoInit(nullptr);
            SceneObject* model = drone->modelRoot()->sceneObject();
            model->SetActive(false);
            runtime.RunFrame();
            model->SetActive(true);
            EXPECT_EQ(drone->_droneRenderer->sharedMaterial(),
                      (moving ? drone->_droneMovingMaterial : drone->_droneStaticMaterial)->material());
            EXPECT_EQ(drone->_freightRenderer->sharedMaterial(),
                      (moving ? drone->_freightMovingMaterial : drone->_freightStaticMaterial)->material());
            // There are five materials for six cases: a moving drone's freight box shares the
            // freight's moving material.
            EXPECT_EQ(drone->_freightBoxRenderer->sharedMaterial(),
                      (moving ? drone->_freightMovingMaterial : drone->_freightBoxStaticMaterial)->material());
            // Guards the material checks above: with equal colours a drone would look the same
            // whichever one it wore.
            EXPECT_NE(drone->_droneStaticMaterial->material()->color(),
                      drone->_droneMovingMaterial->material()->color())
                << "the two looks differ";
            EXPECT_FLOAT_EQ(drone->_glow->transform()->localScale().y, moving ? 1.0f : 0.17f);
            // The hover animation belongs to drones that stay in place, so it is off on a moving
            // one.
            EXPECT_EQ(drone->_hoverAnimators[0]->enabled(), !moving);
            auto* headlight = dynamic_cast<Vellgate::Rendering::FlashWarning*>(drone->headlightFlash());
            ASSERT_NE(headlight, nullptr);
            // The component is enabled for both kinds, while the object that carries it is active
            // only on a moving drone. The two flags are separate, hence the separate checks.
            EXPECT_TRUE(headlight->enabled()) << "set up with the drone";
            EXPECT_EQ(drone->_flashingLight->activeSelf(), moving);
            drone->DoChunkDespawned();
            EXPECT_FALSE(headlight->enabled()) << "cleaned up with the chunk";
        }
        Engine::SceneManager::active()->Destroy(copy);
    }
    // Fails if the content offers only one kind, in which case half of the checks above never ran.
    EXPECT_TRUE(seen[0] && seen[1]);
}

} // namespace
