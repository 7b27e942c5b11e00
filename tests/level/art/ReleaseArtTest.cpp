/*
 * Checks the lookups that pick art, road pieces, train meshes, vehicles and colour presets for a
 * level, and the check that reports broken entries in that data. Tests fill the data objects
 * directly, query them and compare the result, often together with the console errors that a
 * failed lookup writes. Placements and the vehicle spawner reach their data through callbacks
 * registered with InitializeType, so these must be registered before Init or Spawn. The callbacks
 * and pools are shared by the whole process, and the fixture resets them after each of its tests.
 */
#include "../generation/ConsoleErrors.h"
#include "core/pools/PoolFactory.h"
#include "economy/records/IWeightAdjustmentService.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/CompoundObstacle.h"
#include "level/art/ArtblockGeneration.h"
#include "level/art/IGradientMappingPresetCollection.h"
#include "level/art/LoadingBackgroundContainer.h"
#include "level/art/ReleaseDataCheck.h"
#include "level/art/RoadArtData.h"
#include "level/art/RoadArtPlacement.h"
#include "level/art/TrainMeshes.h"
#include "level/art/UpdateSpecificArtData.h"
#include "level/art/UpdateSpecificArtObject.h"
#include "level/art/UpdateSpecificArtPlacement.h"
#include "level/art/UpdateSpecificGradientData.h"
#include "level/art/UpdateSpecificSeasonData.h"
#include "level/art/UpdateSpecificVehicleData.h"
#include "level/art/UpdateSpecificVehicleSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vellgate::Tests::ConsoleErrors;

using namespace Vellgate::Level;
using namespace Vellgate::Level::Art;
using Engine::SceneObject;

class ReleaseArtFixture : public ::testing::Test {
protected:
    // The registered callbacks capture locals of the test body by reference, and those are gone
    // once the body returns. The resets run here before another test starts, and before the
    // runtime member is destroyed.
    ~ReleaseArtFixture() override {
        RoadArtPlacement::ResetForTests();
        UpdateSpecificArtPlacement::ResetForTests();
        UpdateSpecificVehicleData::ResetForTests();
        Vellgate::Core::Pools::PoolFactory::ResetForTests();
    }

    UpdateSpecificArtObject* ArtTemplate(const std::string& name) {
        return runtime.scenes().CreateTemplate(name)->AddComponent<UpdateSpecificArtObject>();
    }
    // Turns null into a name, so a lookup that found nothing shows up as a failed comparison and
    // not as a crash.
    static std::string NameOf(const UpdateSpecificArtObject* object) {
        return object ? object->sceneObject()->name() : "none";
    }

    Engine::Runtime runtime;
};

// ---- release art -----------------------------------------------------------------

TEST_F(ReleaseArtFixture, ArtTemplatesByKindAndZone) {
    UpdateSpecificArtObject* both = ArtTemplate("Both");
    UpdateSpecificArtObject* third = ArtTemplate("Third");
    UpdateSpecificArtObject* shadowed = ArtTemplate("Shadowed");
    UpdateSpecificArtData data;
    // One entry covers two zones with a single template. The second entry repeats the kind with a
    // zone the first lacks, to show whether later entries of a kind are considered.
    data._entries.push_back(
        {ArtObjectType::IntroSideArt, {{LevelZone::Zone1 | LevelZone::Zone2, both}, {LevelZone::Zone3, third}}});
    data._entries.push_back({ArtObjectType::IntroSideArt, {{LevelZone::Zone4, shadowed}}});

    EXPECT_EQ(data.GetArtTemplate(ArtObjectType::IntroSideArt, LevelZone::Zone1), both);
    EXPECT_EQ(data.GetArtTemplate(ArtObjectType::IntroSideArt, LevelZone::Zone2), both);
    // Both requested bits lie in the same zone entry, so the request is met.
    EXPECT_EQ(data.GetArtTemplate(ArtObjectType::IntroSideArt, LevelZone::Zone1 | LevelZone::Zone2), both);

    ConsoleErrors errors;
    // Zone2 belongs to one zone entry and Zone3 to the other. Sharing a bit is not enough: one
    // zone entry has to hold all requested zones.
    EXPECT_EQ(data.GetArtTemplate(ArtObjectType::IntroSideArt, LevelZone::Zone2 | LevelZone::Zone3), nullptr);
    EXPECT_TRUE(errors.Has("Failed to find Update Specific Art Prefab of type IntroSideArt for zone Zone2, Zone3"));
    // Only the first entry of a kind is read.
    EXPECT_EQ(data.GetArtTemplate(ArtObjectType::IntroSideArt, LevelZone::Zone4), nullptr);
    EXPECT_EQ(data.GetArtTemplate(ArtObjectType::IntroVfx, LevelZone::Zone1), nullptr);
    EXPECT_TRUE(errors.Has("Failed to find Update Specific Art Prefab of type IntroVfx for zone Zone1"));
}

