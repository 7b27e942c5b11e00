// Billboards in the track: the placeholder or the SDK's ad space per spawn,
// the placeholder while the ad loads, what a billboard reports when it
// leaves the track, the ratio as read, and the cameras the SDK sees.

#include "run/level/AdSpace.h"

#include "../../support/FixedOnlineSettings.h"
#include "analytics/SingleRunAnalytics.h"
#include "core/pools/IPool.h"
#include "engine/platform/InLevelAds.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Vellgate;
using Run::Level::AdSpace;
using Run::Level::AdSpaceCameraRegisterer;
using Run::Level::SdkAdSpace;

// Stands in for the billboard's pool: it hands out nothing and counts what comes back, which is
// how a test sees that a despawn returned the billboard.
struct Shelf final : Core::Pools::IPool {
    Core::Pools::IPoolObject* Get(Engine::Transform*, Engine::Vector3, Engine::Quaternion,
                                  std::optional<Engine::Vector3>) override {
        return nullptr;
    }
    void Put(Core::Pools::IPoolObject*) override { ++returned; }
    int returned = 0;
};

class AdSpaceTest : public ::testing::Test {
protected:
    AdSpaceTest() {
        settings->settings.adSpacePlaceholderRatio = 0.0f;
        // The type takes functions, not values, so a test can change the settings or move the
        // clock after this call and the billboards see it. They capture this fixture, hence the
        // reset in the destructor, before the members go.
        AdSpace::InitializeType({[this] { return settings; }, [this] { return &analytics; }, [this] { return &ads; },
                                 [this] { return now; }});
    }
    ~AdSpaceTest() override { AdSpace::ResetTypeForTests(); }

    // A billboard as its template holds it: the SDK's space on a child,
    // the placeholder art on another.
    AdSpace* Billboard(bool sdkShowsOwnPlaceholder = false) {
        // Placed under its spawner, as a chunk places it.
        Engine::SceneObject* spawner = runtime.scenes().CreateObject("Spawner");
        Engine::SceneObject* root = runtime.scenes().CreateObject("Billboard", spawner->transform());
        auto* space = root->AddComponent<AdSpace>();
        Engine::SceneObject* sdk = runtime.scenes().CreateObject("Ad", root->transform());
        // The SDK space, the placeholder and the pool are all in place before OnCreated is called,
        // as they would be on an instance made from a template.
        space->_sdkAdSpace = sdk->AddComponent<SdkAdSpace>();
        space->_sdkAdSpace->_imageRatio = Engine::AdImageRatio::Landscape16x9;
        space->_sdkAdSpace->_showsOwnPlaceholder = sdkShowsOwnPlaceholder;
        space->_placeholder = runtime.scenes().CreateObject("Placeholder", root->transform());
        space->setPoolReference(&shelf);
        space->OnCreated();
        return space;
    }
    void Spawn(AdSpace* space) {
        space->setActive(true);
        space->OnSpawned();
    }
    // Real seconds pass, in frames of 1/8 s (exact in binary), with the
    // billboard updated.
    void Pass(AdSpace* space, double seconds) {
        // Eight frames a second: 1.375 s gives 11 frames and 8.5 s gives 68. Times that are not
        // multiples of 1/8 s are rounded to the nearest frame.
        const int frames = static_cast<int>(std::lround(seconds * 8));
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the update, so the last update already sees the full time
            // passed.
            now += 0.125;
            space->Update();
        }
    }
    std::vector<Analytics::AdSpaceEntry> Reported(const std::string& ratio) const {
        const auto data = analytics.GetCurrentSaveData();
        // A ratio nobody reported has no key in the save data, so it is answered with an empty
        // list instead of letting at() throw.
        return data.adSpaces.contains(ratio) ? data.adSpaces.at(ratio) : std::vector<Analytics::AdSpaceEntry>{};
    }

    Engine::Runtime runtime;
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    Engine::InLevelAds ads{journal, script};
    std::shared_ptr<TestSupport::FixedOnlineSettings> settings = std::make_shared<TestSupport::FixedOnlineSettings>();
    Analytics::SingleRunAnalytics analytics;
    Shelf shelf;
    double now = 100.0;
};

// The configured placeholder ratio is 0 here, so it is the missing session alone that brings up
// the placeholder.
TEST_F(AdSpaceTest, WithoutASessionEveryBillboardShowsItsPlaceholderAndReportsNothing) {
    AdSpace* space = Billboard();
    Spawn(space);
    EXPECT_TRUE(space->showPlaceholder());
    EXPECT_FALSE(space->_sdkAdSpace->sceneObject()->activeSelf());
    Pass(space, 5.0);
    EXPECT_TRUE(space->_placeholder->activeSelf());
    space->Despawn();
    EXPECT_TRUE(analytics.GetCurrentSaveData().adSpaces.empty());
    EXPECT_EQ(shelf.returned, 1);
}

