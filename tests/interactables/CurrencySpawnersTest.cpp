// Currency spawners over the real pickup pools and a stand-in for what the
// run answers (currencies, payout rules, hammer budget, speeds): the mode
// table and its messages, the payout skip, re-placing on a runner change,
// the hammer budget and its at-once limit, rings, lines and arcs (made by
// their factories from the context), and the
// base level of pooled coins.

#include "PickupFixture.h"
#include "engine/loop/Console.h"
#include "interactables/CoinSpawnerCircle.h"
#include "interactables/CoinSpawnerSingle.h"
#include "interactables/CurrencySpawnerCurve.h"
#include "interactables/CurrencySpawnerLine.h"
#include "interactables/CurrencySpawnerSingle.h"
#include "interactables/HammerSpawnerSingle.h"
#include "interactables/ICurrencySpawnerContext.h"
#include "interactables/PickupCurveFactory.h"
#include "interactables/PickupLineFactory.h"
#include "interactables/SpawnerSpawnerCurve.h"
#include "interactables/TokenPickupBlue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Vector3;
using Vellgate::Economy::CurrencyParameters;

// Distinct addresses stand in for the currency assets (never dereferenced).
char currencyStorage[8];
// Valid for 0 to 7. Names and kinds come from the context's tables below, keyed by these
// addresses.
CurrencyParameters* Currency(int i) { return reinterpret_cast<CurrencyParameters*>(&currencyStorage[i]); }
CurrencyParameters* const Coins = Currency(0);
CurrencyParameters* const Red = Currency(1);
CurrencyParameters* const Blue = Currency(2);
CurrencyParameters* const Pack = Currency(3);
CurrencyParameters* const Hammers = Currency(4);
CurrencyParameters* const Keys = Currency(5);

// Answers the spawners from plain tables and fields that a test can rewrite at will. SelectRunner
// and ChangeSpeed also raise the matching event; writing the fields directly stays silent until
// something asks.
class StandInContext final : public ICurrencySpawnerContext {
public:
    bool isGameRunning() const override { return running; }
    CurrencyParameters* CurrencyFor(CurrencySpawnMode mode) const override {
        const auto found = fixed.find(mode);
        // A mode without an entry has no currency and gives null. GreenToken is left out of the
        // table for that reason.
        return found == fixed.end() ? nullptr : found->second;
    }
    std::vector<CurrencyParameters*> tokenTypes() const override { return tokens; }
    CurrencyParameters* selectedRunnerTokenCurrency() const override { return selected; }
    Engine::EventView<> selectedCharacterChanged() override { return _selectionChanged.view(); }
    CurrencySpawnKind KindOf(const CurrencyParameters* currency) const override {
        const auto found = kinds.find(currency);
        // Keys has a name but no kind, so it comes out as Other and reaches the message for a
        // currency without a spawn case.
        return found == kinds.end() ? CurrencySpawnKind::Other : found->second;
    }
    std::string NameOf(const CurrencyParameters* currency) const override {
        const auto found = names.find(currency);
        return found == names.end() ? std::string() : found->second;
    }
    bool AllowedToPayout(const CurrencyParameters* currency) const override { return !refused.contains(currency); }
    HammerBudget hammerBudget() const override { return budget; }
    // Adds 30 + 10n for the n-th hammer to a base of 60: none held needs 60 s, one needs 60 + 40 =
    // 100 s, two need 100 + 50 = 150 s. The rows of the run time test sit on these limits.
    float GetRequiredRunTimeForHammerSpawn(int count) const override {
        // R(0) 60, increase 30, per hammer 10.
        float required = 60.0f;
        for (int n = 1; n <= count; ++n)
            required += 30.0f + 10.0f * static_cast<float>(n);
        return required;
    }
    float laneChangeSpeedForPickups() const override { return 10.0f; }
    PickupJump normalJump() const override { return {10.0f, 20.0f, 1.0f}; }
    float minSpeed() const override { return 20.0f; }
    float gameSpeed() const override { return speed; }
    float runningSpeed() const override { return speed; }
    Engine::EventView<float> onRunningSpeedChanged() override { return _speedChanged.view(); }

