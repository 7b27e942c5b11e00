// The character service over a saved record: characters in the store's
// order, the start-up repair (missing states, levels outside the table,
// stale selections and skins), the selection and its event, and the
// construction errors.

#include "CrewStandIn.h"
#include "allocation/AllocationCounter.h"
#include "core/logging/Log.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Crew::CharacterState;

// Gives each test three characters with 30-level tables and collects what is logged at Error or
// above. A test that needs an old save fills crew.save before it calls Service(), because the
// repair runs while the service is built.
class CharacterDataServiceTest : public ::testing::Test {
protected:
    CharacterDataServiceTest() {
        // Store order differs from id order.
        crew.Add("CharZed", "Zed", false, 30);
        // The third argument unlocks a character from the start. CharZed is first in the store but
        // locked, so expecting CharAria as the runner also proves that locked characters are
        // skipped.
        crew.Add("CharAria", "Aria", true, 30);
        crew.Add("CharBo", "Bo", true, 30);
        logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                // Lower levels are ignored, so a test that expects no errors still passes when
                // warnings are logged.
                if (level >= Core::Logging::LogLevel::Error) errors.push_back(tag + ": " + std::string(message));
            });
    }

    CrewStandIn crew;
    std::vector<std::string> errors;
    // Declared after errors and therefore destroyed before it: the handler writes into that
    // vector, which has to outlive the subscription.
    Engine::Subscription logged;
};

TEST_F(CharacterDataServiceTest, AFreshSaveGivesEveryCharacterALockedFirstLevelAndNoSavedSelection) {
    auto service = crew.Service();
    std::vector<std::string> ids;
    for (const Crew::CharacterData* character : service->GetCharacters())
        ids.push_back(character->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"CharZed", "CharAria", "CharBo"}));
    // The saved unlock flag is false even for CharAria and CharBo. Being unlocked from the start
    // comes from the character's parameters and is not copied into the save.
    for (const char* id : {"CharZed", "CharAria", "CharBo"})
        EXPECT_EQ(crew.save.characters()->find(id)->second, CharacterState(false, false, 1)) << id;
    // The repair leaves an empty map rather than an absent one, while a missing selection stays
    // absent.
    EXPECT_TRUE(crew.save.selectedSkins().has_value());
    EXPECT_TRUE(crew.save.selectedSkins()->empty());
    EXPECT_FALSE(crew.save.selected().has_value());

    Crew::CharacterData& selected = service->GetSelected();
    EXPECT_EQ(selected.id(), "CharAria") << "the first unlocked in store order";
    EXPECT_EQ(service->selectedCharacterLevel(), 1);
    // The two overloads differ while nothing is saved: the one taking a character answers from the
    // saved id, the one taking an id also accepts the first unlocked character that GetSelected
    // falls back to.
    EXPECT_FALSE(service->IsCharacterSelected(selected)) << "nothing saved yet";
    EXPECT_TRUE(service->IsCharacterSelected("CharAria"));
    EXPECT_FALSE(service->IsCharacterSelected("CharBo"));
    // Checked after the reads above, since a GetSelected that wrote its fallback into the save
    // would only show here.
    EXPECT_FALSE(crew.save.selected().has_value()) << "the choice is not saved";
    EXPECT_TRUE(errors.empty());
}

TEST_F(CharacterDataServiceTest, SelectingStoresTheIdAndRaisesOnlyForAnotherCharacter) {
    auto service = crew.Service();
    std::vector<std::string> changes;
    Engine::Subscription changed = service->selectedCharacterChanged().Subscribe(
        [&](const Crew::ICharacterDataService& sender, const Crew::SelectedCharacterChangedEventArgs& args) {
            // A wrong sender puts "? " before the id, so the comparison of the whole list below
            // checks the sender as well.
            changes.push_back((&sender == service.get() ? "" : "? ") + args.characterData->id());
        });
    service->Select(service->Get("CharBo"));
    // Repeating the selection must add no second "CharBo" to the list.
    service->Select(service->Get("CharBo"));
    service->Select(service->Get("CharZed")); // the service leaves the checks to its callers
    EXPECT_EQ(changes, (std::vector<std::string>{"CharBo", "CharZed"}));
    EXPECT_EQ(*crew.save.selected(), "CharZed");
    // Compares addresses: the service hands out one object per character, whichever way it is
    // asked.
    EXPECT_EQ(&service->GetSelected(), &service->Get("CharZed"));
    EXPECT_TRUE(service->IsCharacterSelected(service->Get("CharZed")));
    EXPECT_TRUE(service->Has("CharBo"));
    EXPECT_FALSE(service->Has("Stranger"));
    // The exception is caught by hand because its parameter name is checked too; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        service->Get("Stranger");
        ADD_FAILURE() << "an unknown id";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_EQ(error.paramName(), "id");
    }
}

