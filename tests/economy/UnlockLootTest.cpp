// Unlock rewards: an unlock already granted is not payable and sends
// nothing; a world known but with new zones still reports; every kind paid
// twice in a row unlocks once and reports once; characters report their
// unlock once; skins that unlock with skin tokens, or that the skin service
// refused, pay nothing.

#include "../crew/CrewStandIn.h"
#include "../crew/SkinServiceStub.h"
#include "../hideout/RoomStandIns.h"
#include "EconomyFixture.h"
#include "TestUpgrades.h"
#include "crew/CharacterDataService.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharactersSkinService.h"
#include "crew/ICrewAnalytics.h"
#include "economy/CoinMagnetUnlockLootParameters.h"
#include "economy/HideoutUnlockLootParameters.h"
#include "economy/Loot.h"
#include "economy/MissionRoomUnlockLootParameters.h"
#include "economy/ResearchRoomUnlockLootParameters.h"
#include "economy/RobotRoomUnlockLootParameters.h"
#include "economy/ScoreBoostUnlockLootParameters.h"
#include "economy/SkinUnlockLootParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/UnlockAssetLootParameters.h"
#include "economy/UnlockCharacterLootParameters.h"
#include "economy/UnlockService.h"
#include "economy/VaultRoomUnlockLootParameters.h"
#include "economy/WorkshopUnlockLootParameters.h"
#include "economy/WorldAndZoneUnlockParameters.h"
#include "hideout/upgrades/Upgrade.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ScoreBoostPowerup.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "persistence/save/ChangeableUnlocksData.h"

using namespace EconomyTest;
using Vellgate::Level::LevelWorld;
using Vellgate::Level::LevelZone;