TEST_F(ReleaseArtFixture, PlacementsTakeAndGiveBackPooledArt) {
    UpdateSpecificArtObject* sign = ArtTemplate("Sign");
    UpdateSpecificArtData artData;
    artData._entries.push_back({ArtObjectType::RoadCapperStart, {{LevelZone::Zone1, sign}}});
    ArtblockGeneration generation(nullptr, &artData, nullptr, nullptr, nullptr);
    // The callback holds a reference to generation, which therefore has to exist whenever a
    // placement calls Init.
    UpdateSpecificArtPlacement::InitializeType([&generation] { return &generation; });

    SceneObject* spot = SceneObject::Create("Spot");
    spot->transform()->setPosition(Engine::Vector3(3.0f, 0.0f, 40.0f));
    auto* placement = spot->AddComponent<UpdateSpecificArtPlacement>();
    placement->_type = ArtObjectType::RoadCapperStart;
    placement->Init(LevelZone::Zone1);
    ASSERT_NE(placement->artObject(), nullptr);
    EXPECT_EQ(placement->artObject()->transform()->parent(), spot->transform());
    EXPECT_EQ(placement->artObject()->transform()->position(), Engine::Vector3(3.0f, 0.0f, 40.0f));
    // Kept aside so that the object can still be examined after the placement has given it up.
    UpdateSpecificArtObject* placed = placement->artObject();
    placement->Despawn();
    EXPECT_FALSE(placed->active());

    ConsoleErrors errors;
    // The data has no template for Zone2, so this Init writes an error and leaves no object. The
    // Despawn that follows must be silent, which is why exactly one line is expected after both
    // calls.
    placement->Init(LevelZone::Zone2);
    EXPECT_EQ(placement->artObject(), nullptr);
    placement->Despawn();
    EXPECT_EQ(errors.lines.size(), 1u);
}

// An unset text gives an empty optional and not an optional holding an empty key, so callers can
// test for presence alone.
TEST(SeasonData, WithoutATextKeyThereIsNoIntroKey) {
    UpdateSpecificSeasonData season;
    EXPECT_FALSE(season.seasonIntroTextKey().has_value());
    season._seasonIntroText = "season_intro";
    EXPECT_EQ(season.seasonIntroTextKey(), "season_intro");
}

TEST_F(ReleaseArtFixture, UnloadWithoutABackgroundDoesNothing) {
    runtime.scenes().CreateScene("Scenes/Cities/RioData");
    // Counted after the scene was created, so unloading that scene by mistake would change the
    // number.
    const int scenes = runtime.scenes().sceneCount();
    EXPECT_NO_THROW(LoadingBackgroundContainer::Unload());
    EXPECT_EQ(runtime.scenes().sceneCount(), scenes);
}

// ---- road art and trains --------------------------------------------------------------