    void SelectRunner(CurrencyParameters* token) {
        // The new token is stored before the event goes out, because a listening spawner asks for
        // the selection again while it handles the event.
        selected = token;
        _selectionChanged.Publish();
    }
    void ChangeSpeed(float value) {
        // Stored first for the same reason: a listener that reads gameSpeed() must see the value
        // it was just told.
        speed = value;
        _speedChanged.Publish(value);
    }

    bool running = true;
    std::map<CurrencySpawnMode, CurrencyParameters*> fixed = {{CurrencySpawnMode::Coin, Coins},
                                                              {CurrencySpawnMode::RedToken, Red},
                                                              {CurrencySpawnMode::BlueToken, Blue},
                                                              {CurrencySpawnMode::TokenPack, Pack},
                                                              {CurrencySpawnMode::Hammer, Hammers}};
    std::vector<CurrencyParameters*> tokens = {Red, Blue};
    std::map<const CurrencyParameters*, CurrencySpawnKind> kinds = {{Coins, CurrencySpawnKind::Coin},
                                                                    {Red, CurrencySpawnKind::RedToken},
                                                                    {Blue, CurrencySpawnKind::BlueToken},
                                                                    {Pack, CurrencySpawnKind::OtherToken},
                                                                    {Hammers, CurrencySpawnKind::Hammer}};
    std::map<const CurrencyParameters*, std::string> names = {{Coins, "Coins"},     {Red, "RedTokens"},
                                                              {Blue, "BlueTokens"}, {Pack, "TokenPack"},
                                                              {Hammers, "Hammers"}, {Keys, "Keys"}};
    std::set<const CurrencyParameters*> refused;
    CurrencyParameters* selected = Red;
    // Starts with no hammers and no time spent, so a hammer spawner places nothing until a test
    // raises the seconds.
    HammerBudget budget{0, 0, 0, 0.0f, 0.0f, 1, 16};
    float speed = 20.0f;

private:
    Engine::Event<> _selectionChanged;
    Engine::Event<float> _speedChanged;
};

class CurrencySpawnersTest : public ::testing::Test, protected Vellgate::Tests::PickupFixture {
protected:
    CurrencySpawnersTest() {
        Vellgate::Tests::MakePool<TokenPickupBlue>(runtime, "TokenBlue");
        // The provider holds the context weakly, so the static spawner type does not keep it
        // alive; once the context is gone the provider answers null instead of a stale pointer.
        auto weak = std::weak_ptr<StandInContext>(context);
        AbstractCurrencySpawner::InitializeType([weak] { return weak.lock().get(); });
        // The hammer count is shared by the whole type, so each test starts from a clean count
        // whatever ran before.
        HammerSpawnerSingle::ResetTypeForTests();
        Engine::Console::setEcho(false);
        // Messages of every log type are kept, without a filter, so Logged finds plain lines as
        // well as warnings.
        _messages = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType) { messages.push_back(message); });
    }
    ~CurrencySpawnersTest() override {
        // Pool and provider are static and would outlive this test. This body runs before the base
        // fixture is destroyed, so the pool is dropped while the runtime that made it still
        // exists.
        TokenPickupBlue::setPool(nullptr);
        AbstractCurrencySpawner::InitializeType(nullptr);
        HammerSpawnerSingle::ResetTypeForTests();
    }
    template <class T>
    T* Make(const char* name) {
        // The object hangs under the track and is only created; nothing is placed until
        // SpawnObjects is called.
        return SceneObject::Create(name, track)->AddComponent<T>();
    }
    // Looks for the text anywhere inside the messages since the start of the test or the last
    // clear. A test that expects the same text twice has to clear in between.
    bool Logged(const std::string& text) const {
        for (const auto& message : messages)
            if (message.find(text) != std::string::npos) return true;
        return false;
    }
    template <class T>
    static T* Child(Engine::Transform* parent, int i) {
        // Gives null when the child has no such component, so comparing with null also checks
        // which kind of pickup was placed. The index has to exist.
        return parent->GetChild(i)->sceneObject()->GetComponent<T>();
    }

    std::shared_ptr<StandInContext> context = std::make_shared<StandInContext>();
    std::vector<std::string> messages;

private:
    // Declared after the message list, so the subscription ends before the list it writes to is
    // destroyed.
    Engine::Subscription _messages;
};

