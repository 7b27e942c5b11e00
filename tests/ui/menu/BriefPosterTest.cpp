// Briefs: one source restarts its own brief, a fourth source takes the
// oldest of three slots, the defaults place a brief at (0, -0.3) with size
// 45, and the fly-up pops in over 0.2 s, rises 50 and fades over its last
// 0.5 s of 2 s, on the fixed frame delta.

#include "ui/menu/BriefPoster.h"

#include "../core/UIFixture.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/menu/BriefToolTip.h"
#include "ui/menu/SimpleBriefHelper.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::UI;

namespace {

class BriefPosterTest : public UI::Core::Testing::UIFixture {
protected:
    static constexpr float Delta = 1.0f / 60.0f;

    BriefPosterTest() {
        Engine::SceneObject* root = Engine::RectTransform::Create("BriefPoster");
        poster = root->AddComponent<Menu::BriefPoster>();
        for (int i = 0; i < 3; ++i) {
            // The slots are created in index order and start inactive, so Active(i) tells whether
            // slot i has been used and is still showing.
            Engine::SceneObject* object = Engine::RectTransform::Create("Brief" + std::to_string(i), root->transform());
            auto* brief = object->AddComponent<Menu::BriefToolTip>();
            brief->_label = object->AddComponent<Engine::Label>();
            brief->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
            // A linear ease makes the expected heights simple: 50 over 2 s is 25 per second.
            brief->_flyUpEase = Engine::Ease::Linear;
            object->SetActive(false);
            poster->_briefToolTips.push_back(brief);
        }
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under 18 for 0.3 s still
        // gives 18 frames. Each step runs both the frame loop and the tweens, as a brief depends
        // on time from both.
        for (int i = 0; i < static_cast<int>(seconds / Delta + 0.5f); ++i) {
            runtime.RunFrame();
            tweens.Update(Delta, Delta);
        }
    }
    Menu::BriefToolTip& Brief(int i) { return *poster->_briefToolTips[static_cast<std::size_t>(i)]; }
    bool Active(int i) { return Brief(i).sceneObject()->activeSelf(); }

    Menu::BriefPoster* poster = nullptr;
};

TEST_F(BriefPosterTest, OneSourceRestartsItsBriefAndAFourthSourceTakesTheOldestSlot) {
    // Taps fall at 0, 0.3 and 0.6 s, and the loop ends at 0.9 s.
    for (int tap = 0; tap < 3; ++tap) {
        poster->ShowBrief("Hammers missing", 7, std::nullopt, std::nullopt);
        Seconds(0.3f);
    }
    EXPECT_TRUE(Active(0));
    EXPECT_FALSE(Active(1)) << "three taps on one source: one brief";
    EXPECT_EQ(poster->lastSourceKeys(), (std::vector<int>{7}));
    // Now at 2.2 s. A brief timed from the first tap would have ended at 2.0 s; restarted at 0.6
    // s, it ends at 2.6 s, before the check at 2.7 s.
    Seconds(1.3f);
    EXPECT_TRUE(Active(0)) << "2.2 s after the first tap: the last restarted it";
    Seconds(0.5f);
    EXPECT_FALSE(Active(0)) << "gone 2 s after the last";

    // Slot 0 still carries key 7 although its brief has gone. So 8 and 9 take slots 1 and 2, and
    // 10 replaces 7 in slot 0.
    for (int source : {8, 9, 10})
        poster->ShowBrief("Source " + std::to_string(source), source, std::nullopt, std::nullopt);
    EXPECT_EQ(poster->lastSourceKeys(), (std::vector<int>{10, 8, 9})) << "the fourth source took the first slot";
    EXPECT_EQ(Brief(0)._label->text(), "Source 10");
    // Source 7 has lost its slot and counts as new. The oldest entry is now 8 in slot 1, which it
    // takes over.
    poster->ShowBrief("Again", 7, std::nullopt, std::nullopt);
    EXPECT_EQ(poster->lastSourceKeys(), (std::vector<int>{10, 7, 9})) << "the first source gets a slot in turn";
}

TEST_F(BriefPosterTest, ABriefPopsInRisesAndFadesOverItsTwoSecondsAtTheDefaultPlaceAndSize) {
    poster->ShowBrief("Not yet", 1, std::nullopt, std::nullopt);
    Menu::BriefToolTip& brief = Brief(0);
    EXPECT_EQ(brief.transform()->position(), Engine::Vector3(0.0f, -0.3f, 0.0f));
    EXPECT_EQ(brief._label->fontSize(), 45);
    // Read right after showing, so the rise is measured from wherever the default position put the
    // brief.
    const float startY = Engine::RectTransform::Of(brief.sceneObject())->anchoredPosition().y;
    auto y = [&] { return Engine::RectTransform::Of(brief.sceneObject())->anchoredPosition().y - startY; };
    // At 1.75 s the rise is 1.75 * 25 = 43.75, and half of the fade from 1.5 to 2 s has passed, so
    // alpha is 0.5. At 0.1 s half of the 0.2 s pop gives scale 0.5.
    struct Row {
        float at, scale, alpha, rise;
    } rows[] = {
        {0.1f, 0.5f, 1.0f, 2.5f}, {0.2f, 1.0f, 1.0f, 5.0f}, {1.5f, 1.0f, 1.0f, 37.5f}, {1.75f, 1.0f, 0.5f, 43.75f}};
    float now = 0.0f;
    for (const Row& row : rows) {
        // Row times are absolute, so only the difference to the previous row is played.
        Seconds(row.at - now);
        now = row.at;
        EXPECT_NEAR(brief.transform()->localScale().x, row.scale, 0.02f) << row.at;
        EXPECT_NEAR(brief._canvasGroup->alpha(), row.alpha, 0.02f) << row.at;
        EXPECT_NEAR(y(), row.rise, 0.5f) << row.at;
    }
    Seconds(0.3f);
    EXPECT_FALSE(brief.sceneObject()->activeSelf()) << "gone after 2 s";
    // Slot 0 keeps source 1 after its brief ended, so source 2 gets slot 1. The given place and
    // size replace the defaults, with z at 0.
    poster->ShowBrief("Big", 2, Engine::Vector2(1.0f, 2.0f), 60);
    EXPECT_EQ(Brief(1).transform()->position(), Engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Brief(1)._label->fontSize(), 60);
}

TEST_F(BriefPosterTest, TheSimpleHelperPostsItsTextWithItselfAsTheSource) {
    strings->texts["BriefLocked"] = "Locked for now";
    // The poster is a component owned by its scene object, so the shared pointer gets a deleter
    // that does nothing.
    Menu::SimpleBriefHelper::InitializeType(
        [this] { return std::shared_ptr<Menu::IBriefPoster>(poster, [](Menu::IBriefPoster*) {}); },
        [this] { return std::static_pointer_cast<Localization::IStrings>(strings); });
    auto* helper = Engine::RectTransform::Create("Button")->AddComponent<Menu::SimpleBriefHelper>();
    helper->_localizationStringIDKey = Localization::StringIDKey("BriefLocked");
    helper->PostBrief();
    helper->PostBrief();
    EXPECT_EQ(Brief(0)._label->text(), "Locked for now");
    // Two posts leave one key, the helper's instance id, so repeated taps on one button share a
    // brief.
    EXPECT_EQ(poster->lastSourceKeys(), (std::vector<int>{helper->instanceId()}));
    // Both factories capture this test's fixture, whose class does not reset them itself.
    Menu::SimpleBriefHelper::ResetTypeForTests();
}

} // namespace