// Ratio 0 in a session: the SDK's space, the placeholder until the ad has
// loaded (unless the SDK shows its own); an ad loaded 1.5 s after the spawn
// on a billboard that leaves 10 s after it reports 10 and 1.5.
TEST_F(AdSpaceTest, AnSdkBillboardReportsItsAgeAndLoadTimeUnderItsRatio) {
    script.Enqueue("InLevelAds.FillSeconds", "1.5");
    ads.StartSession("InGameAdSettings", "p", "Main Camera");
    struct Row {
        bool ownPlaceholder;
        bool placeholderWhileLoading;
    };
    // The rows differ only in whether the SDK shows a placeholder of its own; then the billboard's
    // art stays hidden even while the ad loads.
    for (const Row row : {Row{false, true}, Row{true, false}}) {
        SCOPED_TRACE(row.ownPlaceholder);
        AdSpace* space = Billboard(row.ownPlaceholder);
        Spawn(space);
        EXPECT_FALSE(space->showPlaceholder());
        EXPECT_TRUE(space->_sdkAdSpace->sceneObject()->activeSelf());
        // NaN marks an ad that has not loaded. It is unequal even to itself, so it takes isnan
        // rather than a comparison.
        EXPECT_TRUE(std::isnan(space->timeToLoadAd()));
        // Eleven frames end one step short of the 1.5 s fill time and the next frame reaches it,
        // which pins the load to the exact update.
        Pass(space, 1.375);
        EXPECT_FALSE(space->inGameAdSdkLoaded());
        EXPECT_EQ(space->_placeholder->activeSelf(), row.placeholderWhileLoading);
        Pass(space, 0.125);
        EXPECT_TRUE(space->inGameAdSdkLoaded());
        EXPECT_FALSE(space->_placeholder->activeSelf());
        EXPECT_NEAR(space->timeToLoadAd(), 1.5f, 1e-3f);
        // 1.375 + 0.125 + 8.5 makes the age of 10 s that is reported on leaving.
        Pass(space, 8.5);
        space->Despawn();
    }
    // Both billboards have the Landscape16x9 ratio, so their entries collect under the one key.
    const auto reported = Reported("16:9");
    ASSERT_EQ(reported.size(), 2u);
    for (const auto& entry : reported) {
        EXPECT_NEAR(entry.Item1, 10.0f, 1e-3f);
        ASSERT_TRUE(entry.Item2);
        EXPECT_NEAR(*entry.Item2, 1.5f, 1e-3f);
    }
}

// Back from the pool a billboard loads afresh; one that leaves before its
// ad has loaded reports its age and no load time.
TEST_F(AdSpaceTest, AReusedBillboardStartsWithoutALoadTime) {
    script.Enqueue("InLevelAds.FillSeconds", "1.5");
    ads.StartSession("InGameAdSettings", "p", "Main Camera");
    AdSpace* space = Billboard();
    Spawn(space);
    Pass(space, 2.0);
    EXPECT_TRUE(space->inGameAdSdkLoaded());
    space->Despawn();
    // The same instance is spawned again without OnCreated, so the spawn itself must clear the
    // load time and the loaded state.
    Spawn(space);
    EXPECT_TRUE(std::isnan(space->timeToLoadAd()));
    EXPECT_FALSE(space->inGameAdSdkLoaded());
    // One second is short of the 1.5 s fill, so the second entry has an age and an empty load
    // time. The age of 1 also shows that it restarts at the spawn.
    Pass(space, 1.0);
    space->Despawn();
    const auto reported = Reported("16:9");
    ASSERT_EQ(reported.size(), 2u);
    // A missing load time becomes -1 and fails the comparison, where reading the empty optional
    // would be undefined.
    EXPECT_NEAR(reported[0].Item2.value_or(-1.0f), 1.5f, 1e-3f);
    EXPECT_NEAR(reported[1].Item1, 1.0f, 1e-3f);
    EXPECT_FALSE(reported[1].Item2);
}

TEST_F(AdSpaceTest, TheRatioIsReadAsAProbabilityOfThePlaceholder) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Finite values are clamped to 0 to 1. Values that are not finite all read as 1, minus
    // infinity included, so a broken setting gives placeholders and not ads.
    const std::pair<float, float> rows[] = {{0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {-0.5f, 0.0f},
                                            {1.5f, 1.0f}, {nan, 1.0f},    {inf, 1.0f},  {-inf, 1.0f}};
    for (const auto& [configured, read] : rows)
        EXPECT_EQ(AdSpace::PlaceholderRatio(configured), read) << configured;

    ads.StartSession("InGameAdSettings", "p", "Main Camera");
    AdSpace* space = Billboard();
    // Set after the billboard was created: the ratio is read again for each spawn.
    settings->settings.adSpacePlaceholderRatio = 0.25f;
    int placeholders = 0;
    for (int i = 0; i < 400; ++i) {
        Spawn(space);
        placeholders += space->showPlaceholder();
        space->Despawn();
    }
    // 400 draws at 0.25 average 100 with a standard deviation of about 8.7, so a margin of 30 is
    // some three and a half deviations and rarely fails by chance.
    EXPECT_NEAR(placeholders, 100, 30) << "about a quarter";
    settings->settings.adSpacePlaceholderRatio = 1.0f;
    for (int i = 0; i < 50; ++i) {
        Spawn(space);
        EXPECT_TRUE(space->showPlaceholder());
        space->Despawn();
    }
}

TEST_F(AdSpaceTest, ACameraRegistersWhenEnabledAfterTheSessionStarted) {
    Engine::SceneObject* camera = runtime.scenes().CreateObject("Run Camera");
    camera->AddComponent<AdSpaceCameraRegisterer>();
    // Without a session, enabling the camera registers nothing.
    EXPECT_TRUE(ads.registeredCameras().empty());
    ads.StartSession("InGameAdSettings", "p", "Main Camera");
    EXPECT_EQ(ads.registeredCameras(), std::vector<std::string>{"Main Camera"});
    // The camera was enabled before the session began and is not picked up by its start. Switching
    // it off and on enables it again, and now it registers under its object's name.
    camera->SetActive(false);
    camera->SetActive(true);
    EXPECT_EQ(ads.registeredCameras(), (std::vector<std::string>{"Main Camera", "Run Camera"}));
}

} // namespace