TEST_F(CurrencySpawnersTest, TheModeTableAndItsMessages) {
    auto* spawner = Make<CurrencySpawnerSingle>("Single");
    struct Row {
        CurrencySpawnMode mode;
        CurrencyParameters* currency;
    };
    for (const Row row : {Row{CurrencySpawnMode::Coin, Coins}, Row{CurrencySpawnMode::CurrentToken, Red},
                          Row{CurrencySpawnMode::OtherToken, Blue}, Row{CurrencySpawnMode::BlueToken, Blue},
                          Row{CurrencySpawnMode::TokenPack, Pack}, Row{CurrencySpawnMode::Hammer, Hammers},
                          Row{CurrencySpawnMode::GreenToken, nullptr}}) {
        spawner->_currencySpawnMode = row.mode;
        EXPECT_EQ(spawner->GetCurrencyType(), row.currency) << CurrencySpawnModeName(row.mode);
    }
    // The name follows the mode set last, here the final row of the table, and has two spaces
    // after the dash.
    EXPECT_EQ(spawner->spawnerName(), "CurrencySpawnerSingle -  GreenToken");

    // A value outside the enum is not the same as a mode without a currency: GreenToken gives
    // null, this one falls back to coins and says so.
    spawner->_currencySpawnMode = static_cast<CurrencySpawnMode>(42);
    EXPECT_EQ(spawner->GetCurrencyType(), Coins);
    EXPECT_TRUE(Logged("Could not find suitable currency type for spawner. Spawning coins instead"));

    // Outside a run no draw is made. With Red selected the running case above gave Blue, so
    // getting Red here shows that a separate path was taken.
    context->running = false;
    spawner->_currencySpawnMode = CurrencySpawnMode::OtherToken;
    EXPECT_EQ(spawner->GetCurrencyType(), Red) << "previews show the red token";
    context->running = true;

    // The kind picks the wording: Pack is an OtherToken and is reported as a token type, Keys is
    // Other and is reported as a currency type. Both place nothing and return null.
    EXPECT_EQ(spawner->Spawn(Pack, track, Vector3(0.0f)), nullptr);
    EXPECT_TRUE(Logged("Attempting to spawn token type TokenPack, which has no spawn case implemented."));
    EXPECT_EQ(spawner->Spawn(Keys, track, Vector3(0.0f)), nullptr);
    EXPECT_TRUE(Logged("Attempting to spawn currency type Keys, which has no spawn case implemented."));

    // A kind whose payout rule refuses is skipped with a console line.
    context->refused.insert(Hammers);
    // Hammer has a currency and a kind, so the refusal is what keeps it from being placed.
    spawner->_currencySpawnMode = CurrencySpawnMode::Hammer;
    spawner->SpawnObjects(true);
    EXPECT_EQ(spawner->spawnedCount(), 0);
    EXPECT_TRUE(Logged("Skipping Hammers"));
}

TEST_F(CurrencySpawnersTest, TokenPackAndOtherTokenWithoutAnotherKindPlaceNothing) {
    auto* pack = Make<CurrencySpawnerSingle>("Pack");
    pack->_currencySpawnMode = CurrencySpawnMode::TokenPack;
    pack->SpawnObjects(true);
    EXPECT_EQ(pack->spawnedCount(), 0);
    EXPECT_TRUE(Logged("Attempting to spawn token type TokenPack"));

    // With Red as both the sole type and the selected one, a draw that repeats until it differs
    // would not end.
    context->tokens = {Red};
    auto* other = Make<CurrencySpawnerSingle>("Other");
    other->_currencySpawnMode = CurrencySpawnMode::OtherToken;
    // Cleared so that the message checked below has to come from this second spawner.
    messages.clear();
    other->SpawnObjects(true);
    EXPECT_EQ(other->spawnedCount(), 0) << "the draw ends without another kind";
    EXPECT_TRUE(Logged("No token type other than RedTokens"));

    context->tokens = {Red, Blue, Pack};
    // The draw is random, so it is repeated; with three types, twenty draws that ignored the
    // exclusion would very likely hit Red at least once.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(other->GetRandomOtherToken(Red), Red);
}

