// Level reward boxes and their carousel on the frame clock (1/60 s, so a
// 0.2 s state tween is 12 frames): what each state shows, the first
// activation's state, re-entering a state, the tint and the unlock flash
// with and without the box's material copy, the carousel's scale-in and
// the turn of its four roles.
#include "ui/presentation/celebration/LevelUpRewardBox.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/presentation/celebration/LevelUpRewardContainer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vellgate;
using UI::Presentation::LevelRewardState;
using UI::Presentation::LevelUpRewardBox;
using UI::Presentation::LevelUpRewardContainer;

namespace {

constexpr int StateFrames = 13; // a little over 0.2 s

// Compares each channel within a small tolerance, because blended colours are rarely exact floats.
// The text tells the checks apart, since a failure is reported at a line in this helper.
void ExpectColor(Engine::Color actual, Engine::Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// A label's outline and underlay colours live in its material and not in its colour, so a tint or
// a flash has to be checked in three places.
Engine::Color Outline(Engine::Label& label) {
    return label.material().GetColor(Engine::Shader::PropertyToID(Engine::Label::OutlineColorProperty));
}
Engine::Color Underlay(Engine::Label& label) {
    return label.material().GetColor(Engine::Shader::PropertyToID(Engine::Label::UnderlayColorProperty));
}

class LevelUpRewardBoxTest : public ::testing::Test {
protected:
    // A box with every designer part, built inactive so that its first
    // activation comes when the test asks for it.
    LevelUpRewardBox* MakeBox(const std::string& name, Engine::Transform* parent = nullptr) {
        Engine::SceneObject* root = Engine::RectTransform::Create(name, parent);
        root->SetActive(false);
        auto* box = root->AddComponent<LevelUpRewardBox>();
        auto group = [&](const char* part) {
            return Engine::RectTransform::Create(part, root->transform())->AddComponent<Engine::CanvasGroup>();
        };
        box->_glowCanvasGroup = group("Glow");
        box->_starsGroup = group("Stars");
        box->_raysGroup = group("Rays");
        box->_levelRewardFooter = group("RewardFooter");
        box->_levelFooter = group("LevelFooter");
        box->_checkmark = Engine::RectTransform::Create("Check", root->transform())->AddComponent<Engine::Image>();
        box->_lock = Engine::RectTransform::Create("Lock", root->transform())->AddComponent<Engine::Image>();
        box->_colorOverlay.push_back(
            Engine::RectTransform::Create("Overlay", root->transform())->AddComponent<Engine::Image>());
        Engine::Label* text = Engine::RectTransform::Create("Text", root->transform())->AddComponent<Engine::Label>();
        // Face, outline and underlay get three different colours, so each blend has a result of
        // its own and a mix-up between them is noticed.
        text->setColor(TextFace);
        text->material().SetColor(Engine::Shader::PropertyToID(Engine::Label::OutlineColorProperty), TextOutline);
        text->material().SetColor(Engine::Shader::PropertyToID(Engine::Label::UnderlayColorProperty), TextUnderlay);
        box->_colorOverlayText.push_back(text);
        box->_descriptionText =
            Engine::RectTransform::Create("Description", root->transform())->AddComponent<Engine::Label>();
        // Only the face is set here. The flash test expects the outline to be clear again once the
        // flash is over.
        box->_descriptionText->setColor(DescriptionFace);
        return box;
    }

    static constexpr Engine::Color TextFace{0.2f, 0.4f, 0.6f, 1.0f};
    static constexpr Engine::Color TextOutline{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color TextUnderlay{0.1f, 0.1f, 0.1f, 0.5f};
    static constexpr Engine::Color DescriptionFace{0.3f, 0.3f, 0.3f, 1.0f};

    Engine::Runtime runtime;
    // Declared after runtime, whose loop it is given, so it is also destroyed before it.
    Engine::TweenManager tweens{&runtime.loop()};
    // Stands for the material shared between boxes. SetMaterial gives a box its own copy, and the
    // tests check that this one stays unwritten.
    Engine::Material overlay{"UI/Overlay", "Overlay"};
};

// The values a state ends on once its tweens are done. The decoration value is the alpha that
// glow, stars and rays share.
struct StateRow {
    LevelRewardState state;
    float boxScale;
    float footerScaleX;
    bool checkmark;
    bool lock;
    float decoration;
    float rewardFooter;
    float levelFooter;
};

TEST_F(LevelUpRewardBoxTest, EachStateShowsItsScaleMarkersDecorationAndFooter) {
    // The markers start both shown: unlocking leaves them as they are.
    const StateRow rows[] = {
        {LevelRewardState::Done, 1.0f, 0.75f, true, false, 0.0f, 0.0f, 1.0f},
        {LevelRewardState::Locked, 1.0f, 0.75f, false, true, 0.0f, 0.0f, 1.0f},
        {LevelRewardState::Unlocked, 1.2f, 1.0f, true, true, 1.0f, 1.0f, 0.0f},
    };
    // Each row gets a new box, so no state starts from what another left behind.
    for (const StateRow& row : rows) {
        LevelUpRewardBox* box = MakeBox("Box");
        box->_startState = LevelRewardState::None;
        // The starting values lie away from every end value, so each state has something to move.
        // Alpha 0.5 has to go to 0 or 1, the footer's width 0.5 to 0.75 or 1, and its height 0.9
        // has to stay.
        box->_glowCanvasGroup->setAlpha(0.5f);
        box->_levelRewardFooter->setAlpha(0.5f);
        box->_levelRewardFooter->transform()->setLocalScale({0.5f, 0.9f, 1.0f});
        box->sceneObject()->SetActive(true);
        ASSERT_EQ(box->state(), LevelRewardState::None) << "a start state of None enters nothing";

        box->ChangeState(row.state);
        runtime.RunFrames(6);
        EXPECT_GT(box->transform()->localScale().x, 0.0f);
        EXPECT_NE(box->_glowCanvasGroup->alpha(), row.decoration) << "the states tween";
        runtime.RunFrames(StateFrames);
        const std::string what = "state " + std::to_string(static_cast<int>(row.state));
        EXPECT_EQ(box->state(), row.state) << what;
        EXPECT_NEAR(box->transform()->localScale().x, row.boxScale, 1e-4f) << what;
        const Engine::Vector3 footer = box->_levelRewardFooter->transform()->localScale();
        EXPECT_NEAR(footer.x, row.footerScaleX, 1e-4f) << what;
        EXPECT_NEAR(footer.y, 0.9f, 1e-4f) << what << ": only the footer's width changes";
        EXPECT_EQ(box->_checkmark->sceneObject()->activeSelf(), row.checkmark) << what;
        EXPECT_EQ(box->_lock->sceneObject()->activeSelf(), row.lock) << what;
        for (Engine::CanvasGroup* group : {box->_glowCanvasGroup, box->_starsGroup, box->_raysGroup})
            EXPECT_NEAR(group->alpha(), row.decoration, 1e-4f) << what;
        EXPECT_NEAR(box->_levelRewardFooter->alpha(), row.rewardFooter, 1e-4f) << what;
        EXPECT_NEAR(box->_levelFooter->alpha(), row.levelFooter, 1e-4f) << what;
    }
}

TEST_F(LevelUpRewardBoxTest, TheFirstActivationEntersTheStartStateAndLaterOnesDoNot) {
    LevelUpRewardBox* box = MakeBox("Box");
    box->_startState = LevelRewardState::Done;
    EXPECT_EQ(box->state(), LevelRewardState::None);
    box->sceneObject()->SetActive(true);
    EXPECT_EQ(box->state(), LevelRewardState::Done);
    // Locked differs from the start state, so a second activation that entered Done again would be
    // noticed.
    box->ChangeState(LevelRewardState::Locked);
    box->sceneObject()->SetActive(false);
    box->sceneObject()->SetActive(true);
    EXPECT_EQ(box->state(), LevelRewardState::Locked);
}

TEST_F(LevelUpRewardBoxTest, ChangingToTheStateTheBoxIsInOrToNoneReplaysNothing) {
    LevelUpRewardBox* box = MakeBox("Box");
    box->_startState = LevelRewardState::Unlocked;
    box->sceneObject()->SetActive(true);
    box->SetMaterial(overlay);
    // Two thirds of a second lets the tweens of the start state finish; otherwise they would write
    // over the values set next.
    runtime.RunFrames(40);
    // Neither value is one that Unlocked ends on. Entering it again would pull the glow from 0.3
    // to 1 and the scale from 0.9 to 1.2.
    box->_glowCanvasGroup->setAlpha(0.3f);
    box->transform()->setLocalScale(Engine::Vector3(0.9f));
    const Engine::Color description = box->_descriptionText->color();

    for (LevelRewardState again : {LevelRewardState::Unlocked, LevelRewardState::None}) {
        box->ChangeState(again);
        // Looks at every frame, because a flash lasts about 20 frames and a single check at the
        // end would find the colours already back.
        for (int frame = 0; frame < 20; ++frame) {
            runtime.RunFrame();
            ExpectColor(box->overlayColor(), Engine::Color::Clear, "no flash");
            ExpectColor(box->_descriptionText->color(), description, "no flash");
        }
        EXPECT_FLOAT_EQ(box->_glowCanvasGroup->alpha(), 0.3f);
        EXPECT_FLOAT_EQ(box->transform()->localScale().x, 0.9f);
        EXPECT_EQ(box->state(), LevelRewardState::Unlocked);
    }
}

TEST_F(LevelUpRewardBoxTest, UnlockingFlashesWhiteOnlyWithTheBoxsOwnMaterial) {
    LevelUpRewardBox* flashing = MakeBox("Flashing");
    LevelUpRewardBox* plain = MakeBox("Plain");
    // Both boxes take the same way from Locked to Unlocked, so the material given to one of them
    // is the only difference.
    for (LevelUpRewardBox* box : {flashing, plain}) {
        box->_startState = LevelRewardState::Locked;
        box->sceneObject()->SetActive(true);
    }
    flashing->SetMaterial(overlay);
    for (LevelUpRewardBox* box : {flashing, plain})
        box->ChangeState(LevelRewardState::Unlocked);

    runtime.RunFrames(6); // 0.1 s: the flash is at its height
    ExpectColor(flashing->overlayColor(), Engine::Color::White, "overlay at the height");
    ExpectColor(flashing->_descriptionText->color(), Engine::Color::White, "description at the height");
    ExpectColor(Outline(*flashing->_descriptionText), Engine::Color::White, "outline at the height");
    ExpectColor(Underlay(*flashing->_descriptionText), Engine::Color::White, "underlay at the height");
    ExpectColor(plain->_descriptionText->color(), DescriptionFace, "no copy, no flash");
    EXPECT_EQ(plain->colorOverlayMaterialInstance(), nullptr);
    // The colour is written to the box's copy, so the shared material does not even gain the
    // property. Writing it here would tint every box that uses the material.
    EXPECT_FALSE(overlay.HasProperty(Engine::Shader::PropertyToID(LevelUpRewardBox::OverlayColorProperty)))
        << "the shared material is never written";

    runtime.RunFrames(6); // held for 0.1 s
    ExpectColor(flashing->overlayColor(), Engine::Color::White, "overlay held");
    // Frame 20 since the unlock: 6 to reach white, 6 held, and 8 in which the colours have to
    // return.
    runtime.RunFrames(8);
    ExpectColor(flashing->overlayColor(), Engine::Color::Clear, "overlay back");
    ExpectColor(flashing->_descriptionText->color(), DescriptionFace, "description back");
    ExpectColor(Outline(*flashing->_descriptionText), Engine::Color::Clear, "outline back");
    ExpectColor(plain->_descriptionText->color(), DescriptionFace, "the plain box stayed");
}

TEST_F(LevelUpRewardBoxTest, TheTintBlendsTheLabelsFromTheColoursCapturedAtTheFirstMaterial) {
    LevelUpRewardBox* box = MakeBox("Box");
    box->sceneObject()->SetActive(true);
    Engine::Label& text = *box->_colorOverlayText[0];
    // Comes before any SetMaterial on purpose: the box has no copy yet, so the label has to keep
    // its face.
    box->SetMaterialColor(Engine::Color::Red);
    ExpectColor(text.color(), TextFace, "without a copy nothing is tinted");

    box->SetMaterial(overlay);
    // The cast holds because MakeBox puts an Image into this list.
    const Engine::Image& overlayImage = *static_cast<Engine::Image*>(box->_colorOverlay[0]);
    EXPECT_EQ(overlayImage.material(), box->colorOverlayMaterialInstance());
    EXPECT_NE(box->colorOverlayMaterialInstance().get(), &overlay);

    const Engine::Color red{1.0f, 0.0f, 0.0f, 0.8f};
    // Each colour moves halfway to red: the face's red goes from 0.2 to (0.2 + 1) / 2 = 0.6 and
    // its green from 0.4 to 0.2. Alpha is not blended: the labels take the 0.8 of the given
    // colour, while the overlay uses its fixed opacity.
    box->SetMaterialColor(red);
    ExpectColor(box->overlayColor(), {1.0f, 0.0f, 0.0f, LevelUpRewardBox::ColorOverlayOpacity}, "overlay");
    ExpectColor(text.color(), {0.6f, 0.2f, 0.3f, 0.8f}, "face halfway, the colour's alpha");
    ExpectColor(Outline(text), {0.5f, 0.0f, 0.0f, 0.8f}, "outline halfway");
    ExpectColor(Underlay(text), {0.55f, 0.05f, 0.05f, 0.8f}, "underlay halfway");

    // The given alpha is also the share of the blend: the face's red becomes 0.2 * 0.75 + 0.25 =
    // 0.4. Had it started from the red tint already on the label, 0.6, the result would be 0.7.
    box->SetMaterialColorWithAlpha(Engine::Color::White, 0.25f);
    ExpectColor(box->overlayColor(), {1.0f, 1.0f, 1.0f, 0.25f}, "overlay at the given alpha");
    ExpectColor(text.color(), {0.4f, 0.55f, 0.7f, 1.0f}, "blended a quarter from the captured face");

    // A second material resets the tint and keeps the first capture.
    box->SetMaterial(overlay);
    ExpectColor(box->overlayColor(), Engine::Color::Clear, "reset");
    // Just before the second material the face's red was 0.4. Had that been captured, this tint
    // would give 0.7 instead of 0.6.
    box->SetMaterialColor(red);
    ExpectColor(text.color(), {0.6f, 0.2f, 0.3f, 0.8f}, "still blended from the first capture");
}

TEST_F(LevelUpRewardBoxTest, SetPositionMovesAtOnceAndDoMoveOverTheDuration) {
    LevelUpRewardBox* box = MakeBox("Box");
    box->sceneObject()->SetActive(true);
    box->SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(box->transform()->position().x, 10.0f);
    // The duration is left at its default, and the move has to end within 13 frames. The returned
    // tween is kept so that its completion can be checked too.
    auto move = box->DoMove({70.0f, 0.0f, 0.0f});
    ASSERT_NE(move, nullptr);
    runtime.RunFrames(6);
    EXPECT_GT(box->transform()->position().x, 10.0f);
    EXPECT_LT(box->transform()->position().x, 70.0f);
    runtime.RunFrames(7);
    EXPECT_FLOAT_EQ(box->transform()->position().x, 70.0f);
    EXPECT_TRUE(move->isComplete());
}

class LevelUpRewardContainerTest : public LevelUpRewardBoxTest {
protected:
    LevelUpRewardContainerTest() {
        Engine::SceneObject* root = Engine::RectTransform::Create("Carousel");
        // Inactive until all places, boxes and roles are assigned; each test activates it itself,
        // which starts the scale-in.
        root->SetActive(false);
        carousel = root->AddComponent<LevelUpRewardContainer>();
        auto place = [&](const char* name, float x) {
            Engine::Transform* t = Engine::RectTransform::Create(name, root->transform())->transform();
            t->setPosition({x, 0.0f, 0.0f});
            return t;
        };
        // The five places lie 100 apart from left to right, so the x of a box tells which place it
        // holds or which two it is between.
        carousel->_leftOutside = place("LeftOutside", -200.0f);
        carousel->_unlockedPosition = place("Unlocked", -100.0f);
        carousel->_currentPosition = place("Current", 0.0f);
        carousel->_lockedPosition = place("Locked", 100.0f);
        carousel->_rightOutside = place("RightOutside", 200.0f);
        carousel->_overlayMaterial = std::make_shared<Engine::Material>("UI/Overlay", "Overlay");
        // One start state per box, in the order of the roles: unlocked, current, locked and joker.
        const LevelRewardState starts[] = {LevelRewardState::Done, LevelRewardState::Unlocked, LevelRewardState::Locked,
                                           LevelRewardState::Locked};
        // Each box sits in a root of its own, which the carousel scales in.
        for (int i = 0; i < 4; ++i) {
            roots[i] = Engine::RectTransform::Create("Root" + std::to_string(i), root->transform())->transform();
            boxes[i] = MakeBox("Box" + std::to_string(i), roots[i]);
            boxes[i]->_startState = starts[i];
            // Only the first three boxes are switched on. The joker stays off until ShowNextReward
            // brings it in.
            boxes[i]->sceneObject()->SetActive(i < 3);
            // The carousel gets the roots and not the boxes, because a box's own scale belongs to
            // its state, 1 or 1.2, and the scale-in would fight with it.
            carousel->_allBoxes.push_back(roots[i]);
        }
        carousel->_unlockedRewardBox = boxes[0];
        carousel->_currentRewardBox = boxes[1];
        carousel->_lockedRewardBox = boxes[2];
        carousel->_jokerRewardBox = boxes[3];
    }
    float X(const LevelUpRewardBox* box) const { return box->transform()->position().x; }

    LevelUpRewardContainer* carousel = nullptr;
    // The index names a box and not a role: boxes[0] starts as the unlocked box and is the joker
    // after one turn.
    LevelUpRewardBox* boxes[4] = {};
    Engine::Transform* roots[4] = {};
    const Engine::Color tint{0.0f, 0.5f, 1.0f, 1.0f};
};

TEST_F(LevelUpRewardContainerTest, EachActivationScalesTheBoxesInAfterOneSecond) {
    // The second pass shows that a new activation starts again from scale 0 and waits again,
    // although the boxes were fully grown before.
    for (int activation = 0; activation < 2; ++activation) {
        carousel->sceneObject()->SetActive(true);
        // One frame short of a second, so the roots have to be at 0 still.
        runtime.RunFrames(59);
        for (Engine::Transform* root : roots)
            EXPECT_FLOAT_EQ(root->localScale().x, 0.0f) << "waits a second";
        // The first frame ends the wait, and the next 12 bring the growth to 0.2 s, half of its
        // 0.4 s.
        runtime.RunFrames(1 + 12);
        EXPECT_GT(roots[0]->localScale().x, 0.0f);
        EXPECT_LT(roots[0]->localScale().x, 1.0f);
        // Makes 25 frames since the wait ended, one more than the 24 that 0.4 s takes.
        runtime.RunFrames(13);
        for (Engine::Transform* root : roots)
            EXPECT_FLOAT_EQ(root->localScale().x, 1.0f) << "grown over 0.4 s";
        carousel->sceneObject()->SetActive(false);
    }
}

TEST_F(LevelUpRewardContainerTest, DoStartTintsAllButTheCurrentBoxAndPlacesThemAtTheirRoles) {
    carousel->sceneObject()->SetActive(true);
    // 1.5 s covers the one second of waiting and the 0.4 s of growth.
    runtime.RunFrames(90); // grown in
    carousel->DoStart(tint);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(boxes[i]->colorOverlayMaterialInstance(), nullptr) << i;
        EXPECT_NE(boxes[i]->colorOverlayMaterialInstance(), carousel->_overlayMaterial) << "each box its own copy";
    }
    // The tint comes in with alpha 1 but shows at 0.5, the overlay's fixed opacity. The current
    // box instead has white at alpha 0, which cannot be seen.
    ExpectColor(boxes[0]->overlayColor(), {0.0f, 0.5f, 1.0f, 0.5f}, "unlocked tinted");
    ExpectColor(boxes[1]->overlayColor(), {1.0f, 1.0f, 1.0f, 0.0f}, "current untinted");
    ExpectColor(boxes[2]->overlayColor(), {0.0f, 0.5f, 1.0f, 0.5f}, "locked tinted");
    ExpectColor(boxes[3]->overlayColor(), {0.0f, 0.5f, 1.0f, 0.5f}, "joker tinted");
    EXPECT_FLOAT_EQ(X(boxes[0]), -100.0f);
    EXPECT_FLOAT_EQ(X(boxes[1]), 0.0f);
    EXPECT_FLOAT_EQ(X(boxes[2]), 100.0f);
    EXPECT_FLOAT_EQ(X(boxes[3]), 200.0f) << "the joker waits outside on the right";
}

TEST_F(LevelUpRewardContainerTest, TheRolesTurnWhenTheJokersMoveCompletes) {
    carousel->sceneObject()->SetActive(true);
    runtime.RunFrames(90); // grown in
    carousel->DoStart(tint);
    // Returns the joker's move. The current box turns to Done in this call, but the next one is
    // unlocked only when the move completes.
    std::shared_ptr<Engine::Tween> arrival = carousel->ShowNextReward();
    ASSERT_NE(arrival, nullptr);
    EXPECT_TRUE(boxes[3]->sceneObject()->activeSelf()) << "the joker comes in";
    EXPECT_EQ(boxes[3]->state(), LevelRewardState::Locked);
    EXPECT_EQ(boxes[1]->state(), LevelRewardState::Done) << "the current box is done";

    runtime.RunFrames(6); // halfway: every box on its way, the roles not yet turned
    EXPECT_EQ(carousel->currentRewardBox(), boxes[1]);
    EXPECT_GT(X(boxes[0]), -200.0f);
    EXPECT_LT(X(boxes[0]), -100.0f);
    EXPECT_GT(X(boxes[3]), 100.0f);
    EXPECT_LT(X(boxes[3]), 200.0f);

    // 13 frames in all, one more than the move takes, so its completion has run and the roles have
    // turned.
    runtime.RunFrames(7);
    EXPECT_TRUE(arrival->isComplete());
    // Each role passes to the box on its right: unlocked goes from box 0 to 1, current from 1 to 2
    // and locked from 2 to the joker, box 3. Box 0, which left on the left side, becomes the new
    // joker.
    EXPECT_EQ(carousel->unlockedRewardBox(), boxes[1]);
    EXPECT_EQ(carousel->currentRewardBox(), boxes[2]);
    EXPECT_EQ(carousel->lockedRewardBox(), boxes[3]);
    EXPECT_EQ(carousel->jokerRewardBox(), boxes[0]);
    EXPECT_FALSE(boxes[0]->sceneObject()->activeSelf()) << "the box that left is the hidden joker";
    EXPECT_EQ(boxes[2]->state(), LevelRewardState::Unlocked);
    // This box was untinted while it was the current one, so the tint has to be applied when the
    // roles turn.
    ExpectColor(boxes[1]->overlayColor(), {0.0f, 0.5f, 1.0f, 0.5f}, "the box now unlocked is tinted");
    EXPECT_FLOAT_EQ(X(boxes[1]), -100.0f);
    EXPECT_FLOAT_EQ(X(boxes[2]), 0.0f);
    EXPECT_FLOAT_EQ(X(boxes[3]), 100.0f);
    // Box 0 moved out towards -200 but now stands at 200, outside on the right, where the next
    // turn brings it in.
    EXPECT_FLOAT_EQ(X(boxes[0]), 200.0f);

    // Half a second is longer than the flash of about 20 frames, which would otherwise still
    // colour the overlay.
    runtime.RunFrames(30); // the new current box's flash is over
    ExpectColor(boxes[2]->overlayColor(), Engine::Color::Clear, "the new current box is untinted");
}

} // namespace
