// The milestone feedback animator on 1/64 s frames: the phases' times, the
// flights (coins to the coin counter, a vault to the vault display, nothing
// else flies), the vault display hidden one real second after the banner,
// a pause that freezes the banner and pays nothing, and one payout for
// every reward started, however the animation ends.
#include "ui/run/MilestoneFeedbackAnimator.h"

#include "HudFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/core/MovingIcon.h"
#include "ui/run/IMilestoneFeedbackSettings.h"
#include "ui/run/VaultDisplay.h"

#include <map>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Kind = UI::Run::MilestoneFeedbackAnimator::LootKind::Kind;
using UI::Core::MilestoneIngameFeedbackReferences;
using UI::Run::MilestoneFeedbackAnimator;

// The phases share one length, 0.15 s, so the tests can give each step's time as a multiple of a
// single phase.
struct Settings final : UI::Run::IMilestoneFeedbackSettings {
    float slideUpDuration() const override { return 0.15f; }
    float expandDuration() const override { return 0.15f; }
    float collapseDuration() const override { return 0.15f; }
    float expandAndCollapseOutDuration() const override { return collapseOut; }
    float vaultDisplayHideDelay() const override { return 1.0f; }
    // Canvas units: 128 to the coin counter in 0.5 s.
    float movingIconSpeed() const override { return 256.0f; }
    // The one duration a test changes; it is set before Start, and 0 gives a collapse without
    // length.
    float collapseOut = 0.15f;
};

// Reward kinds stand for opaque loot: the classifier knows them by address.
const char KindKeys[4] = {};
// The pointer only carries a number and must not be read through. The kind with value 2 becomes
// the address KindKeys + 2, and the classifier below subtracts KindKeys to get 2 back. The values
// therefore have to stay within the array's four entries.
const Economy::LootParameters* LootOf(Kind kind) {
    return reinterpret_cast<const Economy::LootParameters*>(&KindKeys[static_cast<int>(kind)]);
}

// Builds the banner, its flying icon and both flight targets by hand, and counts payouts, counter
// flashes and finished animations, so that a test can tell a missing call from a repeated one.
class MilestoneFeedbackAnimatorTest : public HudFixture {
protected:
    MilestoneFeedbackAnimatorTest() {
        // The vault type and icon are filled in for every kind, so only the kind itself can keep a
        // reward that is no vault away from the vault display.
        MilestoneFeedbackAnimator::InitializeType([](const Economy::LootParameters* loot) {
            MilestoneFeedbackAnimator::LootKind kind;
            kind.kind = static_cast<Kind>(reinterpret_cast<const char*>(loot) - KindKeys);
            kind.vaultType = Hideout::Upgrades::VaultType::Tier3;
            kind.vaultIcon = "VaultTier3";
            return kind;
        });
        auto& banner = Element("Banner");
        refs = banner.sceneObject()->AddComponent<MilestoneIngameFeedbackReferences>();
        refs->rectTransform = &banner;
        refs->canvasGroup = banner.sceneObject()->AddComponent<Engine::CanvasGroup>();
        refs->scaleGroup = &Element("Scale", &banner);
        refs->label = &Element("Label", refs->scaleGroup);
        refs->flashBackground = &Element("Glow", refs->scaleGroup);
        refs->movingIconSource = &Element("Source", &banner);
        refs->starparticles = Element("Stars", &banner).sceneObject()->AddComponent<Engine::ParticleSystem>();
        auto& icon = Element("Icon");
        refs->_movingIcon = icon.sceneObject()->AddComponent<UI::Core::MovingIcon>();
        refs->_movingIcon->_root = &icon;
        refs->startHeight = -40.0f;
        refs->endHeight = 60.0f;
        // The four glow widths all differ, which lets a test recognise a phase's end by the width
        // alone.
        refs->glowInitialSize = 10.0f;
        refs->glowBigWidth = 300.0f;
        refs->glowMidWidth = 200.0f;
        refs->glowFinalWidth = 20.0f;

        auto& counter = Element("CoinIcon");
        // 128 above where the banner's icon starts once it has slid up.
        counter.setPosition(Engine::Vector3(0.0f, 60.0f + 128.0f, 0.0f));
        auto& box = Element("VaultDisplay");
        vaultDisplay = box.sceneObject()->AddComponent<UI::Run::VaultDisplay>();
        vaultDisplay->_rootTransform = &box;
        vaultDisplay->_boxOutPosition = 82.0f;
        auto& vaultTarget = Element("VaultTarget");
        vaultTarget.setPosition(Engine::Vector3(64.0f, 0.0f, 0.0f));
        vaultDisplay->_vaultTargetTransform = &vaultTarget;
        vaultDisplay->Init();
        animator = std::make_unique<MilestoneFeedbackAnimator>(vaultDisplay, nullptr, &counter, [this] { ++flashes; });
    }
    // The animator holds the vault display and a callback into this fixture, so it goes first,
    // while both still exist. The types are reset after it.
    ~MilestoneFeedbackAnimatorTest() override {
        animator.reset();
        MilestoneFeedbackAnimator::ResetForTests();
        UI::Run::VaultDisplay::ResetForTests();
    }