TEST_F(ReleaseArtFixture, RoadArtMatchesWorldZoneAndPatternByBits) {
    UpdateSpecificArtObject* street = ArtTemplate("Street");
    UpdateSpecificArtObject* later = ArtTemplate("Later");
    UpdateSpecificArtObject* under = ArtTemplate("Under");
    RoadArtData data;
    // Worlds and patterns are both bit sets, so one setting serves two worlds and one entry two
    // patterns. HHH appears in both entries, and the first one listed, street, is the expected
    // answer.
    data._worldSettings.push_back(
        {LevelWorld::Main | LevelWorld::Rooftops,
         {{LevelZone::Zone1, {{RoadArtType::HHH | RoadArtType::HHH20, street}, {RoadArtType::HHH, later}}}}});
    data._worldSettings.push_back({LevelWorld::Underground, {{LevelZone::Zone1, {{RoadArtType::UUU, under}}}}});

    EXPECT_EQ(data.GetTemplate(LevelWorld::Main, LevelZone::Zone1, RoadArtType::HHH), street);
    EXPECT_EQ(data.GetTemplate(LevelWorld::Rooftops, LevelZone::Zone1, RoadArtType::HHH20), street);
    EXPECT_EQ(data.GetTemplate(LevelWorld::Underground, LevelZone::Zone1, RoadArtType::UUU), under);
    // UUU and HHH are matched only within the settings of the requested world, so the HHH entries
    // of Main do not help here.
    EXPECT_EQ(data.GetTemplate(LevelWorld::Underground, LevelZone::Zone1, RoadArtType::HHH), nullptr);
    EXPECT_EQ(data.GetTemplate(LevelWorld::Main, LevelZone::Zone2, RoadArtType::HHH), nullptr);
}

TEST_F(ReleaseArtFixture, APlacementsOverrideOfZeroUsesTheChunksWorld) {
    UpdateSpecificArtObject* main = ArtTemplate("MainRoad");
    UpdateSpecificArtObject* roof = ArtTemplate("RoofRoad");
    RoadArtData data;
    data._worldSettings.push_back({LevelWorld::Main, {{LevelZone::Zone1, {{RoadArtType::OOO, main}}}}});
    data._worldSettings.push_back({LevelWorld::Rooftops, {{LevelZone::Zone1, {{RoadArtType::OOO, roof}}}}});
    ArtblockGeneration generation(nullptr, nullptr, &data, nullptr, nullptr);
    RoadArtPlacement::InitializeType([&generation] { return &generation; });

    auto* placement = SceneObject::Create("RoadSpot")->AddComponent<RoadArtPlacement>();
    placement->_type = RoadArtType::OOO;
    placement->_overrideWorld = true;
    // The override is switched on but names no world, so the world passed to Init decides and the
    // rooftop piece is placed. With Main set further down, the override wins over the same
    // argument.
    placement->_overrideWorldValue = LevelWorld::None;
    placement->Init(LevelWorld::Rooftops, LevelZone::Zone1);
    // A spawned copy carries its template's name with "(Clone)" added, which tells the two
    // templates apart.
    EXPECT_EQ(NameOf(placement->roadArtObject()), "RoofRoad(Clone)");
    placement->Despawn();

    placement->_overrideWorldValue = LevelWorld::Main;
    placement->Init(LevelWorld::Rooftops, LevelZone::Zone1);
    EXPECT_EQ(NameOf(placement->roadArtObject()), "MainRoad(Clone)");
    placement->Despawn();
    EXPECT_EQ(placement->roadArtObject(), nullptr);
}

