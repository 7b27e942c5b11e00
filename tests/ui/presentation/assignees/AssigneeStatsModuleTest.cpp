// The stats panel of an evolving assignee: which rows show, their values
// and next values, and the score-token line of a crew character.

#include "ui/presentation/assignees/AssigneeStatsModule.h"

#include "../../../crew/CrewServices.h"
#include "AssigneeElementsFixture.h"
#include "crew/CharacterData.h"
#include "crew/IAssigneeStats.h"
#include "crew/abilities/BuffSelfIfSoloAbility.h"
#include "crew/abilities/EffectiveAbility.h"
#include "crew/abilities/IAble.h"
#include "hideout/ColorAffinity.h"
#include "hideout/IMissionAssignee.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/assignees/AssigneeStat.h"
#include "ui/presentation/assignees/AssigneeStatsScoreTokenIndicator.h"

#include <optional>

namespace Vellgate::UI::Presentation::Testing {
namespace {

// A mission assignee with an ability, with the values the test sets.
class Member final : public Crew::IAssigneeStats, public Hideout::IMissionAssignee, public Crew::Abilities::IAble {
public:
    // Both interfaces ask for an id, and the two methods return the same string because they
    // describe one assignee.
    const std::string& id() const override { return _id; }
    const std::string& assigneeId() const override { return _id; }
    bool isUnlocked() const override { return true; }
    bool isAssignable() const override { return true; }
    int level() const override { return levelValue; }
    bool hasNextLevel() const override { return true; }
    int maxLevel() const override { return 30; }
    // Whole-number division gives a star for each ten levels: 5 gives 0, 10 gives 1 and 20 gives
    // 2.
    int stars() const override { return levelValue / 10; }
    int maxStars() const override { return 3; }
    bool canLevelUp() const override { return true; }
    Hideout::Assignments::IAssignment* currentAssignment() const override { return nullptr; }
    const std::string& displayName() const override { return _id; }
    const Hideout::ColorAffinity* colorAffinity() const override { return affinity; }
    int missionPowerProvided() const override { return power; }
    // Null while effective is empty, which is how a test describes an assignee without an ability.
    const Crew::Abilities::EffectiveAbility* ability() const override { return effective ? &*effective : nullptr; }

    // Public, so that a test can change an assignee between two calls and compare what the module
    // shows.
    int levelValue = 5, power = 50;
    const Hideout::ColorAffinity* affinity = nullptr;
    std::optional<Crew::Abilities::EffectiveAbility> effective;

private:
    std::string _id = "Ada";
};

// Sets up the module with its four rows and two assignees, member for the current state and next
// for the state after the upgrade. Both start out equal, so a test creates just the difference it
// wants to see.
class AssigneeStatsModuleTest : public AssigneeElementsFixture {
protected:
    AssigneeStatsModuleTest() {
        // Answers only for the strings service and throws for other types. The returned pointer
        // does not own strings, which belongs to the fixture.
        Core::ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            if (&type == &Engine::TypeRegistry::Default().Get<Localization::IStrings>())
                return std::shared_ptr<Localization::IStrings>(&strings, [](Localization::IStrings*) {});
            throw std::runtime_error("no test service " + type.fullName());
        });
        // displayName is a text key, not the text itself: it is looked up in strings, where
        // ColorRed gives "red".
        red.displayName = "ColorRed";
        red.affinityColor = Engine::Color(1.0f, 0.0f, 0.0f);
        ability._description = "AbilityDescription";
        ability._displayName = "AbilityName";
        ability._icon = "Icons/Solo";
        // The placeholder takes the translated name of the assignee's colour, which makes the
        // finished text "Stronger with red".
        strings.texts["AbilityDescription"] = "Stronger with {0}";
        strings.texts["ColorRed"] = "red";

        Engine::SceneObject* root = Object("Stats");
        module = root->AddComponent<AssigneeStatsModule>();
        module->_characterNameText = LabelUnder("Name", root->transform());
        // The two level rows have a cap, shown as the maximum level; power and ability have none.
        module->_levelStat = Row("Level", root, true);
        module->_levelCapStat = Row("LevelCap", root, true);
        module->_powerStat = Row("Power", root, false);
        module->_abilityStat = Row("Ability", root, false);
        // The affinity has to be set on the assignee for the ability text to have a colour name to
        // insert.
        member.affinity = &red;
        next.affinity = &red;
    }
    // The source captures this and outlives the test unless it is reset here.
    ~AssigneeStatsModuleTest() override { Core::ViewServices::ResetForTests(); }

