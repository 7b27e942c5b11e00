// The story backgrounds on the fixture's 60 Hz frames: the still one is
// done within Play; the city one slides its parts in with three wooshes,
// is done after 1.6 s (96 frames), keeps its drones moving until End stops
// them where they are, and dies whole with its instance.
#include "OnboardingFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/MegaCorpOnboardingBackground.h"

#include <gtest/gtest.h>

using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;

namespace {

class OnboardingBackgroundTest : public OnboardingFixture {
protected:
    OnboardingBackgroundTest() {
        Engine::SceneObject* object = Engine::RectTransform::Create("MegaCorp", references->transform());
        city = object->AddComponent<MegaCorpOnboardingBackground>();
        city->_skylineContainer = Part("Skyline", {0.0f, 100.0f}, {800.0f, 300.0f});
        city->_bridge = Part("Bridge", {0.0f, 50.0f}, {800.0f, 120.0f});
        city->_leftMegaCorpBuildings = Part("Left", {-200.0f, 0.0f}, {250.0f, 900.0f});
        city->_rightMegaCorpBuildings = Part("Right", {200.0f, 0.0f}, {260.0f, 900.0f});
        city->_leftDroneContainer = Part("LeftDrone", {-100.0f, 400.0f}, {40.0f, 40.0f});
        city->_leftDroneTarget = Part("LeftDroneTarget", {-300.0f, 500.0f}, {1.0f, 1.0f});
        city->_rightDroneContainer = Part("RightDrone", {100.0f, 300.0f}, {40.0f, 40.0f});
        city->_rightDroneTarget = Part("RightDroneTarget", {400.0f, 600.0f}, {1.0f, 1.0f});
        city->_startAudioDefinition = "start";
        city->_buildingWooshAudioDefinition = "woosh";
    }
    Engine::RectTransform* Part(const char* name, Engine::Vector2 at, Engine::Vector2 size) {
        auto* rect = Engine::RectTransform::Of(Engine::RectTransform::Create(name, city->transform()));
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(at);
        return rect;
    }
    std::vector<int> Sounds(const std::string& name, int from) const {
        std::vector<int> frames;
        for (const std::string& entry : audioJournal)
            if (entry.rfind(name + "@", 0) == 0) frames.push_back(std::stoi(entry.substr(name.size() + 1)) - from);
        return frames;
    }

    MegaCorpOnboardingBackground* city = nullptr;
};

TEST_F(OnboardingBackgroundTest, TheStillBackgroundIsDoneWithinPlay) {
    OnboardingBackground* still =
        Engine::RectTransform::Create("Still", references->transform())->AddComponent<OnboardingBackground>();
    int done = 0;
    still->Init();
    still->Play([&] { ++done; });
    EXPECT_EQ(done, 1);
    still->End();
}

TEST_F(OnboardingBackgroundTest, TheCitySlidesInWithThreeWooshesAndIsDoneAfterOnePointSixSeconds) {
    city->Init();
    EXPECT_EQ(city->_skylineContainer->anchoredPosition(), Engine::Vector2(0.0f, -300.0f));
    EXPECT_EQ(city->_bridge->anchoredPosition(), Engine::Vector2(0.0f, -120.0f));
    EXPECT_EQ(city->_leftMegaCorpBuildings->anchoredPosition(), Engine::Vector2(-250.0f, 0.0f));
    EXPECT_EQ(city->_rightMegaCorpBuildings->anchoredPosition(), Engine::Vector2(260.0f, 0.0f));

    const int start = frame();
    int doneAt = -1;
    city->Play([&] { doneAt = frame() - start; });
    // The tween clock sums the frames' float steps (96 of them come to
    // 1.5999992 s), so a moment on a frame's edge may fall a frame later.
    Frames(95);
    EXPECT_EQ(doneAt, -1) << "not before 1.6 s";
    Frames(2);
    EXPECT_GE(doneAt, 96);
    EXPECT_LE(doneAt, 97);
    EXPECT_EQ(Sounds("start", start), std::vector<int>{0});
    // 0.1 s after the skyline (0.4 s), the bridge (0.8 s) and the towers (1.2 s) start.
    const std::vector<int> wooshes = Sounds("woosh", start);
    ASSERT_EQ(wooshes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(wooshes[i], 30 + 24 * static_cast<int>(i), 1) << "woosh " << i;
    EXPECT_NEAR(city->_skylineContainer->anchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_NEAR(city->_bridge->anchoredPosition().y, 50.0f, 1e-3f);
    EXPECT_NEAR(city->_leftMegaCorpBuildings->anchoredPosition().x, -200.0f, 1e-3f);
    EXPECT_NEAR(city->_rightMegaCorpBuildings->anchoredPosition().x, 200.0f, 1e-3f);
}

TEST_F(OnboardingBackgroundTest, EndStopsTheDronesShortOfTheirMarksAndADestroyedInstanceTakesItsSlideInAlong) {
    city->Init();
    const Engine::Vector3 leftStart = city->_leftDroneContainer->localPosition();
    int done = 0;
    city->Play([&] { ++done; });
    Frames(120);
    const Engine::Vector3 left = city->_leftDroneContainer->localPosition();
    const Engine::Vector3 right = city->_rightDroneContainer->localPosition();
    EXPECT_NE(left, leftStart) << "the left drone drifts and bobs";
    city->End();
    Frames(120);
    EXPECT_EQ(city->_leftDroneContainer->localPosition(), left);
    EXPECT_EQ(city->_rightDroneContainer->localPosition(), right);
    EXPECT_GT(std::abs(city->_rightDroneContainer->localPosition().x - 400.0f), 1.0f) << "short of its mark";
    EXPECT_EQ(done, 1);

    // A second showing destroyed in the middle of its slide-in: nothing
    // runs on, nothing reports.
    Engine::SceneObject* copy =
        Engine::SceneManager::active()->Instantiate(*city->sceneObject(), references->transform());
    auto* second = copy->GetComponent<MegaCorpOnboardingBackground>();
    second->Init();
    second->Play([&] { ++done; });
    Frames(30);
    const std::shared_ptr<Engine::Sequence> slideIn = second->slideIn();
    ASSERT_TRUE(slideIn && slideIn->isActive());
    Engine::SceneObject::Destroy(copy);
    Frames(120);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(slideIn->isActive());
}

} // namespace
