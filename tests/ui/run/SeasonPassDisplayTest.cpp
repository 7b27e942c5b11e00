// The season-pass strip: the state before a run (tier walk, bank steps,
// expired season, full bank) and the run's XP counted up on a 1/64 s frame
// clock, tier by tier and into the bank.

#include "ui/run/SeasonPassDisplay.h"

#include "../core/UIFixture.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "liveops/progression/ISeasonPassService.h"
#include "ui/core/UISlider.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace Vellgate;
using LiveOps::Progression::SeasonInfo;
using UI::Run::SeasonPassDisplay;
using Badge = SeasonPassDisplay::Badge;

// A power of two is exact in a float, so adding frames up does not drift and the times noted in
// CountUp are exact multiples of it.
constexpr float Frame = 1.0f / 64.0f;

// A season with tiers at the given XP on each track and an optional bank
// of three steps.
class SeasonStandIn final : public LiveOps::Progression::ISeasonPassService {
public:
    bool isUnlocked() const override { return true; }
    bool onboardingCompleted() const override { return true; }
    bool isActiveUnlockedAndOnboarded() const override { return running; }
    std::optional<std::string> GetCurrentSeasonId() const override {
        return running ? std::optional<std::string>("S1") : std::nullopt;
    }
    std::optional<SeasonInfo> GetCurrentSeasonInfo() const override { return std::nullopt; }
    // The layout is emptied before the season is checked, so a caller that gets false does not
    // keep values from an earlier call.
    bool TryGetSeasonXpLayout(LiveOps::Progression::SeasonXpLayout& layout) const override {
        layout = {};
        if (!running) return false;
        layout.xpInSeason = xp;
        layout.freeTrack = freeTiers;
        layout.premiumTrack = premiumTiers;
        layout.bankRequiredXp = bank;
        layout.bankSteps = bankSteps;
        return true;
    }
    // Gives the XP at the bank's cap: the last free tier plus all steps. With a last tier of 250
    // and a bank entry of 300, that is 250 + 50 * 3 = 400. Without a season or a bank it returns
    // false and 0.
    bool TryGetXpRequiredToCompleteCurrentSeason(bool, int& required) const override {
        required = 0;
        if (!running || !bank) return false;
        const int last = freeTiers.back();
        required = last + (*bank - last) * bankSteps;
        return true;
    }
    void AccumulateXp(int, float, std::string_view) override {}
    bool TryUnlockPremium() override { return false; }
    float xpMultiplier() const override { return 1.0f; }
    void SetXpMultiplier(float) override {}
    float GetXpFromDistance(float distance) const override { return distance; }

    void SetBank(int requiredXp) { bank = requiredXp; }

    bool running = true;
    std::uint64_t xp = 0;
    std::vector<int> freeTiers{0, 100, 250};
    std::vector<int> premiumTiers{0, 100, 250};
    // This is the XP total at which the first bank step is complete, not the size of a step; the
    // size is its distance from the last tier. 300 after a tier at 250 means steps of 50, and 250
    // means steps of 0.
    std::optional<int> bank;
    int bankSteps = 3;
};

class SeasonPassDisplayTest : public ::testing::Test {
protected:
    SeasonPassDisplayTest() {
        strings->texts = {{"SeasonPassExpired", "Season over"}, {"SeasonBankFull", "Bank full"}};
        auto* root = Engine::RectTransform::Of(Engine::RectTransform::Create("Strip"));
        display = root->sceneObject()->AddComponent<SeasonPassDisplay>();
        auto child = [root](const char* name) {
            return Engine::RectTransform::Of(Engine::RectTransform::Create(name, root))->sceneObject();
        };
        display->_regularXPSlider = child("Regular")->AddComponent<UI::Core::UISlider>();
        display->_additionalXPSlider = child("Additional")->AddComponent<UI::Core::UISlider>();
        display->_xpAmount = child("Amount")->AddComponent<Engine::Label>();
        display->_tierImage = child("Badge")->AddComponent<Engine::Image>();
        // The tier's number sits on the same object as the badge, so hiding the badge hides the
        // number too.
        display->_tier = display->_tierImage->sceneObject()->AddComponent<Engine::Label>();
        display->_bankIcon = child("Bank");
        display->_bankFullIcon = child("BankFull");
        // Comes after the parts are assigned. The strings go in as a plain pointer, so the
        // fixture's shared pointer is what keeps them alive.
        display->Init(season, strings.get());
    }

    std::string text() const { return display->_xpAmount->text(); }
    float regular() const { return display->_regularXPSlider->value(); }
    float additional() const { return display->_additionalXPSlider->value(); }