    // The payout is put on the references before the animator starts, while the finished callback
    // goes to the animator itself; the two are counted apart.
    void Start(Kind kind) {
        refs->SetPayout(LootOf(kind), [this] { ++payouts; });
        animator->Start(*refs, settings, [this] { ++finished; });
    }
    float GlowWidth() const { return refs->flashBackground->sizeDelta().x; }

    MilestoneIngameFeedbackReferences* refs = nullptr;
    UI::Run::VaultDisplay* vaultDisplay = nullptr;
    std::unique_ptr<MilestoneFeedbackAnimator> animator;
    Settings settings;
    int payouts = 0;
    int flashes = 0;
    int finished = 0;
};

TEST_F(MilestoneFeedbackAnimatorTest, TheCoinRewardPlaysItsPhasesOnTimeAndIsPaidWhenItsIconHasLanded) {
    Start(Kind::Coins);
    // Start itself sets the opening state: these values hold before a single frame has run.
    EXPECT_EQ(refs->canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(refs->rectTransform->anchoredPosition().y, -40.0f);
    EXPECT_EQ(GlowWidth(), 10.0f);

    // The frame on which each step is first seen.
    std::map<std::string, int> seen;
    int landed = -1;
    // The limit of 200 frames ends the loop if the animation never finishes; the checks below then
    // fail instead of the test hanging.
    for (int frame = 1; frame <= 200 && !finished; ++frame) {
        runtime.RunFrame();
        auto mark = [&](const char* step, bool now) {
            // Keeps the first frame only, as a state such as full alpha lasts for many frames.
            if (now && !seen.count(step)) seen[step] = frame;
        };
        mark("slid up", refs->canvasGroup->alpha() == 1.0f && refs->rectTransform->anchoredPosition().y == 60.0f);
        mark("glow big", GlowWidth() == 300.0f);
        mark("glow mid", GlowWidth() == 200.0f);
        mark("flying", refs->_movingIcon->isAnimating());
        // The icon is also at rest before its flight, so a landing counts only once it has been
        // seen flying.
        if (seen.count("flying") && landed < 0 && !refs->_movingIcon->isAnimating()) landed = frame;
        mark("paid", payouts == 1);
        mark("finished", finished == 1);
    }
    // 0.15 s is 9.6 frames of 1/64 s, and each phase ends on a whole frame. The steps are
    // therefore multiples of this count; converting 0.45 s in one go, 28.8 frames, need not give
    // the same number.
    const int phase = FramesOf(0.15f);
    // A step that was never seen reads as 0 from the map, which matches no expected frame.
    EXPECT_EQ(seen["slid up"], phase);
    EXPECT_EQ(seen["glow big"], 2 * phase);
    EXPECT_EQ(seen["glow mid"], 3 * phase);
    EXPECT_EQ(seen["flying"], 3 * phase);
    EXPECT_NEAR(landed - 3 * phase, FramesOf(0.5f), 1) << "128 units at 256 per second";
    EXPECT_EQ(seen["paid"], landed + 1) << "paid in the frame after the landing, not before";
    // Only the collapse is left after the payout, one more phase.
    EXPECT_EQ(seen["finished"], seen["paid"] + phase);
    EXPECT_EQ(payouts, 1);
    EXPECT_EQ(flashes, 1) << "the coin counter pulses";
    EXPECT_NEAR(refs->_movingIcon->_root->position().y, 188.0f, 1e-3f);
    EXPECT_FALSE(refs->label->sceneObject()->activeSelf());
    EXPECT_FALSE(refs->scaleGroup->sceneObject()->activeSelf());
    // The group is hidden by the collapse but its scale is back at 1, so it is not left shrunken
    // for the next reward.
    EXPECT_EQ(refs->scaleGroup->localScale(), Engine::Vector3(1.0f));
    EXPECT_NEAR(GlowWidth(), 20.0f, 1e-3f);
    EXPECT_FALSE(vaultDisplay->sceneObject()->activeSelf()) << "coins leave the vault display alone";
}

TEST_F(MilestoneFeedbackAnimatorTest, ARewardThatIsNeitherVaultNorCoinsSkipsTheFlight) {
    struct Row {
        Kind kind;
        int flashes;
    };
    // Both kinds run on the same banner one after the other, so the counters are cleared first.
    // Currency other than coins still flashes the counter once, though no icon flies to it.
    for (const Row& row : {Row{Kind::OtherInRunCurrency, 1}, Row{Kind::Other, 0}}) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        payouts = flashes = finished = 0;
        Start(row.kind);
        // Slide up, expand and narrowing make three phases. This is the frame on which the coin
        // reward would only begin its flight.
        const int paidAfter = FramesUntil([&] { return payouts == 1; });
        EXPECT_EQ(paidAfter, 3 * FramesOf(0.15f)) << "paid as the glow has narrowed";
        EXPECT_FALSE(refs->_movingIcon->isAnimating());
        EXPECT_EQ(flashes, row.flashes);
        // Runs on to the end to show that finishing does not pay a second time.
        FramesUntil([&] { return finished == 1; });
        EXPECT_EQ(payouts, 1);
    }
}

