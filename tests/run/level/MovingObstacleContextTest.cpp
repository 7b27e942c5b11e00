// The train looks the run hands a train obstacle: a set with ramps for a
// train with a ramp, and, where the release has no such set, the
// locomotive and carts dressed all the same with the ramp left alone.
#include "run/level/MovingObstacleContext.h"

#include "../../level/generation/ConsoleErrors.h"
#include "engine/base/Random.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "level/art/TrainMeshes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vellgate::Level::Art::TrainMeshes;
using Vellgate::Run::Level::MovingObstacleContext;

// Gives the context one train to dress, with a locomotive, two carts and a ramp. Each test fills
// meshes with the sets it wants before it asks for an assignment.
class MovingObstacleContextTest : public ::testing::Test {
protected:
    MovingObstacleContextTest() : runtime(std::make_unique<Engine::HeadlessClock>()) {
        Engine::Random::ResetShared(7);
        // The context reaches the meshes through a callback returning a pointer to the member, so
        // sets added after this constructor are still seen. The other services stay empty.
        context = std::make_unique<MovingObstacleContext>(
            MovingObstacleContext::Services{{}, {}, [this] { return &meshes; }, {}, {}});
        locomotive = Renderer("Locomotive");
        carts = {Renderer("Cart_0"), Renderer("Cart_1")};
        ramp = Renderer("Ramp");
    }

    // Each part of a set draws a mesh of its own, to tell them apart.
    static Vellgate::Level::Art::TrainMeshSet Set(const std::string& name, bool ramped) {
        // An empty ramp list is what makes a set count as one without ramps.
        Vellgate::Level::Art::TrainMeshSet set;
        set._name = name;
        set._locomotiveMeshes = {"Capsule"};
        set._cartMeshes = {"Cube"};
        if (ramped) set._rampMeshes = {"Quad"};
        return set;
    }

    Engine::MeshRenderer* Renderer(const std::string& name) {
        auto* renderer = Engine::SceneManager::active()->CreateObject(name)->AddComponent<Engine::MeshRenderer>();
        // Each renderer starts with a mesh named after itself, such as RampTemplate, so a part
        // left alone can be told from a dressed one.
        renderer->setMesh(std::make_shared<const Engine::Mesh>(name + "Template"));
        return renderer;
    }
    static std::string MeshOf(const Engine::MeshRenderer* renderer) {
        return renderer->mesh() ? renderer->mesh()->name() : std::string("none");
    }

    Engine::Runtime runtime;
    TrainMeshes meshes;
    std::unique_ptr<MovingObstacleContext> context;
    Engine::MeshRenderer* locomotive = nullptr;
    std::vector<Engine::MeshRenderer*> carts;
    Engine::MeshRenderer* ramp = nullptr;
};

TEST_F(MovingObstacleContextTest, ARampedTrainTakesASetWithRampsAndATrainWithoutOneAnySet) {
    meshes._trainMeshSets.push_back(Set("Flat", false));
    meshes._trainMeshSets.push_back(Set("Ramped", true));
    // If the choice ignored ramps, an even pick between two sets would miss Flat ten times running
    // about once in 1024.
    for (int i = 0; i < 10; ++i) {
        // Cleared each round, or the Quad of an earlier round would hide one in which the ramp was
        // not dressed.
        ramp->setMesh(nullptr);
        context->AssignRandomTrainMeshes(locomotive, carts, ramp);
        EXPECT_EQ(MeshOf(ramp), "Quad") << "only the ramped set dresses a ramp";
    }
    EXPECT_EQ(MeshOf(locomotive), "Capsule");
    EXPECT_EQ(MeshOf(carts[1]), "Cube");
}

TEST_F(MovingObstacleContextTest, WithoutARampSetTheTrainIsDressedAndItsRampKeepsItsMeshWithAnError) {
    meshes._trainMeshSets.push_back(Set("Flat", false));
    // Confirms the premise: this list fails validation, and dressing the train must still work
    // with it.
    ASSERT_FALSE(TrainMeshes::ValidateMeshList(meshes._trainMeshSets)) << "the asset its check refuses";
    Vellgate::Tests::ConsoleErrors errors;
    EXPECT_NO_THROW(context->AssignRandomTrainMeshes(locomotive, carts, ramp));
    EXPECT_EQ(MeshOf(locomotive), "Capsule");
    EXPECT_EQ(MeshOf(carts[0]), "Cube");
    EXPECT_EQ(MeshOf(carts[1]), "Cube");
    EXPECT_EQ(MeshOf(ramp), "RampTemplate");
    // The error names the ramp's scene object, here called Ramp, so the train concerned can be
    // found.
    EXPECT_TRUE(errors.Has("No train mesh set has a ramp mesh; the ramp of Ramp keeps its own mesh"));

    // A train without a ramp asks nothing of ramps: no error.
    Vellgate::Tests::ConsoleErrors quiet;
    // Already Capsule from the first call, so it is cleared to prove that the second call dresses
    // the locomotive.
    locomotive->setMesh(nullptr);
    context->AssignRandomTrainMeshes(locomotive, carts, nullptr);
    EXPECT_EQ(MeshOf(locomotive), "Capsule");
    EXPECT_TRUE(quiet.lines.empty());
}

} // namespace