TEST(TrainMeshesTest, ARampIsRequiredOnlyOfSetsWithOne) {
    TrainMeshes meshes;
    meshes._trainMeshSets.resize(2);
    meshes._trainMeshSets[0]._name = "Flat";
    meshes._trainMeshSets[1]._name = "Ramped";
    for (TrainMeshSet& set : meshes._trainMeshSets) {
        // Meshes are given by name and looked up when asked for. Capsule, Cube and Quad are found,
        // while a name such as Wedge gives a null entry in the list.
        set._locomotiveMeshes = {"Capsule"};
        set._cartMeshes = {"Cube"};
    }
    meshes._trainMeshSets[1]._rampMeshes = {"Quad"};
    EXPECT_FALSE(meshes._trainMeshSets[0].hasRamp());
    // A fixed seed makes the draws repeatable. Twenty draws make it unlikely that a choice
    // ignoring the ramp request would pass by luck.
    Engine::Random::ResetShared(3);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(meshes.GetRandomTrainMeshSet(true)._name, "Ramped");

    // The changed lists below are copies of this valid one, so each fails for one reason: no set
    // with a ramp, a mesh that cannot be found, or a set without carts.
    EXPECT_TRUE(TrainMeshes::ValidateMeshList(meshes._trainMeshSets));
    std::vector<TrainMeshSet> flatOnly{meshes._trainMeshSets[0]};
    EXPECT_FALSE(TrainMeshes::ValidateMeshList(flatOnly));
    std::vector<TrainMeshSet> missing = meshes._trainMeshSets;
    missing[1]._cartMeshes.push_back("Wedge");
    EXPECT_EQ(missing[1].cartMeshes()[1], nullptr) << "a name content does not know is a missing mesh";
    EXPECT_EQ(missing[1].cartMeshes()[0]->name(), "Cube");
    EXPECT_FALSE(TrainMeshes::ValidateMeshList(missing));
    std::vector<TrainMeshSet> noCart = meshes._trainMeshSets;
    noCart[0]._cartMeshes.clear();
    EXPECT_FALSE(TrainMeshes::ValidateMeshList(noCart));

    TrainMeshes flat;
    flat._trainMeshSets = flatOnly;
    // With no ramped set to choose from, the request throws and does not fall back to a flat set.
    EXPECT_THROW(flat.GetRandomTrainMeshSet(true), Engine::InvalidOperationError);
}

// ---- vehicles ------------------------------------------------------------------------

class FixedAdjustment : public Vellgate::Economy::IWeightAdjustmentService {
public:
    explicit FixedAdjustment(float value) : _value(value) {}
    // Changes only the entry named "Adjusted" and passes other weights through, so one group can
    // hold an affected and an unaffected vehicle.
    float AdjustWeight(std::span<const std::string>, std::string_view name, float weight) override {
        return name == "Adjusted" ? _value : weight;
    }

private:
    float _value;
};

class VehicleFixture : public ReleaseArtFixture {
protected:
    Vellgate::Core::Pools::PooledSceneObject* Vehicle(const std::string& name) {
        return runtime.scenes().CreateTemplate(name)->AddComponent<Vellgate::Core::Pools::PooledSceneObject>();
    }
    // The same name goes to the template and to the entry, so a test can recognise a vehicle by
    // its object's name and the adjustment service by the entry's.
    UpdateSpecificVehicleData::WeightedVehicleObject Entry(const std::string& name, float weight) {
        UpdateSpecificVehicleData::WeightedVehicleObject entry;
        entry.vehicleTemplate = Vehicle(name);
        entry.spawnWeight = weight;
        entry._name = name;
        return entry;
    }
};

TEST_F(VehicleFixture, WeightsShareTheDrawsOfAGroup) {
    UpdateSpecificVehicleData data;
    data.Reset();
    data._vehicleGroups[0].vehicleWeights = {Entry("Car", 1.0f), Entry("Van", 3.0f)};
    // Called after the weights are filled in, because the draws below use the pickers made here.
    data.CreateVehiclePickers();
    Engine::Random::ResetShared(11);
    int vans = 0;
    for (int i = 0; i < 4000; ++i)
        if (data.GetRandomVehicle(0)->sceneObject()->name() == "Van") ++vans;
    // Weights 1 and 3 give the van 3 / 4 of the draws. Over 4000 draws the standard deviation is
    // about 0.007, so a tolerance of 0.03 leaves more than four of them.
    EXPECT_NEAR(vans / 4000.0, 0.75, 0.03);
    // A valid group without vehicles gives null, while index 6, one past the last group, throws.
    EXPECT_EQ(data.GetRandomVehicle(1), nullptr);
    EXPECT_THROW(data.GetRandomVehicle(6), Engine::ArgumentOutOfRangeError);
}

