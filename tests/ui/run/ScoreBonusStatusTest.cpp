// The HUD's score bonus status: the summed score-multiplier bonus effects as
// "+N%", told as activated, increased, decreased or deactivated.

#include "crew/IBonusEffectService.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "ui/run/IngameScoreBonusEffectStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vellgate::UI::Run::IngameScoreBonusEffectStatus;

// Hands out its public list by reference, so a test can change the active effects between two
// frames without registering the service again.
class BonusEffects final : public Vellgate::Crew::IBonusEffectService {
public:
    const std::vector<const Vellgate::Crew::IBonusEffect*>& ActiveBonusEffects() const override { return list; }
    std::vector<const Vellgate::Crew::IBonusEffect*> list;
};

TEST(ScoreBonusStatusTest, TellsEachChangeOfThePercentageOnce) {
    Engine::Runtime runtime;
    auto effects = std::make_shared<BonusEffects>();
    // The source is set for the whole type and shares ownership of the effects, so it has to be
    // reset at the end of the test or it would reach into the next one.
    IngameScoreBonusEffectStatus::InitializeType([effects] { return effects; });
    std::vector<std::string> told;
    Engine::SceneObject* object = Engine::SceneObject::Create("ScoreBonus");
    auto* status = object->AddComponent<IngameScoreBonusEffectStatus>();
    std::vector<Engine::Subscription> heard;
    heard.push_back(status->bonusReset().Subscribe([&] { told.push_back("reset"); }));
    heard.push_back(
        status->bonusActivated().Subscribe([&](const std::string& t) { told.push_back("activated " + t); }));
    heard.push_back(
        status->bonusIncreased().Subscribe([&](const std::string& t) { told.push_back("increased " + t); }));
    heard.push_back(
        status->bonusDecreased().Subscribe([&](const std::string& t) { told.push_back("decreased " + t); }));
    heard.push_back(status->bonusDeactivated().Subscribe([&] { told.push_back("deactivated"); }));
    // Switching off and on enables the status with the listeners already in place; what that tells
    // is cleared before the rows start.
    object->SetActive(false);
    object->SetActive(true);
    struct Row {
        float effect;
        const char* told; // nothing when empty
    };
    // The rows build on each other. Falling from 0 to -5% tells deactivated a second time, and
    // rising from -5% to 10% is an increase and not an activation, because the value before was
    // not 0. 0.125 and 0.375 are exact floats, so 12.5 and 37.5 are true halves.
    const Row rows[] = {
        {0.10f, "activated +10%"},  {0.10f, ""},
        {0.05f, "decreased +5%"},   {0.0f, "deactivated"},
        {-0.05f, "deactivated"},    {0.10f, "increased +10%"},
        {0.125f, "increased +12%"}, // halves to even
        {0.375f, "increased +38%"},
    };
    told.clear();
    for (const Row& row : rows) {
        Vellgate::Crew::PermanentScoreMultiplierBonusEffect effect(row.effect, "test");
        effects->list = {&effect};
        // Remembering the size tells a frame that said nothing from one that repeated the last
        // message, and it limits each frame to one message.
        const std::size_t before = told.size();
        runtime.RunFrame();
        const std::string now = told.size() > before ? told.back() : "";
        EXPECT_EQ(now, row.told) << row.effect;
        EXPECT_LE(told.size(), before + 1);
        // The effect is a local of this iteration, so its pointer leaves the list before it dies.
        // No frame runs until the next row fills the list, so the status never sees the empty sum.
        effects->list.clear();
    }
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(told.back(), "reset") << "enabling starts again from 0";
    IngameScoreBonusEffectStatus::ResetForTests();
}

} // namespace
