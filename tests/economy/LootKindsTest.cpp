// Each reward kind pays its target once with the caller's source (the
// packs nest), answers what to present, and answers none where nothing was
// paid; recording stand-ins show what reached each target.

#include "EconomyFixture.h"
#include "PiggyBankStandIn.h"
#include "crew/IRobotService.h"
#include "crew/RobotParameters.h"
#include "economy/BudgetedLootTable.h"
#include "economy/BudgetedLootTableEntry.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/EnergyCapacityLootParameters.h"
#include "economy/IEnergyService.h"
#include "economy/IPowerupTypeData.h"
#include "economy/InfinitePowerupLootParameter.h"
#include "economy/LootPackParameter.h"
#include "economy/OpenPiggyBankLootParameters.h"
#include "economy/PremiumSeasonPassLootParameters.h"
#include "economy/RandomRobotBlueprintLootParameters.h"
#include "economy/RandomTokenLootParameters.h"
#include "economy/RobotLootParameters.h"
#include "economy/RoomBlueprintLootParameters.h"
#include "economy/ScoreMultiplierLootParameters.h"
#include "economy/SeasonEnergyCapacityLootParameters.h"
#include "economy/SeasonOutfitLootParameters.h"
#include "economy/SeasonPassXpLootParameters.h"
#include "economy/SeasonPassXpMultiplierLootParameters.h"
#include "economy/TokenLootParameters.h"
#include "economy/TokenPackLootParameter.h"
#include "economy/VaultLootParameters.h"
#include "economy/Wallet.h"
#include "economy/WelcomePackLootParameters.h"
#include "hideout/upgrades/IVaultService.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/PowerupReferences.h"
#include "liveops/progression/ISeasonPassService.h"