TEST_F(CurrencySpawnersTest, ACurrentTokenSpawnerFollowsTheSelectedRunner) {
    auto* spawner = Make<CurrencySpawnerSingle>("Current");
    spawner->_currencySpawnMode = CurrencySpawnMode::CurrentToken;
    spawner->SpawnObjects(true);
    ASSERT_EQ(spawner->spawnedCount(), 1);
    EXPECT_NE(Child<TokenPickupRed>(spawner->transform(), 0), nullptr);
    EXPECT_EQ(spawner->transform()->GetChild(0)->localPosition(), Vector3(0.0f, 0.5f, 0.0f));

    // Changing the runner replaces the pickup inside the event: the count is back at 1 without a
    // frame or another SpawnObjects call.
    context->SelectRunner(Blue);
    ASSERT_EQ(spawner->spawnedCount(), 1);
    // The replacement is looked for as the last child, where a newly attached object goes.
    EXPECT_NE(Child<TokenPickupBlue>(spawner->transform(), spawner->transform()->childCount() - 1), nullptr);
    // If no red token is in use, the inactive ones are as many as the pool has made.
    EXPECT_EQ(TokenPickupRed::pool()->inactiveCount(), TokenPickupRed::pool()->instanceCount())
        << "the red one went back";

    // Despawning must also end the subscription, or a later runner change would fill a spot that
    // was already cleared.
    spawner->DespawnObjects();
    context->SelectRunner(Red);
    EXPECT_EQ(spawner->spawnedCount(), 0) << "no longer listening";
}

TEST_F(CurrencySpawnersTest, ARunnerWithoutATokenLeavesTheCurrentTokenSpotEmptyWithoutAnError) {
    // A runner without a token is an ordinary state, unlike a currency the spawner has no case
    // for, so it must not produce that message.
    context->selected = nullptr;
    auto* spawner = Make<CurrencySpawnerSingle>("Current");
    spawner->_currencySpawnMode = CurrencySpawnMode::CurrentToken;
    spawner->SpawnObjects(true);
    EXPECT_EQ(spawner->spawnedCount(), 0);
    EXPECT_FALSE(Logged("has no spawn case implemented")) << "no currency kind is missing a case";

    // The spawner has to listen even though it placed nothing, or it would miss the first runner
    // that does have a token.
    context->SelectRunner(Blue);
    ASSERT_EQ(spawner->spawnedCount(), 1) << "a runner with a token fills the spot";
    EXPECT_NE(Child<TokenPickupBlue>(spawner->transform(), spawner->transform()->childCount() - 1), nullptr);
    // Going back to no token empties the spot again, and again without the message.
    context->SelectRunner(nullptr);
    EXPECT_EQ(spawner->spawnedCount(), 0);
    EXPECT_FALSE(Logged("has no spawn case implemented"));
    spawner->DespawnObjects();
}

TEST_F(CurrencySpawnersTest, HammersNeedTodaysRunTimeAgainstTheRequiredTime) {
    struct Row {
        int held;
        float seconds;
        bool placed;
    };
    // Each pair straddles one limit, 60, 100 and 150 s for none, one and two hammers held. The
    // time must be greater than the limit: exactly 60 s is refused, 60.5 s is accepted.
    const Row rows[] = {{0, 60.0f, false}, {0, 60.5f, true},   {1, 100.0f, false},
                        {1, 100.5f, true}, {2, 150.0f, false}, {2, 150.5f, true}};
    for (const Row& row : rows) {
        context->budget.walletHammers = row.held;
        // Half of the time in this run, half in runs earlier today.
        context->budget.secondsSpentInLevel = row.seconds / 2.0f;
        context->budget.dailySecondsInRun = row.seconds / 2.0f;
        auto* spawner = Make<HammerSpawnerSingle>("Hammer");
        spawner->SpawnObjects(true);
        EXPECT_EQ(spawner->spawnedCount() == 1, row.placed) << row.held << " held, " << row.seconds << " s";
        // Frees the place under the at-once limit. A hammer still counted from one row would block
        // the next, whatever its time.
        spawner->DespawnObjects();
        EXPECT_EQ(HammerSpawnerSingle::currentSpawnCount(), 0);
    }
    // The 10 and 6 hammers together make up the 16 that ends the budget, so no further one is
    // wanted however long the run.
    context->budget = {10, 6, 0, 1000.0f, 0.0f, 1, 16};
    auto* full = Make<HammerSpawnerSingle>("Full");
    full->SpawnObjects(true);
    EXPECT_EQ(full->spawnedCount(), 0) << "enough hammers for every crate";
    // The wallet is emptied again, so that the refusal is what is left to keep the hammer away.
    context->budget.walletHammers = 0;
    context->refused.insert(Hammers);
    full->SpawnObjects(true);
    EXPECT_EQ(full->spawnedCount(), 0) << "the payout rule refuses";
}