// Levels outside 1 .. the table's maximum are clamped, the flags kept; a
// level in range is left alone; states of ids that are no character stay.
TEST_F(CharacterDataServiceTest, TheStartUpRepairClampsSavedLevelsIntoTheTable) {
    // 0 and 31 are the nearest values outside 1 to 30, so they become 1 and 30. The flags differ
    // from row to row, which would expose a repair that resets or swaps them.
    crew.save.setCharacters(Crew::ICharacterSaveData::States{{"CharZed", CharacterState(true, false, 0)},
                                                             {"CharAria", CharacterState(false, true, 31)},
                                                             {"CharBo", CharacterState(true, true, 15)},
                                                             {"Retired", CharacterState(true, true, 99)}});
    auto service = crew.Service();
    EXPECT_EQ(crew.save.characters()->find("CharZed")->second, CharacterState(true, false, 1));
    EXPECT_EQ(crew.save.characters()->find("CharAria")->second, CharacterState(false, true, 30));
    EXPECT_EQ(crew.save.characters()->find("CharBo")->second, CharacterState(true, true, 15));
    EXPECT_EQ(crew.save.characters()->find("Retired")->second, CharacterState(true, true, 99));
    EXPECT_EQ(service->Get("CharAria").maxLevel(), 30);
    EXPECT_FALSE(service->Get("CharAria").hasNextLevel());
}

// A saved runner that is no character would fail every read of the
// selection, so no run could start: the repair clears it, with one error.
TEST_F(CharacterDataServiceTest, AStaleSavedRunnerIsClearedWithOneErrorAndTheFirstUnlockedRuns) {
    crew.save.setSelected("CharRetired");
    auto service = crew.Service();
    EXPECT_FALSE(crew.save.selected().has_value());
    EXPECT_EQ(service->GetSelected().id(), "CharAria");
    // The second read guards the error count below: with the stale id gone from the save, reading
    // again must not log again.
    EXPECT_EQ(service->GetSelected().id(), "CharAria");
    ASSERT_EQ(errors.size(), 1u);
    // Only the id has to appear in the message; the rest of the wording is free to change.
    EXPECT_NE(errors[0].find("CharRetired"), std::string::npos) << errors[0];
}

// A saved skin the character no longer has would fail every read of the
// runner's skin: the repair drops it and the character wears its default.
TEST_F(CharacterDataServiceTest, AStaleSavedSkinIsDroppedAndTheDefaultSkinIsWorn) {
    // One stale and one valid entry, so that a repair which empties the whole map would lose
    // CharBo's choice and fail.
    crew.save.setSelectedSkins(
        Crew::ICharacterSaveData::SelectedSkins{{"CharAria", "RetiredOutfit"}, {"CharBo", "CharBoSkin"}});
    auto service = crew.Service();
    EXPECT_FALSE(crew.save.selectedSkins()->contains("CharAria"));
    EXPECT_EQ(crew.save.selectedSkins()->find("CharBo")->second, "CharBoSkin");
    EXPECT_EQ(service->Get("CharAria").GetSelectedSkinData()->id(), "CharAriaSkin");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("RetiredOutfit"), std::string::npos) << errors[0];
}