namespace EconomyTest {
namespace {

// Writes a line per AddVault call, which makes the number of calls visible: a reward of three
// vaults must leave three lines.
class RecordingVaults final : public Vellgate::Hideout::Upgrades::IVaultService {
public:
    explicit RecordingVaults(Journal& journal) : _journal(&journal) {}
    void AddVault(Vellgate::Hideout::Upgrades::VaultType type, std::string_view source) override {
        // The type is written as its enum number, so Gold reads as 30 and the line becomes "vault
        // 30 Journey".
        _journal->push_back("vault " + std::to_string(static_cast<int>(type)) + " " + std::string(source));
    }
    Engine::EventView<> onActivatedVault() override { return _activated.view(); }
    Engine::EventView<> onOpenedVault() override { return _opened.view(); }
    Engine::Event<> _activated;
    Engine::Event<> _opened;

private:
    Journal* _journal;
};

// The optional season drives the active check, the id and the info together, so resetting that one
// field is enough to play "no season running".
class RecordingSeasonPass final : public Vellgate::LiveOps::Progression::ISeasonPassService {
public:
    explicit RecordingSeasonPass(Journal& journal) : _journal(&journal) {}
    bool isUnlocked() const override { return true; }
    bool onboardingCompleted() const override { return true; }
    float xpMultiplier() const override { return multiplier; }
    float GetXpFromDistance(float distance) const override { return distance; }
    void AccumulateXp(int xp, float effectiveMultiplier, std::string_view source) override {
        // Writes the amount and the factor exactly as received, without multiplying.
        // std::to_string prints six decimals, so a factor of 1.5 reads "x1.500000".
        _journal->push_back("xp " + std::to_string(xp) + " x" + std::to_string(effectiveMultiplier) + " " +
                            std::string(source));
    }
    bool isActiveUnlockedAndOnboarded() const override { return season.has_value(); }
    std::optional<std::string> GetCurrentSeasonId() const override { return season; }
    std::optional<Vellgate::LiveOps::Progression::SeasonInfo> GetCurrentSeasonInfo() const override {
        // The fixed period runs from 1 January to 1 February 2026, which gives rewards that last
        // as long as the season an end to pass on.
        if (!season) return std::nullopt;
        return Vellgate::LiveOps::Progression::SeasonInfo(
            *season, nullptr, Vellgate::Core::Util::TimePeriod({2026, 1, 1}, Engine::DateTime(2026, 2, 1)), 0, {}, {});
    }
    // Only records the value; multiplier stays as the test set it, so paying a multiplier reward
    // does not change XP amounts later in the same test.
    void SetXpMultiplier(float value) override { _journal->push_back("multiplier " + std::to_string(value)); }
    bool TryUnlockPremium() override { return premium; }
    std::optional<std::string> season = "Season1";
    float multiplier = 1.0f;
    // Set to false to make the premium unlock report failure. The unlock itself writes no journal
    // line.
    bool premium = true;

private:
    Journal* _journal;
};

// Only AddEnergyCapacityBoost leaves a trace; the other methods give fixed, neutral answers.
class RecordingEnergy final : public Eco::IEnergyService {
public:
    explicit RecordingEnergy(Journal& journal) : _journal(&journal) {}
    int energyAmount() const override { return 0; }
    int maxEnergyAmount() override { return 5; }
    std::optional<Engine::DateTime> regenerationEndTime() const override { return std::nullopt; }
    Engine::TimeSpan regenerationTimeRemaining() const override { return Engine::TimeSpan::Zero; }
    bool TryConsumeEnergy() override { return false; }
    void FillEnergy() override {}
    void Initialize() override {}
    bool TryBuyEnergy() override { return false; }
    void TryWatchAdForEnergy(std::function<void(bool)>) override {}
    int amountOfEnergyGainedForAd() const override { return 0; }
    Eco::CurrencyItem energyCost() const override { return {}; }
    Eco::CurrencyItem runPrice() const override { return {}; }
    Eco::CurrencyItem priceIncreaseForChallengeAttemptWithEnergy() const override { return {}; }
    int amountOfEnergyGainedForPurchase() const override { return 0; }
    Engine::DateTime GetFullEnergyEndTime() override { return {}; }
    // Notes whether an end was given, not which one, so tests tell "ends" from "permanent" but do
    // not check the date.
    void AddEnergyCapacityBoost(const std::string& id, int amount, std::optional<Engine::DateTime> end) override {
        _journal->push_back("boost " + id + " " + std::to_string(amount) + (end ? " ends" : " permanent"));
    }
    bool TryGetEnergyCapacityBoost(const std::string&, int&, std::optional<Engine::DateTime>&) const override {
        return false;
    }
    bool RemoveEnergyCapacityBoost(const std::string&) override { return false; }
    Engine::EventView<> capacityChanged() override { return _changed.view(); }

private:
    Journal* _journal;
    Engine::Event<> _changed;
};

class PiggyBank final : public PiggyBankStandIn {
public:
    // Hands out the saved amount and leaves none behind in one step, so a second opening gets
    // nullopt, and canOpen turns false along with it.
    std::optional<int> OpenPiggyBank() override { return std::exchange(saved, std::nullopt); }
    bool newPiggyBankSeen() const override { return true; }
    bool canOpen() const override { return saved.has_value(); }
    bool canOpenSeen() const override { return true; }
    bool isFull() const override { return false; }
    bool isFullSeen() const override { return true; }
    bool infoPopupSeen() const override { return true; }
    std::optional<int> saved;
};

// One robot, "Bolt", whose saved level the reward reads and Unlock sets.
class Robot final : public Vellgate::Crew::IRobotData {
public:
    const Vellgate::Crew::RobotParameters& parameters() const override { return _parameters; }
    const std::string& id() const override { return _parameters.id(); }
    const std::string& assigneeId() const override { return id(); }
    // Keeps "no level saved" apart from a level, whereas level() folds the missing value to 0,
    // which isUnlocked reads as locked.
    std::optional<int> robotLevel() const override { return saved; }
    int level() const override { return saved.value_or(0); }
    int maxLevel() const override { return 30; }
    bool hasNextLevel() const override { return true; }
    bool giveStarNextLevel() const override { return false; }
    bool canLevelUp() const override { return false; }
    std::optional<std::vector<Eco::CurrencyItem>> GetCostToLevelUp() const override { return std::nullopt; }
    bool TryLevelUp(std::optional<std::vector<Eco::CurrencyItem>>&) override { return false; }
    // The level is set only if none was saved, but every call is counted. A second unlock would
    // leave the level unchanged and still show in unlocks.
    void Unlock() override {
        if (!saved) saved = 1;
        ++unlocks;
    }
    bool newlyUpgradeable() override { return false; }
    void WasSeen() override {}
    bool isUnlocked() const override { return level() > 0; }
    bool isAssignable() const override { return isUnlocked(); }
    int stars() const override { return 0; }
    int maxStars() const override { return 3; }
    int missionPowerProvided() const override { return 0; }
    int hackingPowerProvided() const override { return 0; }
    const Vellgate::Hideout::ColorAffinity* colorAffinity() const override { return nullptr; }
    const Vellgate::Crew::Abilities::EffectiveAbility* ability() const override { return nullptr; }
    Vellgate::Hideout::Assignments::IAssignment* currentAssignment() const override { return nullptr; }
    std::optional<int> saved;
    int unlocks = 0;

private:
    // Left at its defaults: the name "Bolt" is matched in Robots::GetRobot, not here.
    Vellgate::Crew::RobotParameters _parameters;
};

// Knows a single robot. Asking for another id throws, so a reward that looks up the wrong robot
// breaks the test instead of quietly unlocking this one.
class Robots final : public Vellgate::Crew::IRobotService {
public:
    Vellgate::Crew::IRobotData& GetRobot(std::string_view id) override {
        if (id != "Bolt") throw Engine::ArgumentError(std::string(id));
        return bolt;
    }
    const std::vector<Vellgate::Crew::IRobotData*>& GetRobots() const override { return _all; }
    const std::vector<Vellgate::Crew::IRobotData*>& GetUnlockedRobots() const override { return _all; }
    Vellgate::Crew::IRobotData* GetUnlockedRobotWithHighestLevel() const override { return nullptr; }
    bool IsAnyRobotWithBlueprintUnlocked(const Eco::RobotBlueprintParameters*) const override { return false; }
    Engine::EventView<const Vellgate::Crew::RobotLeveledUpEventArgs&> onRobotLeveledUp() override {
        return _leveled.view();
    }
    Robot bolt;

private:
    // Holds the address of bolt, which is declared above it and so already exists. A copy of this
    // object would still point at the original's robot.
    std::vector<Vellgate::Crew::IRobotData*> _all{&bolt};
    Engine::Event<const Vellgate::Crew::RobotLeveledUpEventArgs&> _leveled;
};

class RecordingInfinitePowerups final : public Vellgate::Interactables::IInfinitePowerupService {
public:
    explicit RecordingInfinitePowerups(Journal& journal) : _journal(&journal) {}
    std::vector<std::string> activeInfinitePowerups() override { return {}; }
    Engine::EventView<const std::string&> onActivateInfiniteDuration() override { return _activated.view(); }
    void ActivateInfiniteDuration(const std::string& name, Engine::TimeSpan duration) override {
        // The duration is written in hours with six decimals, so one day reads "24.000000h".
        _journal->push_back("infinite " + name + " " + std::to_string(duration.totalHours()) + "h");
    }
    void DeactivateInfiniteDuration(const std::string&) override {}
    Engine::TimeSpan GetTimeLeft(const std::string&) const override { return {}; }

private:
    Journal* _journal;
    Engine::Event<const std::string&> _activated;
};

// A powerup unlock reward as far as the infinite-powerup reward reads it.
class PowerupKind final : public Eco::LootParameters, public Eco::IPowerupTypeData {
public:
    Vellgate::Interactables::PowerupType powerupType() const override { return type; }
    // A test sets this to None to get a reward that is a powerup by type but has no row in the
    // reference table.
    Vellgate::Interactables::PowerupType type = Vellgate::Interactables::PowerupType::CoinMagnet;
};

// The reward kinds find their services through providers stored statically per type, not through
// the Loot that is paid. The fixture therefore installs one for each kind used here and must take
// them all out again.
class LootKindsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        auto analytics = std::make_shared<RecordingSoftCurrencyAnalytics>(journal);
        wallet = std::make_shared<Eco::Wallet>(save, analytics);
        // Each provider captures this fixture and reads its member when called, so it must be gone
        // before the fixture is destroyed; TearDown sees to that.
        Eco::CurrencyLootParameters::InitializeType([this] { return wallet; });
        Eco::TokenPackLootParameter::InitializeType([this] { return wallet; });
        Eco::VaultLootParameters::InitializeType([this] { return vaults; });
        Eco::SeasonPassXpLootParameters::InitializeType([this] { return seasonPass; });
        Eco::SeasonPassXpMultiplierLootParameters::InitializeType([this] { return seasonPass; });
        Eco::PremiumSeasonPassLootParameters::InitializeType([this] { return seasonPass; });
        Eco::EnergyCapacityLootParameters::InitializeType([this] { return energy; });
        Eco::OpenPiggyBankLootParameters::InitializeType([this] { return piggyBank; });
        Eco::RobotLootParameters::InitializeType([this] { return robots; });
        // The second provider supplies the table that turns a powerup type into the name the
        // service is called with, such as "coinmagnetpowerup".
        Eco::InfinitePowerupLootParameter::InitializeType(
            [this] { return infinite; }, [] { return std::make_shared<Vellgate::Interactables::PowerupReferences>(); });
        // Needs both services: the season pass tells which season is running, and the energy
        // service receives the boost.
        Eco::SeasonEnergyCapacityLootParameters::InitializeType([this] { return energy; }, nullptr,
                                                                [this] { return seasonPass; });
        // The reward is named differently from its currency on purpose of the checks: an answer
        // reads "100xCoinLoot", while the analytics line for the same payment reads "(100xCoins)".
        coinLoot->setName("CoinLoot");
        coinLoot->_currencyType = coins.get();
        keyLoot->setName("KeyLoot");
        keyLoot->_currencyType = keys.get();
        // Registered after the base SetUp, which clears the currency registry. The order here is
        // the order in which the token pack's journal line lists them.
        for (const char* name : {"Red", "Blue", "Green"})
            tokens.push_back(Kind<Eco::TokenParameters>(name, name));
    }
    void TearDown() override {
        // Holds one entry for each InitializeType call in SetUp; a kind added there needs one here
        // too, or its provider would keep pointing at a destroyed fixture. The braced list
        // compiles only while all the reset functions share one signature.
        for (auto reset :
             {&Eco::CurrencyLootParameters::ResetTypeForTests, &Eco::TokenPackLootParameter::ResetTypeForTests,
              &Eco::VaultLootParameters::ResetTypeForTests, &Eco::SeasonPassXpLootParameters::ResetTypeForTests,
              &Eco::SeasonPassXpMultiplierLootParameters::ResetTypeForTests,
              &Eco::PremiumSeasonPassLootParameters::ResetTypeForTests,
              &Eco::EnergyCapacityLootParameters::ResetTypeForTests,
              &Eco::OpenPiggyBankLootParameters::ResetTypeForTests, &Eco::RobotLootParameters::ResetTypeForTests,
              &Eco::InfinitePowerupLootParameter::ResetTypeForTests,
              &Eco::SeasonEnergyCapacityLootParameters::ResetTypeForTests})
            reset();
        EconomyFixture::TearDown();
    }
    // Turns "nothing was paid" into the word "none", so a single string comparison covers both
    // whether something was paid and what is to be presented.
    static std::string Shown(const std::optional<Eco::Loot>& loot) { return loot ? loot->ToString() : "none"; }