    // Builds a row with its five labels. The cap label is wired even for rows without a cap, and
    // only the flag tells them apart.
    static AssigneeStat* Row(const char* name, Engine::SceneObject* parent, bool cap) {
        Engine::SceneObject* object = Object(name, parent->transform());
        auto* row = object->AddComponent<AssigneeStat>();
        row->_hasStatCap = cap;
        row->_description = LabelUnder("Description", object->transform());
        row->_stat = LabelUnder("Stat", object->transform());
        row->_statCap = LabelUnder("Cap", object->transform());
        row->_upgradeToStat = LabelUnder("Next", object->transform());
        row->_headerLable = LabelUnder("Header", object->transform());
        return row;
    }
    // Reads the row's own active flag, so the state of its parents does not influence the result.
    static bool Shown(const AssigneeStat* row) { return row->sceneObject()->activeSelf(); }

    // red and ability come before the two assignees that point to them, so they are destroyed
    // after them.
    Hideout::ColorAffinity red;
    Crew::Abilities::BuffSelfIfSoloAbility ability;
    Member member, next;
    AssigneeStatsModule* module = nullptr;
};

// With _detectLevelCap and label changes only the level row shows; without
// label changes both level rows are filled and keep their visibility.
TEST_F(AssigneeStatsModuleTest, TheLevelCapRow) {
    module->_detectLevelCap = true;
    // One level above the member's 5, so the level row has a next value to show.
    next.levelValue = 6;
    module->Init({&member, &next}, true, true);
    EXPECT_FALSE(Shown(module->_levelCapStat));
    EXPECT_TRUE(Shown(module->_levelStat));
    EXPECT_EQ(module->_levelStat->_description->text(), "StatLevel");
    EXPECT_EQ(module->_levelStat->_stat->text(), "5");
    EXPECT_EQ(module->_levelStat->_statCap->text(), "30");
    EXPECT_EQ(module->_levelStat->_upgradeToStat->text(), "6");
    EXPECT_TRUE(module->_levelStat->upgradeStatVisible());
    EXPECT_EQ(module->_characterNameText->text(), "Ada");

    member.levelValue = 7;
    // No next assignee this time. The cap row stays hidden as the first Init left it, yet its
    // texts are written, with 7 as the current level.
    module->Init({&member, nullptr}, false, false);
    EXPECT_FALSE(Shown(module->_levelCapStat));
    EXPECT_EQ(module->_levelCapStat->_description->text(), "StatLevelCap");
    EXPECT_EQ(module->_levelCapStat->_stat->text(), "7");
    EXPECT_TRUE(module->_levelCapStat->upgradeStatVisible()); // always, with an empty text
    EXPECT_EQ(module->_levelCapStat->_upgradeToStat->text(), "");
    // Unlike the cap row, the level row hides its next value when there is no next assignee.
    EXPECT_FALSE(module->_levelStat->upgradeStatVisible());
}

TEST_F(AssigneeStatsModuleTest, PowerRowShowsTheNextPowerOnlyWhenItChanges) {
    // Equal to the member's default of 50: the row itself shows, but without a next value.
    next.power = 50;
    module->Init({&member, &next}, true, true);
    EXPECT_TRUE(Shown(module->_powerStat));
    EXPECT_EQ(module->_powerStat->_stat->text(), "50");
    EXPECT_EQ(module->_powerStat->_description->text(), "StatPower");
    EXPECT_FALSE(module->_powerStat->upgradeStatVisible());
    next.power = 60;
    // A second Init on the same module has to bring back the next value that the first one hid.
    module->Init({&member, &next}, true, true);
    EXPECT_TRUE(module->_powerStat->upgradeStatVisible());
    EXPECT_EQ(module->_powerStat->_upgradeToStat->text(), "60");
}