namespace {

namespace Crew = Vellgate::Crew;

// Writes a line for a character unlock and drops level-ups and character changes, so the exact
// journal comparisons below see nothing but unlocks from this source. It shares one journal with
// the feature analytics and the skin service, which is what lets a test check the order between
// them.
class RecordingCrewAnalytics final : public Vellgate::Crew::ICrewAnalytics {
public:
    explicit RecordingCrewAnalytics(Journal& journal) : _journal(&journal) {}
    void LogCharacterUnlocked(std::string_view characterName) override {
        _journal->push_back("CharacterUnlocked " + std::string(characterName));
    }
    void LogCharacterChanged(std::string_view, std::string_view) override {}
    void LogCharacterLevelUp(std::string_view, std::string_view, int) override {}

private:
    // Not owned: the fixture passes its own journal, which has to outlive this recorder.
    Journal* _journal;
};

// Unlocks through the real unlock service unless told to refuse.
class ScriptedSkinService final : public Vellgate::Tests::SkinServiceStub {
public:
    ScriptedSkinService(Eco::IUnlockService& unlocks, Journal& journal) : _unlocks(&unlocks), _journal(&journal) {}
    // The line is written before the refusal is looked at, so a refused call still shows in the
    // journal. The result of Unlock is dropped, so a skin that is already unlocked is answered
    // with true as well and a second payout counts as accepted.
    bool TryUnlockSkin(Crew::CharacterSkinParameters& skin, std::string_view source) override {
        _journal->push_back("skin " + skin.id() + " " + std::string(source));
        if (refuse) return false;
        (void)_unlocks->Unlock(skin);
        return true;
    }
    // Read at call time, so a test can flip it after SetUp has already handed the service out.
    bool refuse = false;

private:
    Eco::IUnlockService* _unlocks;
    Journal* _journal;
};

// Wires the loot kinds to recording and scripted services. Kinds find their services through
// getters registered per type, not per object, so a kind created inside a test body needs no
// wiring of its own; room kinds get their getter from BindRoom.
class UnlockLootTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        service = std::make_shared<Eco::UnlockService>(save);
        analytics = std::make_shared<RecordingFeatureUnlockAnalytics>(journal);
        // The getters capture this and read the members when called, so they follow whatever the
        // fixture holds at that moment. The casts turn the concrete pointers into the interface
        // types.
        Eco::UnlockableLootParameters::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IUnlockService>(service); },
            [this] { return std::static_pointer_cast<Vellgate::Analytics::IFeatureUnlockAnalytics>(analytics); });
        Eco::UnlockAsset::InitializeType([this] { return std::static_pointer_cast<Eco::IUnlockService>(service); });
        crewAnalytics = std::make_shared<RecordingCrewAnalytics>(journal);
        // Keeps a raw pointer to the service, so the service has to be built first. It is also
        // declared before skins and is therefore destroyed after it.
        skins = std::make_shared<ScriptedSkinService>(*service, journal);
        // The characters member is still null here and is filled a few lines down. That works
        // because the lambda reads it at call time; moving a character payout in between would
        // hand out a null service.
        Eco::UnlockCharacterLootParameters::InitializeType(
            [this] { return std::static_pointer_cast<Crew::ICharacterDataService>(characters); },
            [this] { return std::static_pointer_cast<Vellgate::Crew::ICrewAnalytics>(crewAnalytics); },
            [this] { return std::static_pointer_cast<Vellgate::Analytics::IFeatureUnlockAnalytics>(analytics); });
        Eco::SkinUnlockLootParameters::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IUnlockService>(service); },
            [this] { return std::static_pointer_cast<Crew::ICharactersSkinService>(skins); });
        characters = crew.Service();
        // The asset name RioUnlock and the analytics name Rio differ, so a test can tell which of
        // the two a result carries.
        rioKind.setName("RioUnlock");
        rioKind._character = &rio;
        rioKind._sendFeatureUnlockEvent = true;
        rioKind._analyticsName = "Rio";
    }
    // The getters are static state that outlives a test and holds this, so they are cleared while
    // the fixture still exists. The room kinds are reset in tests that bound no room too, so a
    // test does not have to track what it bound. The base teardown comes last, the reverse of
    // SetUp.
    void TearDown() override {
        Eco::UnlockableLootParameters::ResetTypeForTests();
        Eco::UnlockCharacterLootParameters::ResetTypeForTests();
        Eco::SkinUnlockLootParameters::ResetTypeForTests();
        Eco::MissionRoomUnlockLootParameters::ResetTypeForTests();
        Eco::ResearchRoomUnlockLootParameters::ResetTypeForTests();
        Eco::RobotRoomUnlockLootParameters::ResetTypeForTests();
        Eco::VaultRoomUnlockLootParameters::ResetTypeForTests();
        Eco::WorkshopUnlockLootParameters::ResetTypeForTests();
        EconomyFixture::TearDown();
    }
    // Makes a room and registers it as the one the loot kind unlocks. The returned pointer is the
    // same object the getter gives out, so a test can unlock the room directly and then see what
    // the kind makes of it.
    template <class TKind, class TRoom>
    std::shared_ptr<TRoom> BindRoom() {
        // Made on first use and shared by later calls in the same test. The kit takes the service,
        // so SetUp must have run.
        if (!rooms) rooms = std::make_unique<Vellgate::Tests::RoomKit>(service);
        auto room = rooms->Make<TRoom>();
        // The room is captured by value: the getter shares ownership and keeps the room alive even
        // where the caller ignores the returned pointer.
        TKind::InitializeType([room] { return room; });
        return room;
    }
    std::shared_ptr<Eco::UnlockService> service;
    std::unique_ptr<Vellgate::Tests::RoomKit> rooms;
    std::shared_ptr<RecordingFeatureUnlockAnalytics> analytics;
    std::shared_ptr<RecordingCrewAnalytics> crewAnalytics;
    Vellgate::Tests::CrewStandIn crew;
    Crew::CharacterParameters& rio = crew.Add("Rio");
    std::shared_ptr<Crew::CharacterDataService> characters;
    std::shared_ptr<ScriptedSkinService> skins;
    Eco::UnlockCharacterLootParameters rioKind;
};

TEST_F(UnlockLootTest, AnUnlockAlreadyGrantedIsNotPayableAndSendsNothing) {
    auto room = BindRoom<Eco::VaultRoomUnlockLootParameters, Vellgate::Hideout::VaultRoom>();
    Eco::VaultRoomUnlockLootParameters kind;
    kind.setName("VaultRoomUnlock");
    kind._sendFeatureUnlockEvent = true;
    kind._analyticsName = "VaultRoom";
    EXPECT_EQ(room->unlockKey(), "HIDEOUT-VaultRoom");
    // Unlocks through the service and not through the loot, so the kind meets a grant it did not
    // make itself.
    ASSERT_TRUE(service->Unlock(*room));
    EXPECT_FALSE(kind.canBePayedOut());
    const Eco::Loot loot(&kind, 1);
    // Payout does not consult the caller's idea of payable: it still returns the loot, written as
    // count, x and asset name, although canBePayedOut has just said no.
    const auto paid = loot.Payout("PlayersJourney");
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->ToString(), "1xVaultRoomUnlock");
    // The event flag is on and a name is set, so the silence comes from the unlock having been
    // there already and not from a kind that reports nothing.
    EXPECT_TRUE(journal.empty());
}