    // Created in SetUp because it needs the save, which does not exist before then. The recorders
    // below need only the journal and are made in place.
    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<RecordingVaults> vaults = std::make_shared<RecordingVaults>(journal);
    std::shared_ptr<RecordingSeasonPass> seasonPass = std::make_shared<RecordingSeasonPass>(journal);
    std::shared_ptr<RecordingEnergy> energy = std::make_shared<RecordingEnergy>(journal);
    std::shared_ptr<PiggyBank> piggyBank = std::make_shared<PiggyBank>();
    std::shared_ptr<Robots> robots = std::make_shared<Robots>();
    std::shared_ptr<RecordingInfinitePowerups> infinite = std::make_shared<RecordingInfinitePowerups>(journal);
    std::shared_ptr<Eco::CurrencyLootParameters> coinLoot = std::make_shared<Eco::CurrencyLootParameters>();
    std::shared_ptr<Eco::CurrencyLootParameters> keyLoot = std::make_shared<Eco::CurrencyLootParameters>();
    std::vector<std::shared_ptr<Eco::TokenParameters>> tokens;
};

// The three tokens of the pack must arrive in one analytics line; paying them one by one would
// give the same balances but three lines.
TEST_F(LootKindsTest, CurrencyAndTokenPacksEarnInOneWalletCall) {
    EXPECT_EQ(Shown(Eco::Loot(coinLoot.get(), 100).Payout("Quest")), "100xCoinLoot");
    Eco::TokenPackLootParameter pack;
    pack.setName("TokenPack");
    for (const auto& token : tokens)
        pack._tokens.push_back(token.get());
    // The 5 counts per token, so three tokens make amount() 5 x 3 = 15, while each balance rises
    // by only 5.
    const Eco::Loot packLoot(&pack, 5);
    EXPECT_EQ(packLoot.amount(), 15);
    EXPECT_EQ(Shown(packLoot.Payout("Quest")), "15xTokenPack"); // shown as the total
    EXPECT_EQ(journal,
              (Journal{"analytics earned Quest [(100xCoins)]", "analytics earned Quest [(5xRed),(5xBlue),(5xGreen)]"}));
    EXPECT_EQ(Balance(coins), 100);
    EXPECT_EQ(Balance(tokens[1]), 5);

    journal.clear();
    // Without a currency the payment answers none and logs an error. The journal holds that error
    // alone, which shows the wallet reported no earning.
    Eco::CurrencyLootParameters unset;
    unset.setName("Unset");
    EXPECT_EQ(Shown(Eco::Loot(&unset, 3).Payout("Quest")), "none");
    EXPECT_EQ(journal, (Journal{"error [LootParameters] Attempted to pay out Unset, but _currencyType was not set!"}));
}