TEST_F(CurrencySpawnersTest, TheAtOnceLimitHoldsUntilTheFirstSpawnerDespawns) {
    // Far above the 100 s needed with one hammer held, so the time cannot be what stops the second
    // spawner.
    context->budget.secondsSpentInLevel = 1000.0f;
    auto* first = Make<HammerSpawnerSingle>("First");
    auto* second = Make<HammerSpawnerSingle>("Second");
    first->SpawnObjects(true);
    ASSERT_EQ(first->spawnedCount(), 1);
    // Collected: it counts in the run and as placed until its spawner goes.
    Child<HammerPickup>(first->transform(), 0)->Despawn();
    context->budget.runHammers = 1;
    // The limit counts placements, not visible hammers: the first is gone from the track, but its
    // spawner has not let go of it yet.
    second->SpawnObjects(true);
    EXPECT_EQ(second->spawnedCount(), 0);
    // Letting go lowers the shared count, and the second spawner can place on its next attempt; it
    // does not retry by itself.
    first->DespawnObjects();
    second->SpawnObjects(true);
    EXPECT_EQ(second->spawnedCount(), 1);
    EXPECT_EQ(Child<HammerPickup>(second->transform(), 0)->currencyType(), Hammers);
}

TEST_F(CurrencySpawnersTest, RingsPlaceTheirSumOneAFrameAtTheirAngles) {
    auto* circle = Make<CoinSpawnerCircle>("Circle");
    // Five coins at radius 2 and eight at radius 3. Indexes run on through the rings: 0 to 4 lie
    // on the first, 5 to 12 on the second.
    circle->_rings = {{5, 2.0f}, {8, 3.0f}};
    EXPECT_EQ(circle->spawnCount(), 13);
    const Vector3 fifth = circle->GetPosition(5);
    // The angle uses the running index, not the place within the ring: index 5 is the first coin
    // of the second ring but lies at 5/8 of a turn, 225 degrees, near (-2.12, -2.12).
    const float angle = 2.0f * std::numbers::pi_v<float> * 5.0f / 8.0f;
    EXPECT_NEAR(fifth.x, std::cos(angle) * 3.0f, 1e-4f);
    EXPECT_NEAR(fifth.y, std::sin(angle) * 3.0f, 1e-4f);
    // There are 13 coins, so 13 is the first index past the end; it gives a zero position and a
    // message instead of failing.
    EXPECT_EQ(circle->GetPosition(13), Vector3(0.0f));
    EXPECT_TRUE(Logged("Invalid ring data, returning zero vector for index 13"));

    // Placed straight in a template, not made by a pool: it still places.
    circle->SpawnObjects(false);
    EXPECT_EQ(circle->spawnedCount(), 0) << "none in the calling frame";
    // Stopping one frame short of the total shows the pace: twelve coins after twelve frames, the
    // last in the thirteenth.
    runtime.RunFrames(12);
    EXPECT_EQ(circle->spawnedCount(), 12) << "then one a frame";
    runtime.RunFrames(1);
    EXPECT_EQ(circle->spawnedCount(), 13);
    EXPECT_TRUE(Child<CoinPickup>(circle->transform(), 0)->sceneObject()->activeSelf()) << "always visible";
    circle->DespawnObjects();
    EXPECT_EQ(circle->spawnedCount(), 0);
}

