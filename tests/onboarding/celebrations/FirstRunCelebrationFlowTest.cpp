// The first-run flow's timeline on the popup: the headline after 0.5 s,
// taps from 0.7 s (an earlier one lost), the hint fully shown at 2.9 s, and
// a character the crew does not know, which leaves the model out.
#include "onboarding/celebrations/FirstRunCelebrationFlow.h"

#include "CelebrationFixture.h"
#include "crew/CharacterParameters.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;

namespace {

class FirstRunCelebrationFlowTest : public CelebrationFixture {
protected:
    FirstRunCelebrationFlowTest() {
        // The texts have to be in the table before a popup opens, because the test expects the
        // labels to be filled as soon as Open returns.
        strings->texts["CelebrationFirstRunTitle"] = "Your first run!";
        strings->texts["CelebrationModuleTapToContinue"] = "Tap to continue";
        characterErrors = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                // Listens to the Celebration tag, under which the missing character is reported.
                if (level >= Core::Logging::LogLevel::Error && tag == "Celebration")
                    celebrationErrors.push_back(std::string(message));
            });
    }
    ~FirstRunCelebrationFlowTest() override { FirstRunCelebrationFlow::ResetForTests(); }

    FirstRunCelebrationFlow* Template() {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate("FirstRun", std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<FirstRunCelebrationFlow>();
        flow->_headline = Element("Headline", false, object->transform()).sceneObject()->AddComponent<Engine::Label>();
        auto& hint = Element("Hint", true, object->transform());
        // The group is fetched, not added: Element called with true must already have put one on
        // the hint, and a null here would break the alpha checks.
        flow->_tapToContinueGroup = hint.sceneObject()->GetComponent<Engine::CanvasGroup>();
        flow->_tapToContinueText = Element("HintLabel", false, &hint).sceneObject()->AddComponent<Engine::Label>();
        character.setName("CharAria");
        // The template keeps a raw pointer to the fixture's member, so the character has to last
        // as long as the flows made from it.
        flow->_character = &character;
        return flow;
    }
    // Takes a time since the start, not a duration, so calls must go up in time. The small
    // tolerance keeps float rounding from adding a frame. With frames of 1/60 s, 0.68 stops after
    // frame 41, at about 0.683 s, still short of 0.7.
    void FramesUntil(float seconds) {
        while (frame * FrameTime < seconds - 1e-4f)
            Frame();
    }

    Crew::CharacterParameters character;
    std::vector<std::string> celebrationErrors;
    Engine::Subscription characterErrors;
};

TEST_F(FirstRunCelebrationFlowTest, TapsCountFromTheHeadlineAndTheHintIsFullyShownAt2Point9Seconds) {
    int dismissed = 0;
    popup->Open(*ui, {{Entry(Kind("FirstRun", Template()))}, false, [&] { ++dismissed; }});
    auto* flow = dynamic_cast<FirstRunCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->_headline->text(), "Your first run!");
    EXPECT_EQ(flow->_tapToContinueText->text(), "Tap to continue");
    // Both parts start hidden in their own way, the headline by scale and the hint by alpha, so
    // each is checked through the property that later reveals it.
    EXPECT_EQ(flow->_headline->transform()->localScale().x, 0.0f);
    EXPECT_EQ(flow->_tapToContinueGroup->alpha(), 0.0f);

    FramesUntil(0.48f);
    EXPECT_EQ(flow->_headline->transform()->localScale().x, 0.0f) << "0.5 s before the headline";
    FramesUntil(0.68f);
    // The tap falls while the headline is still growing, between 0.5 s and 0.7 s. It must be
    // dropped and not remembered, or the flow would end as soon as taps are accepted.
    popup->TapCurrentFlow();
    EXPECT_FALSE(flow->tapped()) << "a tap within 0.7 s is lost";
    FramesUntil(0.72f);
    EXPECT_TRUE(flow->allowTap());
    EXPECT_FLOAT_EQ(flow->_headline->transform()->localScale().x, 1.0f);
    // 2.85 s and 2.92 s bracket the end of the fade at 2.9 s, so a fade that ends early fails as
    // surely as a late one.
    FramesUntil(2.85f);
    EXPECT_LT(flow->_tapToContinueGroup->alpha(), 1.0f);
    FramesUntil(2.92f);
    EXPECT_FLOAT_EQ(flow->_tapToContinueGroup->alpha(), 1.0f);
    EXPECT_TRUE(popup->isOpen()) << "the lost tap did not end it";
    popup->TapCurrentFlow();
    Frames(2);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(FirstRunCelebrationFlowTest, ACharacterTheCrewDoesNotKnowLeavesTheModelOutWithAnError) {
    // No crew lookup is supplied, so the character cannot be resolved. The flow must go on with
    // its texts and report the character by name, once.
    FirstRunCelebrationFlow::InitializeType(nullptr);
    popup->Open(*ui, {{Entry(Kind("FirstRun", Template()))}, false, nullptr});
    auto* flow = dynamic_cast<FirstRunCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(flow, nullptr) << "the flow still shows";
    EXPECT_EQ(flow->uiAnimatable(), nullptr);
    ASSERT_EQ(celebrationErrors.size(), 1u);
    EXPECT_NE(celebrationErrors[0].find("CharAria"), std::string::npos) << celebrationErrors[0];
    EXPECT_EQ(flow->_headline->text(), "Your first run!");
    popup->Dismiss();
}

} // namespace