TEST_F(LootKindsTest, PacksNestWithTheirSourcesAndARandomKindRepeatsItsFirstRoll) {
    Eco::LootPackParameter pack;
    pack.setName("Pack");
    // A pack inside a pack: the outer one holds this pack and one key of its own, so the journal
    // shows which source each level hands down.
    pack._containedLoot = {Eco::Loot(coinLoot.get(), 10), Eco::Loot(keyLoot.get(), 2)};
    Eco::WelcomePackLootParameters welcome;
    welcome.setName("Welcome");
    welcome._loot = {Eco::Loot(&pack, 1), Eco::Loot(keyLoot.get(), 1)};
    EXPECT_EQ(Shown(Eco::Loot(&welcome, 1).Payout("Shop")), "1xWelcome");
    // The inner pack pays its contents under its own source, "LootPackParameter", while the
    // welcome pack passes on the caller's "Shop". The lines follow the order of the contained
    // loot, depth first.
    EXPECT_EQ(journal, (Journal{"analytics earned LootPackParameter [(10xCoins)]",
                                "analytics earned LootPackParameter [(2xKeys)]", "analytics earned Shop [(1xKeys)]"}));

    journal.clear();
    Eco::BudgetedLootTable table;
    // With a single entry the roll can only give keys, so the test does not depend on chance.
    table.ImportLootEntries({Eco::BudgetedLootTableEntry(keyLoot.get(), 1.0f, 1.0f, 0.0f, &table)});
    Eco::RandomTokenLootParameters random;
    random.setName("Random");
    random._lootTable = &table;
    random._fallbackParameters = coinLoot.get();
    // The answer carries the rolled kind's name with the amount of the random reward, so "Random"
    // does not appear.
    EXPECT_EQ(Shown(Eco::Loot(&random, 4).Payout("Quest")), "4xKeyLoot");
    // The table is given coins after the first roll. Still answering keys shows that the result is
    // kept in the reward, so what was shown to the player stays what is paid.
    table.ImportLootEntries({Eco::BudgetedLootTableEntry(coinLoot.get(), 1.0f, 1.0f, 0.0f, &table)});
    EXPECT_EQ(Shown(Eco::Loot(&random, 4).Payout("Quest")), "4xKeyLoot"); // no new roll
    EXPECT_EQ(random.previouslyRolledLoot(), keyLoot.get());

    // With no table set there is nothing to roll, and the fallback is answered.
    Eco::RandomTokenLootParameters empty;
    empty._fallbackParameters = coinLoot.get();
    EXPECT_EQ(empty.RollLoot(), coinLoot.get());
}

