// Rewards: construction errors, the paid amount against the stored base
// amount under a bonus, text forms and names, the lookup (later duplicate
// wins, try-get for stale ids), paying a sequence, and stored rewards of a
// save whose kind no longer exists.

#include "economy/Loot.h"

#include "EconomyFixture.h"
#include "economy/IConditionalLoot.h"
#include "economy/LootParameterLookup.h"
#include "economy/LootParameters.h"
#include "engine/base/Errors.h"
#include "engine/platform/CultureInfo.h"
#include "localization/IStrings.h"
#include "localization/StringIDKey.h"
#include "persistence/save/ChangeableHideoutSaveData.h"

using namespace EconomyTest;

namespace {

// A kind that journals its payouts and can carry a bonus multiplier (as the
// season-pass XP kind does).
class JournalKind final : public Eco::LootParameters, public Eco::IConditionalLoot {
public:
    // Keeps only the journal's address, so the journal must outlive the kind.
    JournalKind(std::string name, Journal& journal) : _journal(&journal) { setName(std::move(name)); }
    std::optional<Eco::Loot> Payout(const Eco::Loot& loot, std::string_view source) override {
        _journal->push_back("paid " + loot.ToString() + " " + std::string(source));
        return loot;
    }
    // The cast drops the fraction: 10 * 1.5 gives 15, while 3 * 1.5 = 4.5 would give 4.
    int GetRewardAmount(int amount) const override { return static_cast<int>(static_cast<float>(amount) * multiplier); }
    bool isModified() const override { return multiplier != 1.0f; }
    bool allowedToPayout() const override { return true; }
    float multiplier = 1.0f;

private:
    Journal* _journal;
};

class LootTest : public EconomyFixture {
protected:
    // Clears the strings provider that the names test registers on the type, so it cannot leak
    // into later tests.
    void TearDown() override {
        Eco::LootParameters::ResetTypeForTests();
        EconomyFixture::TearDown();
    }
};

TEST_F(LootTest, ConstructionErrorsNameTheParameter) {
    JournalKind coinsKind("Coins", journal);
    try {
        // An amount of 0 is already out of range. The error's parameter name starts with the
        // kind's name, which shows which reward was wrong; with a null kind there is no name to
        // add.
        Eco::Loot(&coinsKind, 0);
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.paramName(), "Coins:amount");
    }
    try {
        Eco::Loot(nullptr, 5);
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "parameters");
    }
    EXPECT_EQ(Eco::Loot(&coinsKind, 3).ToString(), "3xCoins");
    // A default-constructed reward has no kind, and paying it answers with nullopt instead of
    // throwing.
    EXPECT_EQ(Eco::Loot().Payout("S"), std::nullopt);
}

TEST_F(LootTest, ABonusRaisesThePaidAmountAndTheStoredFormKeepsTheBase) {
    JournalKind xp("SeasonXp", journal);
    xp.multiplier = 1.5f;
    const Eco::Loot loot(&xp, 10);
    EXPECT_EQ(loot.amount(), 15);
    EXPECT_EQ(loot.baseAmount(), 10);
    EXPECT_TRUE(loot.isModified());
    // Stores the base 10, not the paid 15. The bonus is applied again on restore, so storing 15
    // would come back as 15 * 1.5 = 22.5, cut to 22.
    EXPECT_EQ(loot.Serializable(), (Eco::SerializableLoot{"SeasonXp", 10}));

    Eco::LootParameterLookup lookup;
    lookup._lootParameters = {&xp};
    const Eco::SerializableLoot stored = loot.Serializable();
    const Eco::Loot restored(&lookup.LookUp(stored.lootParameterId), stored.amount);
    EXPECT_EQ(restored.amount(), 15);
    EXPECT_NE(xp.As<Eco::IConditionalLoot>(), nullptr);
}

