// Tutorials: completion by key over the save's set, powerup tutorials keyed
// by their powerup, the primary tutorial of the provider.
#include "level/generation/TutorialData.h"

#include "CompletedTutorials.h"
#include "engine/base/Errors.h"
#include "level/generation/PowerupTutorialData.h"
#include "level/generation/TutorialDataExtensions.h"
#include "level/generation/TutorialProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level::Generation;
using Vellgate::Interactables::PowerupType;
using Vellgate::Tests::CompletedTutorials;

// Sets the key alone and leaves every other field at its default, so the key is what tells these
// tutorials apart in the save's set.
TutorialData Tutorial(const std::string& key) {
    TutorialData tutorial;
    tutorial._tutorialKey = key;
    return tutorial;
}

TEST(TutorialDataTest, ASequenceIsCompletedWhenEveryTutorialIs) {
    // No call below takes `save`, yet its keys receive what Complete records, so it has to be
    // alive before the first Complete.
    CompletedTutorials save;
    const TutorialData first = Tutorial("First"), second = Tutorial("Second");
    const std::vector<const BaseTutorialData*> none, both{&first, &second};
    EXPECT_TRUE(TutorialDataExtensions::IsCompleted(none)) << "an empty sequence";
    TutorialDataExtensions::Complete(first);
    // Only First is completed at this point: one open tutorial keeps the whole sequence open.
    EXPECT_FALSE(TutorialDataExtensions::IsCompleted(both));
    EXPECT_TRUE(second.tutorialNeeded());
    // First is already done here, so completing the sequence has to accept a mix and add only
    // Second.
    TutorialDataExtensions::Complete(both);
    EXPECT_TRUE(TutorialDataExtensions::IsCompleted(both));
    EXPECT_FALSE(first.tutorialNeeded());
    TutorialDataExtensions::Complete(first);
    EXPECT_EQ(save.keys, (std::set<std::string>{"First", "Second"})) << "completing twice changes nothing";
}

TEST(TutorialDataTest, APowerupTutorialIsKeyedByItsPowerupsName) {
    CompletedTutorials save;
    const PowerupTutorialData doubleJump(PowerupType::DoubleJump);
    EXPECT_EQ(doubleJump.tutorialKey(), "DoubleJump");
    EXPECT_EQ(PowerupTutorialData(PowerupType::CoinMagnet).tutorialKey(), "CoinMagnet");
    TutorialDataExtensions::Complete(doubleJump);
    EXPECT_EQ(save.keys, (std::set<std::string>{"DoubleJump"}));
    EXPECT_FALSE(doubleJump.tutorialNeeded()) << "without a powerup handler no powerup tutorial is needed";
}

TEST(TutorialDataTest, TheProviderNamesTheFirstTutorialAndDropsTheVariantProperty) {
    TutorialData primary = Tutorial("Primary"), other = Tutorial("Other");
    std::vector<std::string> removed;
    // The callback stands in for the property store and records each name the provider asks to
    // drop. The name arrives as a view, so it is copied into a string before the call returns.
    const TutorialProvider provider({&primary, &other}, [&](std::string_view name) { removed.emplace_back(name); });
    // Compares addresses: the provider hands back the caller's own object, the first in the list,
    // so that object has to outlive the use of the pointer.
    EXPECT_EQ(provider.primaryTutorialData(), &primary);
    EXPECT_EQ(removed, std::vector<std::string>{"TutorialABVariant"});
    // An empty list has no first tutorial to offer, so construction itself fails.
    EXPECT_THROW(TutorialProvider({}), Engine::ArgumentOutOfRangeError);
    EXPECT_TRUE(TutorialData::ValidateKey("Primary"));
    EXPECT_FALSE(TutorialData::ValidateKey(""));
}

} // namespace