TEST_F(LootKindsTest, VaultsEnergyCapacityAndMarkersPayTheirTargets) {
    Eco::VaultLootParameters vault;
    vault.setName("Vault");
    vault._vaultType = Vellgate::Hideout::Upgrades::VaultType::Gold;
    EXPECT_EQ(Shown(Eco::Loot(&vault, 3).Payout("Journey")), "3xVault");
    // With the flag off the reward still answers "3xVault", but the service is not called: the
    // journal below has three vault lines, not six.
    vault._payoutToVaultService = false;
    EXPECT_EQ(Shown(Eco::Loot(&vault, 3).Payout("Journey")), "3xVault");
    Eco::EnergyCapacityLootParameters capacity;
    capacity.setName("Capacity");
    // This id, not the reward's name or the caller's source, is what the boost is stored under. No
    // end is passed, hence "permanent".
    capacity._energyCapacityID = "Talent";
    EXPECT_EQ(Shown(Eco::Loot(&capacity, 2).Payout("Journey")), "2xCapacity");
    // Answers its amount for presentation and reaches none of the recorders, so it adds no journal
    // line.
    Eco::ScoreMultiplierLootParameters marker;
    marker.setName("Marker");
    EXPECT_EQ(Shown(Eco::Loot(&marker, 7).Payout("Journey")), "7xMarker");
    EXPECT_EQ(journal,
              (Journal{"vault 30 Journey", "vault 30 Journey", "vault 30 Journey", "boost Talent 2 permanent"}));
}