TEST_F(LootTest, NamesFallBackToTheSingularAndWarnWithoutRecords) {
    auto strings = std::make_shared<KeyStrings>();
    // The lambda owns a copy of the shared pointer, so the strings live as long as the provider
    // does.
    Eco::LootParameters::InitializeType(
        [strings] { return std::static_pointer_cast<Vellgate::Localization::IStrings>(strings); });
    JournalKind kind("Hammers", journal);
    kind._stringIds.single = Vellgate::Localization::StringIDKey("HammerName");
    kind._stringIds.plural = Vellgate::Localization::StringIDKey("");
    EXPECT_EQ(kind.GetName(true), "HammerName");
    kind._stringIds.plural = Vellgate::Localization::StringIDKey("HammerNamePlural");
    EXPECT_EQ(kind.GetName(true), "HammerNamePlural");
    // With no plural record at all, even GetName(false) returns the placeholder, although the
    // singular is still set.
    kind._stringIds.plural.reset();
    EXPECT_EQ(kind.GetName(false), "NO NAME FOUND");
    // Exactly one entry also proves that the two earlier lookups logged nothing.
    ASSERT_EQ(journal.size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the warning may change freely.
    EXPECT_EQ(journal[0].rfind("warning [LootParameters] No plural stringID for Hammers", 0), 0u) << journal[0];
}

TEST_F(LootTest, LookupLaterDuplicateWinsAndTryGetAnswersNullForStaleIds) {
    JournalKind first("Vault", journal), second("Vault", journal), other("Keys", journal);
    Eco::LootParameterLookup lookup;
    // The null element must be skipped without disturbing the entries around it. Both Vault kinds
    // share a name, so the check below compares addresses.
    lookup._lootParameters = {&first, nullptr, &other, &second};
    EXPECT_EQ(&lookup.LookUp("Vault"), &second);
    EXPECT_EQ(lookup.TryGet("Retired"), nullptr);
    try {
        (void)lookup.LookUp("Retired");
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentOutOfRangeError& e) {
        // The error carries the unknown id itself as its parameter name.
        EXPECT_EQ(e.paramName(), "Retired");
    }
}

TEST_F(LootTest, PayingASequencePaysEachInOrderWithOneSource) {
    JournalKind a("A", journal), b("B", journal);
    const std::vector<Eco::Loot> loot = {Eco::Loot(&a, 1), Eco::Loot(&b, 2), Eco::Loot(&a, 3)};
    // A appears twice, with another kind in between, so grouping payouts by kind would change the
    // journal and fail the test.
    Eco::LootExtensions::Payout(loot, "MicroMissions");
    EXPECT_EQ(journal, (Journal{"paid 1xA MicroMissions", "paid 2xB MicroMissions", "paid 3xA MicroMissions"}));
}

// A mission stored a reward whose kind was later removed from the game:
// the save loads as before, reading its rewards logs the stale id and keeps
// the other reward and the rest of the record.
TEST_F(LootTest, ASavedRewardWhoseKindIsGoneIsDroppedAlone) {
    Vellgate::Hideout::SerializedMissionData mission;
    mission.seed = 42;
    // The stale reward comes first, so the test also shows that dropping it does not end the
    // reading of those after it.
    mission.rewards = {{"Retired", 3}, {"Vault", 2}};
    save->hideout().SetMissionData("Mission1", mission);
    ASSERT_TRUE(save->Save());
    // Releases the old save before a new one is started, so the values checked below come from
    // what was stored and not from memory.
    save.reset();
    save = StartSave();
    ASSERT_FALSE(save->loadError());
    const auto* loaded = save->hideout().GetMissionData("Mission1");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->seed, 42);

    JournalKind vault("Vault", journal);
    Eco::LootParameterLookup lookup;
    lookup._lootParameters = {&vault};
    // Discards anything logged while saving and loading, because the comparison below expects the
    // conversion's message alone.
    journal.clear();
    const auto rewards = Eco::LootExtensions::FromSerializable(lookup, loaded->rewards);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].ToString(), "2xVault");
    EXPECT_EQ(journal, (Journal{"error [Loot] Stored reward with unknown loot id Retired dropped"}));
    EXPECT_EQ(loaded->rewards.size(), 2u); // the record itself is left as stored
}

} // namespace