TEST_F(VehicleFixture, AdjustedWeightsThatAreNotAPositiveNumberCountZero) {
    // A negative value, one that compares false with everything, and one that would make the sum
    // of the weights infinite.
    for (float adjusted : {-2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(adjusted);
        FixedAdjustment adjustment(adjusted);
        // Has to come before CreateVehiclePickers, where the adjusted weights take effect.
        UpdateSpecificVehicleData::InitializeType([&adjustment] { return &adjustment; }, nullptr);
        UpdateSpecificVehicleData data;
        data.Reset();
        // Left alone, the first entry would win 5 of 6 draws on average. Counted as zero it must
        // not appear once in 200.
        data._vehicleGroups[0].vehicleWeights = {Entry("Adjusted", 5.0f), Entry("Plain", 1.0f)};
        data.CreateVehiclePickers();
        Engine::Random::ResetShared(5);
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(data.GetRandomVehicle(0)->sceneObject()->name(), "Plain");
    }
}

TEST_F(VehicleFixture, GroupsNamesAndFixedIndices) {
    UpdateSpecificVehicleData data;
    // Tried from both sides: eight groups are cut to six, and four are extended to six with empty
    // ones while the existing group keeps its name.
    data._vehicleGroups.resize(8);
    data.EnsureGroupCount();
    EXPECT_EQ(data._vehicleGroups.size(), 6u);
    data._vehicleGroups.resize(4);
    data._vehicleGroups[0].name = "Kept";
    data.EnsureGroupCount();
    EXPECT_EQ(data._vehicleGroups.size(), 6u);
    EXPECT_EQ(data._vehicleGroups[0].name, "Kept");
    EXPECT_TRUE(data._vehicleGroups[5].vehicleWeights.empty());
    data.Reset();
    // Default names count from 1, so index 2 is called "Vehicle Type 3".
    EXPECT_EQ(data.GetGroupNames()[2], "Vehicle Type 3");

    data._vehicleGroups[2].vehicleWeights = {Entry("Bus", 1.0f), Entry("Taxi", 1.0f), Entry("Truck", 1.0f)};
    // The list is padded to the requested 8 names. Slots are numbered from 1, so the first free
    // index, 3, reads as slot 4.
    EXPECT_EQ(data.GetTemplateNames(2, 8),
              (std::vector<std::string>{"Bus", "Taxi", "Truck", "- Empty Slot (4)-", "- Empty Slot (5)-",
                                        "- Empty Slot (6)-", "- Empty Slot (7)-", "- Empty Slot (8)-"}));

    ConsoleErrors errors;
    EXPECT_EQ(data.GetVehicle(2, 1)->sceneObject()->name(), "Taxi");
    // An explicit index outside the group gives null and an error, unlike a bad group index in
    // GetRandomVehicle, which throws.
    EXPECT_EQ(data.GetVehicle(2, -1), nullptr);
    EXPECT_TRUE(errors.Has("Attempting to get update specific vehicle from group Vehicle Type 3 at index -1, but the "
                           "group only has 3 entries!"));
}

TEST_F(VehicleFixture, ASpawnerChoosesAnewAndSetsTheCompoundLength) {
    UpdateSpecificVehicleData data;
    data.Reset();
    SceneObject* trainRoot = runtime.scenes().CreateTemplate("Train");
    trainRoot->AddComponent<Vellgate::Core::Pools::PooledSceneObject>();
    auto* compound = trainRoot->AddComponent<Vellgate::Interactables::CompoundObstacle>();
    compound->_uniqueFront = SceneObject::Create("Front", trainRoot->transform());
    for (int i = 0; i < 4; ++i)
        compound->_appendages.push_back(SceneObject::Create("Cart" + std::to_string(i), trainRoot->transform()));
    UpdateSpecificVehicleData::WeightedVehicleObject train;
    train.vehicleTemplate = trainRoot->GetComponent<Vellgate::Core::Pools::PooledSceneObject>();
    // The spawn weight stays at its default. As the only entry of its group, this vehicle is the
    // one a random pick has to return.
    train._name = "Train";
    data._vehicleGroups[3].vehicleWeights = {train};
    data.CreateVehiclePickers();
    // The first callback supplies the weight adjustment and is not needed here. The second
    // supplies the data the spawner chooses from.
    UpdateSpecificVehicleData::InitializeType(nullptr, [&data] { return &data; });

    auto* spawner = SceneObject::Create("VehicleSpot")->AddComponent<UpdateSpecificVehicleSpawner>();
    spawner->_vehicleType = 3;
    spawner->_isCompoundObstacle = true;
    // Counts the unique front as one of the three. The front takes the place of Cart0, so Front,
    // Cart1 and Cart2 are on and Cart0 and Cart3 are off.
    spawner->_compoundCount = 3;
    spawner->_useUniqueFront = true;
    spawner->Load();
    spawner->Spawn();
    ASSERT_NE(spawner->poolObjectInstance(), nullptr);
    SceneObject* spawned = spawner->poolObjectInstance()->transform()->sceneObject();
    auto active = [spawned](const std::string& name) {
        return spawned->transform()->Find(name)->sceneObject()->activeSelf();
    };
    EXPECT_TRUE(active("Front"));
    EXPECT_FALSE(active("Cart0"));
    EXPECT_TRUE(active("Cart1"));
    EXPECT_TRUE(active("Cart2"));
    EXPECT_FALSE(active("Cart3"));
    spawner->Despawn();

    ConsoleErrors errors;
    // The spawner is not loaded again, so the changed fields must be read by Spawn itself. Index
    // -1 names no vehicle, and the spawner is left without an instance after one error.
    spawner->_useRandom = false;
    spawner->_specificVehicle = -1;
    spawner->Spawn();
    EXPECT_EQ(spawner->poolObjectInstance(), nullptr);
    EXPECT_EQ(errors.lines.size(), 1u);
}

// ---- colour presets ----------------------------------------------------------------------

class Presets : public IGradientMappingPresetCollection {
public:
    // Gives each index its own address to compare, without a real preset behind it. The pointer
    // must not be dereferenced, and the index has to be from 0 to 7 because it is not checked.
    const Vellgate::Rendering::GradientMappingPreset* GetPreset(int preset) const override {
        return reinterpret_cast<const Vellgate::Rendering::GradientMappingPreset*>(&_slots[preset]);
    }
    const Vellgate::Rendering::GradientMappingPreset* At(int preset) const { return GetPreset(preset); }
    int presets() const override { return 8; }

private:
    char _slots[8] = {};
};

TEST(GradientData, PresetsByGroupAndIndex) {
    Presets presets;
    UpdateSpecificGradientData data;
    data._presetCollection = &presets;
    data._gradientGroups.push_back({"Cars", {4, 6}});
    data._gradientGroups.push_back({"Empty", {}});
    // Index 1 is a position within the group, and the value stored there, 6, is the preset number
    // in the collection.
    EXPECT_EQ(data.GetPreset(0, 1), presets.At(6));
    EXPECT_EQ(data.GetRandomPreset(1), nullptr);
    const auto* random = data.GetRandomPreset(0);
    EXPECT_TRUE(random == presets.At(4) || random == presets.At(6));

    ConsoleErrors errors;
    // Group 2 and, below, index 2 are one past the end, where a comparison that is off by one
    // would show. All three failures give null and a message.
    EXPECT_EQ(data.GetRandomPreset(2), nullptr);
    EXPECT_EQ(data.GetPreset(-1, 0), nullptr);
    EXPECT_EQ(data.GetPreset(0, 2), nullptr);
    // Compares the whole list, so the order of the messages and the absence of further ones are
    // checked too.
    EXPECT_EQ(errors.lines,
              (std::vector<std::string>{"[UpdateSpecificGradientData] Attempting to retrieve a random gradient from "
                                        "group 2, but there are only 2 groups",
                                        "[UpdateSpecificGradientData] Attempting to retrieve a gradient from group -1 "
                                        "at index 0, but there are only 2 groups",
                                        "[UpdateSpecificGradientData] Attempting to retrieve a gradient from group 0 "
                                        "at index 2, but there are only 2 presets in the group"}));
}

// ---- the content check of the release data ----------------------------------------

TEST(ReleaseDataCheck, EachBrokenEntryIsNamed) {
    using Check = ReleaseDataCheck;
    UpdateSpecificVehicleData vehicles;
    // One group short of six, which gives the first message. The groups without entries add none
    // of their own.
    vehicles._vehicleGroups.resize(5);
    vehicles._vehicleGroups[1].name = "Vans";
    vehicles._vehicleGroups[1].vehicleWeights.resize(2);
    // Entry 1 now has two faults, and both are reported, so the check does not stop at the first
    // one.
    vehicles._vehicleGroups[1].vehicleWeights[1].spawnWeight = -1.0f;
    EXPECT_EQ(Check::Problems(vehicles),
              (std::vector<std::string>{"The vehicle data has 5 groups, not one per vehicle type (6)!",
                                        "Vehicle group Vans: entry 0 names no vehicle template!",
                                        "Vehicle group Vans: entry 1 names no vehicle template!",
                                        "Vehicle group Vans: entry 1 has a negative spawn weight!"}));

    Presets presets;
    UpdateSpecificGradientData gradients;
    // With 8 presets the valid numbers are 0 to 7, so the two middle values sit on either side of
    // the limit and -1 lies below the range.
    gradients._gradientGroups.push_back({"Cars", {0, 7, 8, -1}});
    // Without a collection there is no range to compare with, so only the missing collection is
    // reported.
    EXPECT_EQ(Check::Problems(gradients),
              (std::vector<std::string>{"The gradient data has groups but no preset collection!"}));
    gradients._presetCollection = &presets;
    EXPECT_EQ(
        Check::Problems(gradients),
        (std::vector<std::string>{"Gradient group Cars: preset 8 is outside the preset collection's 8 presets!",
                                  "Gradient group Cars: preset -1 is outside the preset collection's 8 presets!"}));

    UpdateSpecificArtData art;
    // A default zone entry has no template, and the message gives its position within the art
    // type.
    art._entries.push_back({ArtObjectType::UndergroundExit, {UpdateSpecificArtData::ZoneEntry{}}});
    EXPECT_EQ(Check::Problems(art),
              (std::vector<std::string>{"Art type UndergroundExit: zone entry 0 names no template!"}));
    RoadArtData road;
    road._worldSettings.push_back(
        {LevelWorld::Main, {RoadArtData::ZoneSetting{LevelZone::Zone1, {RoadArtData::RoadArtEntry{}}}}});
    EXPECT_EQ(Check::Problems(road),
              (std::vector<std::string>{"Road art world setting 0, zone setting 0: entry 0 names no template!"}));

    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "vellgate-release-data-check";
    // Removes what an interrupted earlier run may have left, so that only the file written below
    // exists.
    fs::remove_all(root);
    fs::create_directories(root / "Season");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the database is created on the folder.
    std::ofstream(root / "Season" / "Wide.json") << R"({"type": "Texture", "fields": {}})";
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(root, &registry);
    // Wide exists on disk and Narrow does not. The intro key is also missing from the texts, whose
    // only key is Other, so two messages are expected.
    UpdateSpecificSeasonData season{"Season/Wide", "Season/Narrow", "navy", "SeasonIntro"};
    const Engine::TextTable english("en", {{"Other", "text"}});
    EXPECT_EQ(Check::Problems(season, database, english),
              (std::vector<std::string>{"Season data: _seasonBackgroundImageNarrow names no texture \"Season/Narrow\"!",
                                        "Season data: the intro text \"SeasonIntro\" is not in the English texts!"}));
    // A season without an intro text is allowed, so clearing the key removes that message as well
    // as supplying it would.
    season._seasonIntroText.clear();
    season._seasonBackgroundImageNarrow = "Season/Wide";
    EXPECT_TRUE(Check::Problems(season, database, english).empty());
    fs::remove_all(root);
}

} // namespace