TEST_F(UnlockLootTest, AKnownWorldWithNewZonesStillReports) {
    Eco::WorldAndZoneUnlockParameters kind;
    kind.setName("MainZone4");
    // A fresh save already has the main world but not this zone. One new part is enough to make
    // the kind payable and to send its event; a check on the world alone would wrongly treat it as
    // granted.
    kind._world = LevelWorld::Main;
    kind._zones = LevelZone::Zone4;
    kind._sendFeatureUnlockEvent = true;
    kind._analyticsName = "MainZone4";
    EXPECT_TRUE(kind.canBePayedOut());
    (void)Eco::Loot(&kind, 1).Payout("S");
    EXPECT_EQ(journal, (Journal{"feature MainZone4"}));
    // With world and zone both present there is nothing new left, so the same kind flips to not
    // payable.
    EXPECT_FALSE(kind.canBePayedOut());
    EXPECT_TRUE(service->IsUnlocked(LevelWorld::Main, LevelZone::Zone4));
}

TEST_F(UnlockLootTest, EveryKindPaidTwiceUnlocksOnceAndReportsOnce) {
    Eco::UnlockAsset feature, hideout;
    feature._unlockKey = "SeasonPassUnlock";
    hideout._unlockKey = "HideoutUnlock";
    Eco::UnlockAssetLootParameters featureKind;
    featureKind._unlockAsset = &feature;
    Eco::HideoutUnlockLootParameters hideoutKind;
    hideoutKind._hideoutUnlock = &hideout;
    // Brings a new world and two zones in one kind, yet is expected to report a single feature
    // line.
    Eco::WorldAndZoneUnlockParameters roofKind;
    roofKind._world = LevelWorld::Rooftops;
    roofKind._zones = LevelZone::Zone1 | LevelZone::Zone2;
    // The rooms are bound before the payouts, as the room kinds created below carry no room
    // pointer and take theirs from the type's getter.
    BindRoom<Eco::MissionRoomUnlockLootParameters, Vellgate::Hideout::MissionRoom>();
    BindRoom<Eco::ResearchRoomUnlockLootParameters, Vellgate::Hideout::ResearchRoom>();
    BindRoom<Eco::RobotRoomUnlockLootParameters, Vellgate::Hideout::RobotRoom>();
    BindRoom<Eco::VaultRoomUnlockLootParameters, Vellgate::Hideout::VaultRoom>();
    BindRoom<Eco::WorkshopUnlockLootParameters, Vellgate::Hideout::WorkshopRoom>();
    Eco::MissionRoomUnlockLootParameters missionKind;
    Eco::ResearchRoomUnlockLootParameters researchKind;
    Eco::RobotRoomUnlockLootParameters robotKind;
    Eco::VaultRoomUnlockLootParameters vaultKind;
    Eco::WorkshopUnlockLootParameters workshopKind;
    Crew::CharacterSkinParameters skin;
    skin.setName("RioSkin1");
    Eco::SkinUnlockLootParameters skinKind;
    skinKind._skinParameters = &skin;
    // A skin kind carries the character's kind along, so paying the skin also unlocks Rio. That
    // explains the character lines in the journal although rioKind is not in the list.
    skinKind._characterLootParameters = &rioKind;
    std::vector<Eco::LootParameters*> kinds = {&featureKind, &hideoutKind, &roofKind,     &missionKind, &researchKind,
                                               &robotKind,   &vaultKind,   &workshopKind, &skinKind};
    // Runs parallel to kinds by index, so both lists must be changed together and in the same
    // order.
    const std::vector<std::string> names = {"SeasonPass", "Hideout",   "Rooftops", "MissionRoom", "ResearchRoom",
                                            "RobotRoom",  "VaultRoom", "Workshop", "RioSkin"};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        auto* kind = kinds[i];
        kind->setName(names[i]);
        // The event fields are not on the common base. Most kinds get them through this cast, the
        // world and zone kind has its own pair, and the skin kind matches neither branch, so the
        // one feature line of a skin payout is its character's.
        if (auto* u = dynamic_cast<Eco::UnlockableLootParameters*>(kind)) {
            u->_sendFeatureUnlockEvent = true;
            u->_analyticsName = names[i];
        } else if (kind == &roofKind) {
            roofKind._sendFeatureUnlockEvent = true;
            roofKind._analyticsName = names[i];
        }
    }
    std::vector<std::string> unlocked;
    // The subscription object has to stay in scope for the whole loop, as the keys are collected
    // through it.
    auto sub = service->onUnlocked().Subscribe([&](Eco::IUnlock& u) { unlocked.push_back(u.unlockKey()); });
    for (auto* kind : kinds) {
        const Eco::Loot loot(kind, 1);
        (void)loot.Payout("S");
        (void)loot.Payout("S");
        // Checked after both payouts, with the kind's name in the message because a failure in the
        // loop would otherwise not say which kind it was.
        EXPECT_FALSE(kind->canBePayedOut()) << kind->name();
    }
    // The skin's second payout still reaches the skin service, which answers
    // for itself; its character is unlocked and reported once.
    EXPECT_EQ(journal, (Journal{"feature SeasonPass", "feature Hideout", "feature Rooftops", "feature MissionRoom",
                                "feature ResearchRoom", "feature RobotRoom", "feature VaultRoom", "feature Workshop",
                                "skin RioSkin1 S", "CharacterUnlocked Rio", "feature Rio", "skin RioSkin1 S"}));
    // Nine kinds give eight keys. Rooftops is absent because worlds and zones have no key and are
    // raised through events of their own, and Rio is absent because a character is unlocked
    // through the character data service.
    EXPECT_EQ(unlocked, (std::vector<std::string>{"SeasonPassUnlock", "HideoutUnlock", "HIDEOUT-MissionRoom",
                                                  "HIDEOUT-ResearchRoom", "HIDEOUT-RobotRoom", "HIDEOUT-VaultRoom",
                                                  "HIDEOUT-WorkshopRoom", "RioSkin1"}));
    EXPECT_TRUE(service->IsUnlocked(LevelWorld::Rooftops, LevelZone::Zone1 | LevelZone::Zone2));
}