TEST_F(LootKindsTest, SeasonPassKindsMultiplyRoundHalfToEvenAndRefuseWithoutASeason) {
    Eco::SeasonPassXpLootParameters xp;
    xp.setName("Xp");
    // 7 x 1.5 = 10.5 lies exactly between two integers and goes to the even one, 10. Rounding
    // halves up would give 11, so the numbers are picked to tell the two rules apart.
    seasonPass->multiplier = 1.5f;
    // The loot keeps the raw 7 and works out amount() when asked, so this same constant object
    // gives 10 during a season and 7 once the season is gone.
    const Eco::Loot loot(&xp, 7);
    EXPECT_EQ(loot.amount(), 10); // 10.5 to the even neighbour
    EXPECT_TRUE(loot.isModified());
    // The service is handed the amount already multiplied, 10, with the factor beside it.
    // Multiplying again on the receiving side would count the bonus twice.
    EXPECT_EQ(Shown(loot.Payout("Run")), "10xXp");
    Eco::SeasonPassXpMultiplierLootParameters multiplier;
    multiplier.setName("Multiplier");
    // The amount is a percentage on top of one: 25 becomes 1 + 25 / 100 = 1.25.
    EXPECT_EQ(Shown(Eco::Loot(&multiplier, 25).Payout("Run")), "25xMultiplier");
    EXPECT_EQ(journal, (Journal{"xp 10 x1.500000 Run", "multiplier 1.250000"}));

    journal.clear();
    // From here no season runs: the amount falls back to the plain 7, and both kinds refuse to
    // pay.
    seasonPass->season.reset();
    EXPECT_EQ(loot.amount(), 7);
    EXPECT_EQ(Shown(loot.Payout("Run")), "none");
    EXPECT_EQ(Shown(Eco::Loot(&multiplier, 25).Payout("Run")), "none");
    seasonPass->premium = false;
    Eco::PremiumSeasonPassLootParameters premium;
    EXPECT_EQ(Shown(Eco::Loot(&premium, 1).Payout("Run")), "none");
    // One error per refused payment, in the order they were tried. The missing "xp" and
    // "multiplier" lines show that neither call reached the service.
    EXPECT_EQ(journal, (Journal{"error [LootParameters] Trying to payout XP but no season is active",
                                "error [LootParameters] Cannot add xp multiplier when no season is active or feature "
                                "isn't unlocked or onboarded. Returning null",
                                "error [LootParameters] Error unlocking premium season pass, check setup."}));
}