TEST_F(CurrencySpawnersTest, PooledCoinsFromSingleAndCircleSpawnersAreWorthOne) {
    // A coin used by a spawner at level 2 goes back to its pool ...
    auto* doubled = Make<CurrencySpawnerSingle>("Doubled");
    // The worth is (0 + 1) x 2 x 1 = 2. A base level stays on the coin until someone sets it
    // again, so a spawner that left it alone would hand on the doubled worth.
    doubled->_baseMultiplierLevel = 2;
    doubled->SpawnObjects(true);
    auto* coin = Child<CoinPickup>(doubled->transform(), 0);
    EXPECT_EQ(coin->value(), 2);
    doubled->DespawnObjects();
    // ... and is handed out again by the other spawners.
    auto* single = Make<CoinSpawnerSingle>("Single");
    single->SpawnObjects(true);
    // Stops if another coin came out of the pool, since a coin that had not been used before would
    // prove nothing about the reset.
    ASSERT_EQ(Child<CoinPickup>(single->transform(), 0), coin) << "the same pooled coin";
    EXPECT_EQ(coin->value(), 1);
    single->DespawnObjects();
    auto* circle = Make<CoinSpawnerCircle>("Circle");
    circle->SpawnObjects(true);
    // Rings place one coin a frame and none in the calling frame, so a single frame is enough to
    // have the first.
    runtime.RunFrames(1);
    EXPECT_EQ(Child<CoinPickup>(circle->transform(), 0)->value(), 1);
}

TEST_F(CurrencySpawnersTest, ALinePlacesItsPickupsAlongItsWaypoints) {
    auto* line = Make<CurrencySpawnerLine>("Line");
    // Eleven pickups over 19 units stand 1.9 apart, with the first at the start and the last
    // exactly at the end.
    line->_lineSettings._waypoints = {Vector3(0.0f), Vector3(0.0f, 0.0f, 19.0f)};
    line->SpawnObjects(true);
    // One pickup a frame, so eleven frames place the whole line.
    runtime.RunFrames(11);
    ASSERT_EQ(line->spawnedCount(), 11);
    EXPECT_EQ(line->spawnerName(), "CurrencySpawnerLine -  Coin");
    const Engine::Transform* last = line->transform()->GetChild(10);
    EXPECT_NEAR(last->localPosition().z, 19.0f, 1e-4f);
}

TEST_F(CurrencySpawnersTest, TheFactoriesLayOutForTheContextsSpeedsAndMakeNothingWithoutIt) {
    PickupLine::Settings laneChange;
    // Straight ahead for 3.8, then 2 units sideways at the same depth. A runner cannot step
    // sideways in no time, so the last point has to move forward.
    laneChange._waypoints = {Vector3(0.0f), Vector3(0.0f, 0.0f, 3.8f), Vector3(2.0f, 0.0f, 3.8f)};
    // Create works on the settings it is given: the last waypoint of this same object is changed
    // afterwards, as checked below.
    const std::optional<PickupLine> line = PickupLineFactory::Create(&laneChange);
    ASSERT_TRUE(line.has_value());
    // One lane at lane-change speed 10 and the lowest speed 20 takes 4 along the track.
    EXPECT_FLOAT_EQ(line->laneChangeProgressDistance(), 4.0f);
    EXPECT_FLOAT_EQ(laneChange._waypoints.back().z, 3.8f + 4.0f) << "one lane-change distance ahead";
    context->ChangeSpeed(30.0f);
    // Unlike the line, which uses the lowest speed, the arc is laid out for the speed at this
    // moment; its first point keeps the start's x.
    const std::optional<PickupCurve> arc = PickupCurveFactory::CreateCurve(Vector3(1.0f, 0.0f, 0.0f), nullptr);
    ASSERT_TRUE(arc.has_value());
    EXPECT_EQ(arc->speed(), 30.0f) << "the current game speed";
    EXPECT_FLOAT_EQ(arc->Evaluate(0).x, 1.0f);

    // Without a provider the factories have no speeds to work with and give an empty result
    // instead of a line or arc made from defaults.
    AbstractCurrencySpawner::InitializeType(nullptr);
    EXPECT_FALSE(PickupLineFactory::Create(nullptr).has_value());
    EXPECT_FALSE(PickupCurveFactory::CreateCurve(std::nullopt, nullptr).has_value());
    auto* orphan = Make<CurrencySpawnerLine>("Orphan");
    orphan->SpawnObjects(true);
    // Pickups appear frame by frame, so frames have to run before an empty line says anything.
    runtime.RunFrames(2);
    EXPECT_EQ(orphan->spawnedCount(), 0);
}