TEST_F(UnlockLootTest, ACharacterPayoutUnlocksAndReportsOnce) {
    EXPECT_TRUE(rioKind.canBePayedOut());
    // The argument makes no difference for a character kind, and the name given is not the asset
    // name RioUnlock.
    EXPECT_EQ(rioKind.GetName(true), rioKind.GetName(false));
    EXPECT_EQ(rioKind.GetName(false), "Rio");
    const Eco::Loot loot(&rioKind, 1);
    ASSERT_TRUE(loot.Payout("PlayersJourney").has_value());
    // The second payout still returns its loot; what is held back is the unlock and both reports.
    ASSERT_TRUE(loot.Payout("PlayersJourney").has_value());
    EXPECT_EQ(journal, (Journal{"CharacterUnlocked Rio", "feature Rio"}));
    EXPECT_FALSE(rioKind.canBePayedOut());
    // Asks the data service and not the kind, so the unlock is confirmed where it is stored.
    EXPECT_TRUE(characters->Get("Rio").isUnlocked());
}

TEST_F(UnlockLootTest, ASkinThatUnlocksWithSkinTokensOrIsRefusedPaysNothing) {
    Crew::CharacterSkinParameters tokenSkin, refusedSkin;
    tokenSkin.setName("RioSkinTokens");
    // This skin type is turned away by the loot kind itself, before the skin service is asked.
    tokenSkin._skinUnlockType = Crew::CharacterSkinUnlockType::SkinToken;
    refusedSkin.setName("RioSkinRefused");
    Eco::SkinUnlockLootParameters tokenKind, refusedKind;
    tokenKind.setName("RioSkinTokensUnlock");
    tokenKind._skinParameters = &tokenSkin;
    tokenKind._characterLootParameters = &rioKind;
    refusedKind.setName("RioSkinRefusedUnlock");
    refusedKind._skinParameters = &refusedSkin;
    refusedKind._characterLootParameters = &rioKind;
    // Matters for refusedKind alone, since tokenKind does not get as far as the service.
    skins->refuse = true;

    EXPECT_FALSE(Eco::Loot(&tokenKind, 1).Payout("S").has_value());
    EXPECT_FALSE(Eco::Loot(&refusedKind, 1).Payout("S").has_value());
    // The token skin leaves an error but no \"skin\" line, which shows the service was not called.
    // The refused skin leaves its \"skin\" line and no error, so a refusal is an ordinary answer.
    EXPECT_EQ(journal,
              (Journal{"error [LootParameters] RioSkinTokensUnlock can't be paid out since it unlocks with skin tokens",
                       "skin RioSkinRefused S"}));
    // A refusal grants nothing, so the skin can still be paid out later.
    EXPECT_TRUE(refusedKind.canBePayedOut());
    // Both kinds name rioKind, yet Rio stays locked: the character follows only after the skin has
    // been unlocked.
    EXPECT_FALSE(characters->Get("Rio").isUnlocked());
}