    // Runs the count-up; the texts it showed (each change once) and when each first showed.
    struct Shown {
        std::string text;
        float at;
    };
    std::vector<Shown> CountUp() {
        std::vector<Shown> shown;
        bool running = true;
        // The routine takes its pointers as parameters because a coroutine copies those into its
        // frame; captures would stay in the lambda object and be read from there after each wait.
        auto watch = [](SeasonPassDisplay* d, bool* flag) -> Engine::Routine {
            co_yield d->AnimateXpCountUp();
            *flag = false;
        };
        display->StartRoutine(watch(display, &running));
        float time = 0.0f;
        // The limit of 64 * 30 frames is 30 s, so a count-up that never ends fails the check below
        // instead of hanging the test.
        for (int frame = 0; running && frame < 64 * 30; ++frame) {
            // The text is read before each frame, so the first entry is the state at 0 s. Times
            // are whole frames, which is why the tests compare them with a tolerance of one Frame.
            if (shown.empty() || shown.back().text != text()) shown.push_back({text(), time});
            runtime.RunFrame();
            time += Frame;
        }
        // The frame that ends the routine also ends the loop, so a text set in that frame is
        // picked up here.
        if (shown.empty() || shown.back().text != text()) shown.push_back({text(), time});
        EXPECT_FALSE(running) << "the count-up ends";
        return shown;
    }

    // The order of these members matters: the tween manager takes the loop of the runtime, so the
    // runtime is built before it and destroyed after it.
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>(Frame)};
    Engine::TweenManager tweens{&runtime.loop()};
    std::shared_ptr<UI::Core::Testing::FakeStrings> strings = std::make_shared<UI::Core::Testing::FakeStrings>();
    std::shared_ptr<SeasonStandIn> season = std::make_shared<SeasonStandIn>();
    SeasonPassDisplay* display = nullptr;
};