TEST_F(MilestoneFeedbackAnimatorTest, AVaultFliesIntoTheDisplayWhichHidesOneRealSecondAfterTheBanner) {
    // Half speed tells the two clocks apart: a hide delay of 1 s is 64 frames in real time but
    // would be 128 in game time.
    Engine::Time::setTimeScale(0.5f);
    Start(Kind::Vault);
    // The display is already open when Start returns, before the icon has anywhere to fly.
    EXPECT_TRUE(vaultDisplay->sceneObject()->activeSelf());
    EXPECT_EQ(vaultDisplay->displayingType(), Hideout::Upgrades::VaultType::Tier3);
    FramesUntil([&] { return finished == 1; });
    EXPECT_EQ(refs->_movingIcon->_root->position().x, 64.0f) << "landed on the vault target";
    EXPECT_EQ(payouts, 1);
    EXPECT_EQ(flashes, 0);
    // -118 is the box's place in view and 82, the _boxOutPosition set above, its place when
    // hidden. The first move off -118 marks the end of the delay.
    EXPECT_EQ(vaultDisplay->_rootTransform->anchoredPosition().x, -118.0f);

    const int frames = FramesUntil([&] { return vaultDisplay->_rootTransform->anchoredPosition().x > -118.0f; });
    EXPECT_NEAR(frames, 64, 1) << "one second of real time, though the game runs at half speed";
    FramesUntil([&] { return !vaultDisplay->sceneObject()->activeSelf(); });
    EXPECT_EQ(vaultDisplay->_rootTransform->anchoredPosition().x, 82.0f);
}

TEST_F(MilestoneFeedbackAnimatorTest, APauseFreezesTheBannerAndPaysNothingUntilResumed) {
    Start(Kind::Other);
    // Five frames are about 0.08 s, inside the first phase, so the pause catches position and
    // alpha halfway.
    runtime.RunFrames(5);
    animator->Pause();
    const float y = refs->rectTransform->anchoredPosition().y;
    const float alpha = refs->canvasGroup->alpha();
    // About 4.7 s, far more than the 0.6 s the whole animation takes.
    runtime.RunFrames(300);
    EXPECT_EQ(refs->rectTransform->anchoredPosition().y, y);
    EXPECT_EQ(refs->canvasGroup->alpha(), alpha);
    EXPECT_EQ(payouts, 0);
    EXPECT_EQ(finished, 0);

    animator->Resume();
    const int rest = FramesUntil([&] { return finished == 1; });
    // Without a flight the animation is four phases long: three up to the payout and one to
    // collapse.
    EXPECT_EQ(5 + rest, 4 * FramesOf(0.15f)) << "the paused frames count for nothing";
    EXPECT_EQ(payouts, 1);
}

TEST_F(MilestoneFeedbackAnimatorTest, EveryStartedRewardIsPaidOnceHoweverItsAnimationEnds) {
    struct Row {
        const char* name;
        float collapseOut;
        int framesBeforeStop; // -1: runs to its end
        bool startAnother;
    };
    // Three frames stop the banner in its slide up, before the payout. Four phases less 2 frames
    // lies between the payout, at three phases, and the end, at four.
    const Row rows[] = {
        {"animated", 0.15f, -1, false},
        {"stopped before its payout", 0.15f, 3, false},
        {"stopped after its payout", 0.15f, 4 * FramesOf(0.15f) - 2, false},
        {"a collapse of no length", 0.0f, -1, false},
        {"followed by another reward", 0.15f, 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        payouts = finished = 0;
        settings.collapseOut = row.collapseOut;
        Start(Kind::Other);
        if (row.framesBeforeStop < 0) {
            FramesUntil([&] { return finished == 1; });
        } else {
            runtime.RunFrames(row.framesBeforeStop);
            // The second reward starts with no Stop between. The count of 1 below then means that
            // the first was paid on being replaced and that the second is still owed.
            if (row.startAnother) Start(Kind::Other);
            else animator->Stop();
        }
        EXPECT_EQ(payouts, 1);
        // Stopping again must not repeat a payout already made; only the replacing reward is still
        // to be paid, which makes 2. The 200 frames after it would bring out a late payout.
        animator->Stop();
        runtime.RunFrames(200);
        EXPECT_EQ(payouts, row.startAnother ? 2 : 1);
    }
}

} // namespace
} // namespace Vellgate::Tests