TEST_F(UnlockLootTest, UnlockKindsNameTheirCelebrationFlow) {
    Vellgate::Onboarding::AbstractCelebrationFlowBase flow;
    Eco::HideoutUnlockLootParameters hideoutKind;
    hideoutKind._celebrationFlow = &flow;
    Eco::WorldAndZoneUnlockParameters worldKind;
    worldKind._flow = &flow;
    rioKind._celebrationFlow = &flow;
    // Goes through the base pointer, as a caller that does not know the concrete kind would. The
    // field is named differently in the kinds, but the interface gives the same flow.
    for (Eco::LootParameters* kind : std::vector<Eco::LootParameters*>{&hideoutKind, &worldKind, &rioKind}) {
        auto* celebrateable = kind->As<Vellgate::Onboarding::ICelebrateable>();
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(celebrateable, nullptr);
        EXPECT_EQ(celebrateable->flow(), &flow);
    }
}

} // namespace

namespace {

// A handler holding the score boost only.
struct PowerupUnlockLootTest : UnlockLootTest {
    // The base setup comes first: it builds the service that the powerup takes.
    void SetUp() override {
        UnlockLootTest::SetUp();
        Vellgate::Interactables::PowerupHandler::Powerups set;
        set.scoreBoost = std::make_shared<Vellgate::Interactables::ScoreBoostPowerup>(
            TestSupport::MakeUpgrade({10.0f}), service, nullptr, nullptr, nullptr);
        // Kept beside the handler so that tests can compare addresses and set the seen mark on the
        // very object the handler holds.
        powerup = set.scoreBoost;
        handler = std::make_shared<Vellgate::Interactables::PowerupHandler>(set, nullptr);
        Eco::PowerupUnlockLootParametersBase::InitializeType([this] { return handler; });
        kind.setName("ScoreBoostUnlock");
        kind._sendFeatureUnlockEvent = true;
        kind._analyticsName = "ScoreBoost";
    }
    void TearDown() override {
        // An empty getter replaces the lambda that holds this, and does so before the base fixture
        // is taken down.
        Eco::PowerupUnlockLootParametersBase::InitializeType({});
        UnlockLootTest::TearDown();
    }
    std::shared_ptr<Vellgate::Interactables::ScoreBoostPowerup> powerup;
    std::shared_ptr<Vellgate::Interactables::PowerupHandler> handler;
    Eco::ScoreBoostUnlockLootParameters kind;
};

TEST_F(PowerupUnlockLootTest, PayingClearsSeenAsUnlockedAndUnlocksOnceWithOneEvent) {
    int unlockedEvents = 0;
    auto counted = service->onUnlocked().Subscribe([&](Eco::IUnlock&) { ++unlockedEvents; });
    EXPECT_EQ(kind.powerupType(), Vellgate::Interactables::PowerupType::ScoreBoost);
    EXPECT_EQ(kind.unlockable(), powerup.get());
    for (int i = 0; i < 2; ++i) {
        // Set again before each payout. The first pass clears it along with the unlock; the second
        // clears it although the powerup is already unlocked and nothing else happens.
        powerup->seenAsUnlocked = true;
        (void)Eco::Loot(&kind, 1).Payout("S");
        EXPECT_FALSE(powerup->seenAsUnlocked) << "paid " << i + 1 << " times";
    }
    EXPECT_TRUE(service->IsUnlocked(*powerup));
    // Two payouts raise one event, so clearing the mark does not depend on the unlock being new.
    EXPECT_EQ(unlockedEvents, 1);
    EXPECT_EQ(journal, (Journal{"feature ScoreBoost"}));
}

TEST_F(PowerupUnlockLootTest, AnUnlockedPowerupIsMarkedUnseenWithoutAnEvent) {
    // Unlocked outside the loot, so this payout has nothing to grant and sends no feature line,
    // but still resets the mark.
    ASSERT_TRUE(service->Unlock(*powerup));
    powerup->seenAsUnlocked = true;
    (void)Eco::Loot(&kind, 1).Payout("S");
    EXPECT_FALSE(powerup->seenAsUnlocked);
    EXPECT_TRUE(journal.empty());

    Eco::CoinMagnetUnlockLootParameters missing;
    // A powerup missing from the handler gives null and the type None instead of an error, so
    // callers have to expect both.
    EXPECT_EQ(missing.unlockable(), nullptr) << "the handler holds no coin magnet";
    EXPECT_EQ(missing.powerupType(), Vellgate::Interactables::PowerupType::None);
}

} // namespace