// Every run start asks for the runner: with a saved selection and without.
TEST_F(CharacterDataServiceTest, TheSelectedRunnerIsFoundWithoutAllocating) {
    auto service = crew.Service();
    // The results go into locals and are checked after the second reading, because an assertion
    // between the two readings might allocate and spoil the count.
    const long long before = Testing::AllocationCount();
    const Crew::CharacterData* first = &service->GetSelected();
    const bool selected = service->IsCharacterSelected("CharAria");
    EXPECT_EQ(Testing::AllocationCount(), before) << "the first unlocked one";
    EXPECT_TRUE(selected);
    service->Select(service->Get("CharBo"));
    // Read again after Select, which stores an id and may allocate; only the lookup that follows
    // has to be free of allocations.
    const long long saved = Testing::AllocationCount();
    const Crew::CharacterData* bo = &service->GetSelected();
    EXPECT_EQ(Testing::AllocationCount(), saved) << "the saved one";
    EXPECT_EQ(first->id(), "CharAria");
    EXPECT_EQ(bo->id(), "CharBo");
}

TEST_F(CharacterDataServiceTest, WithoutASelectionOrAnUnlockedCharacterThereIsNoRunner) {
    CrewStandIn locked;
    locked.Add("CharZed");
    EXPECT_THROW(locked.Service()->GetSelected(), Engine::InvalidOperationError);
}

TEST_F(CharacterDataServiceTest, TwoCharactersOfOneNameANamelessOneOrNoSaveFailConstruction) {
    CrewStandIn twins;
    twins.Add("CharAria");
    twins.Add("CharAria");
    try {
        twins.Service();
        ADD_FAILURE() << "two assets named CharAria";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Two character assets are named CharAria.");
    }
    CrewStandIn nameless;
    nameless.Add("");
    EXPECT_THROW(nameless.Service(), Engine::ArgumentError);
    // Either pointer missing is reported under the same name, "save". The first pair spells out
    // its type so that the second can be written as bare braces.
    for (auto [save, inventory] :
         {std::pair<Crew::ICharacterSaveData*, Economy::INewItemFlags*>{nullptr, &crew.inventory},
          {&crew.save, nullptr}}) {
        try {
            Crew::CharacterDataService service(save, inventory, &crew.store);
            ADD_FAILURE() << "no save";
        } catch (const Engine::ArgumentError& error) {
            EXPECT_EQ(error.paramName(), "save");
        }
    }
}

TEST(CharacterParameterStoreTest, TheContentCheckRefusesTwinsNamelessOrIncompleteCharactersAndNoFirstRunner) {
    CrewStandIn crew;
    crew.Add("CharAria");
    crew.Add("CharAria");
    crew.Add("");
    // back() is the nameless character, so index 2 collects three problems: no name, no skin and
    // no level table.
    crew.store._characters.back()->_characterEvolutions = nullptr;
    crew.store._characters.back()->_skins.clear();
    // The list is compared in order. A twin is reported at the later index, 1, and the empty
    // parentheses after [2] are the missing name.
    EXPECT_EQ(crew.store.Problems(),
              (std::vector<std::string>{"_characters[1]: two characters are named CharAria",
                                        "_characters[2] has no name: a character asset lives in Crew/Characters",
                                        "_characters[2] () has no skin", "_characters[2] () has no level table",
                                        "_characters: no character is initially unlocked"}));
    CrewStandIn fine;
    fine.Add("CharAria", "Aria", true);
    fine.Add("CharBo");
    EXPECT_TRUE(fine.store.Problems().empty());
    EXPECT_EQ(fine.store.GetParametersFor("CharBo"), fine.store._characters[1]);
    // The store answers an unknown id with null, where the service's Get throws.
    EXPECT_EQ(fine.store.GetParametersFor("Stranger"), nullptr);
    Crew::CharacterParameters stranger;
    // A negative result sorts the first argument earlier. Listed characters compare by their place
    // in the store, so index 1 against index 0 is positive.
    EXPECT_LT(fine.store.Compare(fine.store._characters[1], &stranger), 0) << "an unlisted one sorts last";
    EXPECT_GT(fine.store.Compare(fine.store._characters[1], fine.store._characters[0]), 0);
}

} // namespace
} // namespace Vellgate::Tests