// A reward the player owns already pays its fallback; the piggy bank and a
// robot paid before answer none because nothing was paid.
TEST_F(LootKindsTest, OutfitsPiggyBanksAndRobotsAnswerWhatWasReallyPaid) {
    Eco::SeasonOutfitLootParameters outfit;
    // A reward that always says it cannot be paid, like a skin the player already has; this answer
    // is what sends the outfit to its fallback.
    class OwnedKind final : public Eco::LootParameters {
    public:
        bool canBePayedOut() const override { return false; }
    } ownedSkin;
    ownedSkin.setName("Skin");
    outfit._mainLoot = Eco::Loot(&ownedSkin, 1);
    outfit._fallbackLoot = Eco::Loot(keyLoot.get(), 20);
    // The answer is the fallback's 20 keys rather than the outfit's own amount of 1, so the screen
    // shows what the player really got.
    EXPECT_EQ(Shown(Eco::Loot(&outfit, 1).Payout("SeasonPass")), "20xKeyLoot");
    EXPECT_TRUE(outfit.isPaidOut());
    // The outfit remembers the loot that was paid, so it can still be presented afterwards.
    EXPECT_EQ(Shown(outfit.paidOut()), "20xKeyLoot");

    Eco::OpenPiggyBankLootParameters piggy;
    // The bank's contents are paid through this reward, so the answer carries its name and the
    // saved amount, 12, instead of the piggy reward's own 1.
    piggy._keyLootParameter = keyLoot.get();
    piggyBank->saved = 12;
    EXPECT_EQ(Shown(Eco::Loot(&piggy, 1).Payout("Shop")), "12xKeyLoot");
    // The first payment emptied the bank, so opening it now yields nothing and the answer is none.
    EXPECT_EQ(Shown(Eco::Loot(&piggy, 1).Payout("Shop")), "none");

    Vellgate::Crew::RobotParameters bolt;
    // The name doubles as the id that the reward passes to GetRobot, so it must match the one
    // robot known there.
    bolt.setName("Bolt");
    auto robot = Eco::RobotLootParameters::Create(nullptr, &bolt);
    // Allowed only while the robot has no saved level; the payment below unlocks it at level 1,
    // which turns the answer to false.
    EXPECT_TRUE(robot->allowedToPayout());
    EXPECT_EQ(Shown(Eco::Loot(robot.get(), 1).Payout("Research")), "1xBolt");
    EXPECT_FALSE(robot->allowedToPayout());
    journal.clear();
    EXPECT_EQ(Shown(Eco::Loot(robot.get(), 1).Payout("Research")), "none");
    // The refused second payment must not call Unlock at all. The level alone could not show this,
    // since a repeated unlock leaves it at 1.
    EXPECT_EQ(robots->bolt.unlocks, 1);
    EXPECT_EQ(journal, (Journal{"error [LootParameters] Robot was paid out twice!?"}));
}