// The next efficiency shows only for a change above 0.01.
TEST_F(AssigneeStatsModuleTest, AbilityNextValueByTheEfficiencyChange) {
    // The efficiency is a fraction, shown as a signed percentage: 0.10 becomes "+10%".
    member.effective.emplace(&ability, 0.10f);
    // Against 0.10, the first row changes by 0.005 and stays below the limit, while the second
    // changes by 0.02 and passes it.
    const struct {
        float next;
        bool shown;
    } rows[] = {{0.105f, false}, {0.12f, true}};
    for (const auto& row : rows) {
        next.effective.emplace(&ability, row.next);
        module->Init({&member, &next}, true, true);
        EXPECT_TRUE(Shown(module->_abilityStat));
        EXPECT_EQ(module->_abilityStat->upgradeStatVisible(), row.shown) << row.next;
    }
    // These labels hold the result of the last row, so the next value is 0.12, shown as "+12%".
    EXPECT_EQ(module->_abilityStat->_stat->text(), "+10%");
    EXPECT_EQ(module->_abilityStat->_upgradeToStat->text(), "+12%");
    EXPECT_EQ(module->_abilityStat->_description->text(), "Stronger with red");
    EXPECT_EQ(module->_abilityStat->_headerLable->text(), "AbilityName");

    // Only the current assignee loses its ability; next still has one. The row is hidden all the
    // same, so the current ability decides whether it shows.
    member.effective.reset();
    module->Init({&member, &next}, true, true);
    EXPECT_FALSE(Shown(module->_abilityStat));
}

TEST_F(AssigneeStatsModuleTest, ShowUpgradeWritesTheNewValues) {
    module->Init({&member, &next}, true, true);
    // The member now plays the upgraded assignee. Changing it does not touch the labels, which
    // still show level 5 and power 50 until ShowUpgrade reads it again.
    member.levelValue = 6;
    member.power = 60;
    module->ShowUpgrade({&member, nullptr});
    EXPECT_EQ(module->_levelStat->_stat->text(), "6");
    EXPECT_EQ(module->_powerStat->_stat->text(), "60");
    // The new values now stand as the current ones, so no next value remains beside them.
    EXPECT_FALSE(module->_levelStat->upgradeStatVisible());
}

// Adds a crew with one character to the module fixture and keeps its strings and service source.
// The indicator takes character data, not the assignees used above.
class ScoreTokenIndicatorTest : public AssigneeStatsModuleTest {
protected:
    ScoreTokenIndicatorTest() {
        crew.Add("Ada", "Ada", true, 30);
        ready._value = Engine::Color(0.0f, 1.0f, 0.0f);
        normal._value = Engine::Color(1.0f, 1.0f, 1.0f);
        Engine::SceneObject* object = Object("Tokens");
        indicator = object->AddComponent<AssigneeStatsScoreTokenIndicator>();
        indicator->_nextLevelText = LabelUnder("Next", object->transform());
        indicator->_scoreTokenCountText = LabelUnder("Count", object->transform());
        // No texts are registered for these two keys, and the labels then show the key itself. The
        // tests can tell by it which of the two was chosen.
        indicator->_nextLevelKey = Localization::StringIDKey("AssigneeNextLevelScoreTokens");
        indicator->_nextRankKey = Localization::StringIDKey("AssigneeNextRankScoreTokens");
        indicator->_readyTextColor = &ready;
        indicator->_normalTextColor = &normal;
    }

    // Replaces the state of the one character in the crew and returns a reference to it. Calls
    // therefore do not give independent characters: the latest level counts for earlier references
    // too.
    Crew::CharacterData& AtLevel(int level) {
        Crew::CharacterData& ada = crew.Get("Ada");
        ada.setCharacterState(Crew::CharacterState(true, true, level));
        return ada;
    }

    Tests::CrewServices services;
    Tests::CrewStandIn crew;
    Core::ColorAsset ready, normal;
    AssigneeStatsScoreTokenIndicator* indicator = nullptr;
};

// A next level of 20 gives a star: the next-rank text; 19 the next-level one.
TEST_F(ScoreTokenIndicatorTest, NextRankOnlyWhenTheNextLevelGivesAStar) {
    // The star is judged by the level to be reached: from 19 the next level is 20, a multiple of
    // ten, while from 18 it is only 19.
    indicator->Display(AtLevel(19));
    EXPECT_EQ(indicator->_nextLevelText->text(), "AssigneeNextRankScoreTokens");
    EXPECT_EQ(indicator->_scoreTokenCountText->text(), "1");
    EXPECT_EQ(indicator->_scoreTokenCountText->color(), ready.value()); // free levels: can level up
    indicator->Display(AtLevel(18));
    EXPECT_EQ(indicator->_nextLevelText->text(), "AssigneeNextLevelScoreTokens");
    // At level 30 no further level is left to pay for. The count from the earlier calls must be
    // cleared and its colour returned to normal.
    indicator->Display(AtLevel(30));
    EXPECT_EQ(indicator->_scoreTokenCountText->text(), "");
    EXPECT_EQ(indicator->_scoreTokenCountText->color(), normal.value());
}

} // namespace
} // namespace Vellgate::UI::Presentation::Testing