TEST_F(SeasonPassDisplayTest, TheStateBeforeTheRun) {
    struct Case {
        const char* name;
        std::uint64_t xpInSeason;
        int regular, bonus;
        std::optional<int> bankEntry;
        std::string text;
        float bars;
        Badge badge;
        int tier;
    };
    // The XP shown is the season's XP less both gains of the run, and not below 0: 140 - 50 - 30 =
    // 60, while 30 - 80 gives 0. At 100 the second tier begins, 250 - 100 = 150 wide. 270 is 20
    // into a bank step of 50, and 400 is the cap, 250 + 3 * 50.
    const Case cases[] = {
        {"60 XP over tiers 0/100/250", 60, 0, 0, std::nullopt, "60/100", 0.6f, Badge::Tier, 1},
        {"the run's XP taken off first", 140, 50, 30, std::nullopt, "60/100", 0.6f, Badge::Tier, 1},
        {"exactly on a tier: the next one starts", 100, 0, 0, std::nullopt, "0/150", 0.0f, Badge::Tier, 2},
        {"gains above the season's XP start at 0", 30, 50, 30, std::nullopt, "0/100", 0.0f, Badge::Tier, 1},
        {"inside a bank step", 270, 0, 0, 300, "20/50", 0.4f, Badge::Bank, 0},
        {"the bank's cap", 400, 0, 0, 300, "Bank full", 1.0f, Badge::Full, 0},
        {"every tier done without a bank", 300, 0, 0, std::nullopt, "Bank full", 1.0f, Badge::Full, 0},
        {"a bank step of 0", 300, 0, 0, 250, "Bank full", 1.0f, Badge::Full, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        season->xp = c.xpInSeason;
        // The cases share one season, so the bank of the case before is removed first.
        season->bank.reset();
        if (c.bankEntry) season->SetBank(*c.bankEntry);
        display->Showing(c.regular, c.bonus);
        EXPECT_EQ(text(), c.text);
        EXPECT_FLOAT_EQ(regular(), c.bars);
        // Both bars start at the same place; they part during the count-up, when the bonus is
        // added.
        EXPECT_FLOAT_EQ(additional(), c.bars);
        EXPECT_EQ(display->badge(), c.badge);
        // The tier number is compared for the tier badge alone; the 0 in the other rows is just a
        // filler.
        if (c.badge == Badge::Tier) EXPECT_EQ(display->_tier->text(), std::to_string(c.tier));
        EXPECT_EQ(display->_bankIcon->activeSelf(), c.badge == Badge::Bank);
        EXPECT_EQ(display->_bankFullIcon->activeSelf(), c.badge == Badge::Full);
    }
}

TEST_F(SeasonPassDisplayTest, FreeAndPremiumRewardsAtOneRequirementAreOneTier) {
    // Merged, the tracks give 0, 100, 180 and 250. 200 lies 20 into the 70 from 180 to 250, the
    // third tier; counting the shared 100 twice would raise that number.
    season->premiumTiers = {0, 100, 180, 250};
    season->xp = 200;
    display->Showing(0, 0);
    EXPECT_EQ(text(), "20/70");
    EXPECT_EQ(display->_tier->text(), "3");
}

TEST_F(SeasonPassDisplayTest, WithoutASeasonTheStripSaysExpiredAndTheCountUpEndsAtOnce) {
    season->running = false;
    display->Showing(50, 30);
    EXPECT_EQ(text(), "Season over");
    EXPECT_EQ(regular(), 0.0f);
    EXPECT_EQ(additional(), 0.0f);
    EXPECT_EQ(display->badge(), Badge::Hidden);
    EXPECT_FALSE(display->_tierImage->sceneObject()->activeSelf());
    EXPECT_FALSE(display->_bankIcon->activeSelf());
    EXPECT_FALSE(display->_bankFullIcon->activeSelf());
    // Awaiting the count-up must still finish without a season, or whoever waits for it would be
    // stuck; it may take a frame at most.
    const auto shown = CountUp();
    EXPECT_LE(shown.back().at, Frame);
}

TEST_F(SeasonPassDisplayTest, TheRunsXpFillsTheTierThenTheNextWithTheBonusBehind) {
    season->xp = 140; // 60 before, 50 regular, 30 multiplier
    display->Showing(50, 30);
    const auto shown = CountUp();
    // Finds the earliest time a text showed, or null if it never did. The pointer refers into
    // shown, which is const and does not grow any more.
    auto first = [&](const std::string& t) -> const Shown* {
        for (const Shown& s : shown)
            if (s.text == t) return &s;
        return nullptr;
    };
    const Shown* full = first("100/100");
    ASSERT_NE(full, nullptr);
    // A whole bar takes 1 s, so the part from 60/100 to 100/100 takes 0.4 s.
    EXPECT_NEAR(full->at, 0.4f, Frame) << "0.6 to 1 of a 1 s bar";
    ASSERT_NE(first("0/150"), nullptr);
    // The regular XP is counted first: 60 + 50 = 110, which is 10 into the second tier. The bonus
    // of 30 then carries the number on to 40/150.
    const Shown* regularEnd = first("10/150");
    ASSERT_NE(regularEnd, nullptr);
    EXPECT_LT(full->at, regularEnd->at);
    EXPECT_EQ(shown.back().text, "40/150");
    EXPECT_EQ(display->badge(), Badge::Tier);
    EXPECT_EQ(display->_tier->text(), "2");
    // The front bar stands for the regular XP alone and stays at 10/150, while the bar behind it
    // goes on to 40/150 with the bonus.
    EXPECT_NEAR(regular(), 10.0f / 150.0f, 1e-5f) << "the front bar stops with the regular XP";
    EXPECT_NEAR(additional(), 40.0f / 150.0f, 1e-5f);
    // The count-up takes the handle of the front bar away, so Showing has to restore it or the
    // strip would stay without one when it is used again.
    EXPECT_EQ(display->_regularXPSlider->handleSize(), 0.0f);
    display->Showing(50, 30);
    EXPECT_NE(display->_regularXPSlider->handleSize(), 0.0f) << "the next showing brings the handle back";
}

TEST_F(SeasonPassDisplayTest, PastTheLastTierTheCountGoesOnInBankStepsUpToTheCap) {
    struct Case {
        const char* name;
        std::uint64_t xpAfter;
        int regular;
        int bankEntry;
        std::string text;
        Badge badge;
    };
    // The first case goes from 270 to 370, which is 120 past the last tier: two steps of 50 and 20
    // more. The second goes from 220 to 320, one step and 20. The third passes the cap of 400 and
    // stops there. In the last, the count stops at the end of the tier at 250, though the season
    // has 340.
    const Case cases[] = {
        {"from inside the bank, two steps on", 370, 100, 300, "20/50", Badge::Bank},
        {"across the last tier into the bank", 320, 100, 300, "20/50", Badge::Bank},
        {"onto the cap", 470, 200, 300, "Bank full", Badge::Full},
        {"a bank step of 0 adds no steps", 340, 100, 250, "150/150", Badge::Tier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        season->xp = c.xpAfter;
        season->SetBank(c.bankEntry);
        // The display is used again for each case, so Showing also has to undo the text and badge
        // that the count-up before it left.
        display->Showing(c.regular, 0);
        const auto shown = CountUp();
        EXPECT_EQ(shown.back().text, c.text);
        EXPECT_EQ(display->badge(), c.badge);
    }
}

} // namespace