// An arc of coin rings: each ring comes from the template's pool and places
// its own coins as it is handed out; a speed change moves the rings, and
// despawning the arc puts every ring back with its coins.
TEST_F(CurrencySpawnersTest, AnArcOfPooledRingsPlacesThemWithTheirCoinsAndPutsThemBack) {
    auto* ringTemplate = runtime.scenes().CreateTemplate("Ring")->AddComponent<CoinSpawnerCircle>();
    // Filled in before the arc makes its pool, so the rings taken from it have four coins each.
    ringTemplate->_rings = {{4, 1.0f}};
    auto* arc = Make<SpawnerSpawnerCurve>("Arc");
    arc->_spawnerTemplate = ringTemplate;
    EXPECT_EQ(arc->spawnerName(), "SpawnerSpawnerCurve - CoinSpawnerCircle");
    arc->SpawnObjects(true);
    // Initialize creates the ring pool; an earlier call places nothing and does not keep a later
    // one from working.
    EXPECT_EQ(arc->spawnedCount(), 0) << "no pool before the chunk initialises it";

    arc->Initialize(Vellgate::Level::LevelWorld{});
    arc->SpawnObjects(true);
    const int count = arc->curve()->count();
    ASSERT_GT(count, 1);
    // Rings arrive one a frame and then place their coins one a frame, so the last ring needs four
    // more frames to fill up.
    runtime.RunFrames(count + 4);
    ASSERT_EQ(arc->spawnedCount(), count);
    // The rings are remembered now, since they cannot be relied on as the arc's children once they
    // are back in the pool.
    std::vector<CoinSpawnerCircle*> rings;
    for (int i = 0; i < count; ++i) {
        auto* ring = arc->transform()->GetChild(i)->sceneObject()->GetComponent<CoinSpawnerCircle>();
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->transform()->childCount(), 4) << "ring " << i << " placed its own coins";
        rings.push_back(ring);
    }
    const float before = rings.back()->transform()->localPosition().z;
    context->ChangeSpeed(20.8f);
    // Distances along the track grow with the speed: 20.8 / 20 moves each point 4 percent farther
    // out.
    EXPECT_NEAR(rings.back()->transform()->localPosition().z, before * 20.8f / 20.0f, 1e-3f);

    arc->DespawnObjects();
    EXPECT_EQ(arc->spawnedCount(), 0);
    for (CoinSpawnerCircle* ring : rings) {
        EXPECT_FALSE(ring->sceneObject()->activeSelf());
        // A ring returned with its coins still placed would bring them along at its next use.
        EXPECT_EQ(ring->spawnedCount(), 0) << "its coins went back with it";
    }
}

TEST_F(CurrencySpawnersTest, AnArcMovesAtASpeedChangeOf0_8AndNotAt0_7) {
    auto* arc = Make<CurrencySpawnerCurve>("Arc");
    arc->SpawnObjects(true);
    // The number is read from the curve, not written down, since it follows from the speed and the
    // jump the context gives.
    const int count = arc->curve()->count();
    runtime.RunFrames(count);
    ASSERT_EQ(arc->spawnedCount(), count);
    const Engine::Transform* last = arc->transform()->GetChild(count - 1);
    const float before = last->localPosition().z;

    // A change of 0.7 is below the threshold, so the pickups stay exactly where they were; hence
    // the exact comparison.
    context->ChangeSpeed(20.7f);
    EXPECT_EQ(last->localPosition().z, before);
    // Only 0.1 above the last reported speed, but 0.8 above the speed the arc was laid out for.
    // The change is measured from the layout, so small steps add up.
    context->ChangeSpeed(20.8f);
    EXPECT_NEAR(last->localPosition().z, before * 20.8f / 20.0f, 1e-3f);
    // Moving reuses the placed pickups: their number stays the same and no frames are needed to
    // place them again.
    EXPECT_EQ(arc->spawnedCount(), count) << "same number";
    EXPECT_EQ(arc->curve()->count(), count);

    arc->DespawnObjects();
    // A change of 19.2 would surely move a listening arc, so the old speed in the curve shows that
    // despawning ended the subscription.
    context->ChangeSpeed(40.0f);
    EXPECT_EQ(arc->curve()->speed(), 20.8f) << "no longer listening";
}

} // namespace