TEST_F(LootKindsTest, InfinitePowerupsGrantTheInnerRewardsHoursAndNothingWithoutAPowerup) {
    PowerupKind magnet;
    magnet.setName("Magnet");
    Eco::InfinitePowerupLootParameter infinitePowerup;
    infinitePowerup.setName("Infinite");
    // The inner amount is read as hours, so 24 grants one day.
    infinitePowerup._powerupLoot = Eco::Loot(&magnet, 24);
    EXPECT_EQ(Shown(Eco::Loot(&infinitePowerup, 1).Payout("Shop")), "1xInfinite"); // its own amount is not used
    // The service is called with the name from the reference table, not with the "Magnet" set on
    // the reward.
    EXPECT_EQ(journal, (Journal{"infinite coinmagnetpowerup 24.000000h"}));
    // The wrapper borrows the name of the powerup inside it, so the two stay in step.
    EXPECT_EQ(infinitePowerup.GetName(true), magnet.GetName(false));

    // Not a powerup, or a powerup without a reference row: nothing granted, none answered.
    journal.clear();
    // Coins are a valid reward but do not implement IPowerupTypeData, so there is no type to look
    // up.
    infinitePowerup._powerupLoot = Eco::Loot(coinLoot.get(), 24);
    EXPECT_EQ(Shown(Eco::Loot(&infinitePowerup, 1).Payout("Shop")), "none");
    // Changes the object the loot below points to: it is a powerup again, but its type has no
    // reference row.
    magnet.type = Vellgate::Interactables::PowerupType::None;
    infinitePowerup._powerupLoot = Eco::Loot(&magnet, 24);
    EXPECT_EQ(Shown(Eco::Loot(&infinitePowerup, 1).Payout("Shop")), "none");
    // One error for each refusal and no "infinite" line. ASSERT stops here on a wrong count, since
    // the loop would pass on an empty journal.
    ASSERT_EQ(journal.size(), 2u);
    // rfind with position 0 matches only at the start, so this compares the beginning of each
    // message and leaves its ending open.
    for (const auto& line : journal)
        EXPECT_EQ(line.rfind("error [LootParameters] Attempted to pay out Infinite", 0), 0u) << line;
}

TEST_F(LootKindsTest, SeasonEnergyCapacityEndsWithTheSeasonAndBlueprintsPayAsCurrencies) {
    Eco::SeasonEnergyCapacityLootParameters seasonCapacity;
    seasonCapacity.setName("SeasonCapacity");
    // The boost is stored under the season's id, "Season1", and passes an end, unlike the
    // permanent capacity reward tested above.
    EXPECT_EQ(Shown(Eco::Loot(&seasonCapacity, 2).Payout("SeasonPass")), "2xSeasonCapacity");
    seasonPass->season.reset();
    EXPECT_EQ(Shown(Eco::Loot(&seasonCapacity, 2).Payout("SeasonPass")), "none"); // silently
    EXPECT_EQ(journal, (Journal{"boost Season1 2 ends"}));

    journal.clear();
    Eco::RoomBlueprintLootParameters room;
    room.setName("RoomBlueprints");
    // The blueprint reward pays whatever currency it is given; keys stand here, so the answer
    // reads "RoomBlueprints" while analytics and balance show keys.
    room._currencyType = keys.get();
    EXPECT_EQ(Shown(Eco::Loot(&room, 4).Payout("DroneDeliveryTab")), "4xRoomBlueprints");
    Eco::BudgetedLootTable table;
    table.ImportLootEntries({Eco::BudgetedLootTableEntry(&room, 1.0f, 1.0f, 0.0f, &table)});
    Eco::RandomRobotBlueprintLootParameters random;
    random.setName("RandomRobot");
    random._lootTable = &table;
    // As with the random token, the roll is made once and the answer bears the rolled reward's
    // name, not "RandomRobot".
    EXPECT_EQ(Shown(Eco::Loot(&random, 3).Payout("Research")), "3xRoomBlueprints");
    table.ImportLootEntries({Eco::BudgetedLootTableEntry(coinLoot.get(), 1.0f, 1.0f, 0.0f, &table)});
    EXPECT_EQ(Shown(Eco::Loot(&random, 3).Payout("Research")), "3xRoomBlueprints"); // the first roll holds
    EXPECT_EQ(journal, (Journal{"analytics earned DroneDeliveryTab [(4xKeys)]", "analytics earned Research [(3xKeys)]",
                                "analytics earned Research [(3xKeys)]"}));
    // The direct payment and the two random ones add up: 4 + 3 + 3 = 10, so coins offered after
    // the first roll were not paid.
    EXPECT_EQ(Balance(keys), 10);
}

} // namespace
} // namespace EconomyTest
