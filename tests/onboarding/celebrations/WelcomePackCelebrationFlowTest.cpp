// The welcome pack's order of sub-flows whatever its list's order, the
// white-out between them, and the set-ups that fail.
#include "onboarding/celebrations/WelcomePackCelebrationFlow.h"

#include "CelebrationFixture.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/KeyParameters.h"
#include "economy/TokenPackLootParameter.h"
#include "economy/WelcomePackLootParameters.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;

namespace {

// Checks how a welcome pack is split into key, coin and token sub-flows and played one after
// another. The fixture makes named loot kinds tied to shared currency objects, Pack lists them by
// name, and Template supplies three scripted sub-flows that write to a common journal. Tests open
// the popup, step frames and then read the order of events back from the journal with Lines. Each
// pack needs its flow template set before the popup opens.
const Color Base(0.2f, 0.6f, 1.0f, 1.0f);

class WelcomePackCelebrationFlowTest : public CelebrationFixture {
protected:
    WelcomePackCelebrationFlowTest() {
        // The currency data and the kinds made by Currency point at the same three objects, so a
        // kind's currency can be matched with the entry in the data.
        currencies._coinParameters = &coinCurrency;
        currencies._keyParameters = &keyCurrency;
        currencies._coinBagParameters = &coinBagCurrency;
        Currency("Coins", &coinCurrency);
        Currency("CoinBag", &coinBagCurrency);
        Currency("Keys", &keyCurrency);
        auto tokenPack = std::make_unique<Economy::TokenPackLootParameter>();
        tokenPack->setName("TokenPack");
        // The raw pointer is taken before the move empties tokenPack. It stays valid because owned
        // keeps the object itself in place.
        kindsByName["TokenPack"] = tokenPack.get();
        owned.push_back(std::move(tokenPack));
        // A plain kind that is neither currency nor token pack, used for the row that expects
        // other kinds to be ignored.
        Economy::LootParameters* plain = Plain("Energy");
        kindsByName["Energy"] = plain;
        // Only errors with the Celebration tag are collected, so the failure test can ask for
        // exactly one.
        logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error && tag == "Celebration")
                    flowErrors.push_back(std::string(message));
            });
    }
    void Currency(const std::string& name, Economy::CurrencyParameters* type) {
        auto kind = std::make_unique<Economy::CurrencyLootParameters>();
        kind->setName(name);
        kind->_currencyType = type;
        kindsByName[name] = kind.get();
        owned.push_back(std::move(kind));
    }
    // The pack's template: three scripted sub-flows as children.
    WelcomePackCelebrationFlow* Template() {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate("WelcomePack", std::make_unique<Engine::RectTransform>());
        auto* pack = object->AddComponent<WelcomePackCelebrationFlow>();
        pack->_baseColor = Base;
        pack->_currencyData = &currencies;
        pack->_whiteoutImage =
            Element("WhiteOut", false, object->transform()).sceneObject()->AddComponent<Engine::Image>();
        // Makes a child flow that ends by itself after 6 frames and notes its events under its
        // tag. The shared journal is what makes the order between sub-flows visible.
        auto sub = [&](const std::string& tag) {
            auto* flow = Element(tag, false, object->transform()).sceneObject()->AddComponent<ScriptedFlow>();
            flow->tag = tag;
            flow->frames = 6;
            flow->journal = &journal;
            return flow;
        };
        pack->_keyFlow = sub("key");
        pack->_coinFlow = sub("coin");
        pack->_tokenFlow = sub("token");
        return pack;
    }
    // A welcome pack listing the named kinds, amounts 1, 2, 3… in list order.
    Economy::WelcomePackLootParameters* Pack(const std::vector<std::string>& names) {
        auto pack = std::make_unique<Economy::WelcomePackLootParameters>();
        pack->setName("WelcomePack");
        int amount = 0;
        for (const std::string& name : names)
            pack->_loot.emplace_back(kindsByName.at(name), ++amount);
        packs.push_back(std::move(pack));
        return packs.back().get();
    }
    // Journal lines that start with what.
    std::vector<std::string> Lines(const std::string& what) const {
        std::vector<std::string> lines;
        for (const std::string& line : journal)
            if (line.rfind(what + " ", 0) == 0) lines.push_back(line);
        return lines;
    }
    // Plays the popup until it closes, tapping nothing (the scripted flows end themselves).
    void PlayThrough() {
        // The cap of 600 frames stops a pack that does not finish, and the caller then finds the
        // popup still open.
        for (int i = 0; i < 600 && popup->isOpen(); ++i)
            Frame();
    }

    Economy::CoinParameters coinCurrency;
    Economy::KeyParameters keyCurrency;
    Economy::CoinBagParameters coinBagCurrency;
    Economy::CurrencyData currencies;
    std::map<std::string, Economy::LootParameters*> kindsByName;
    // Owns the kinds that kindsByName refers to by raw pointer.
    std::vector<std::unique_ptr<Economy::LootParameters>> owned;
    std::vector<std::unique_ptr<Economy::WelcomePackLootParameters>> packs;
    std::vector<std::string> flowErrors;
    Engine::Subscription logged;
};

TEST_F(WelcomePackCelebrationFlowTest, KeysComeFirstThenCoinsThenTheTokenPackWhateverTheListsOrder) {
    struct Row {
        std::vector<std::string> list;
        int coinAmount; // which entry (its amount) is celebrated as the coins
    };
    const std::vector<Row> rows = {
        {{"Keys", "Coins", "TokenPack"}, 2},
        {{"Keys", "TokenPack", "Coins"}, 3},
        {{"Coins", "Keys", "TokenPack"}, 1},
        {{"Coins", "TokenPack", "Keys"}, 1},
        {{"TokenPack", "Keys", "Coins"}, 3},
        {{"TokenPack", "Coins", "Keys"}, 2},
        {{"CoinBag", "Keys", "TokenPack"}, 1},                   // a coin bag counts as coins
        {{"Coins", "Keys", "Coins", "TokenPack"}, 3},            // the later coins replace the earlier
        {{"Energy", "Keys", "Coins", "TokenPack", "Energy"}, 3}, // other kinds are ignored
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.list));
        journal.clear();
        Economy::WelcomePackLootParameters* pack = Pack(row.list);
        auto* flowTemplate = Template();
        // Each row gets its own pack and template, so nothing set up for an earlier row carries
        // over.
        pack->_flow = flowTemplate;
        popup->Open(*ui, {{Entry(pack)}, false, nullptr});
        auto* flow = dynamic_cast<WelcomePackCelebrationFlow*>(popup->currentFlow());
        ASSERT_NE(flow, nullptr);
        ASSERT_TRUE(flow->setUp());
        // The amount tells which list entry was picked, so this catches the earlier coins being
        // kept when a later entry should replace them.
        EXPECT_EQ(flow->coinLoot()->amount(), row.coinAmount);
        // The payload keeps the full list, ignored kinds and replaced coins included.
        EXPECT_EQ(flow->payload()->subRewards->size(), row.list.size());
        // The three are initialised when the popup opens, before a frame has passed, and in a
        // different order from the one they start in.
        EXPECT_EQ(Lines("init"), (std::vector<std::string>{"init coin", "init key", "init token"}));
        PlayThrough();
        EXPECT_EQ(Lines("start"), (std::vector<std::string>{"start key", "start coin", "start token"}));
        EXPECT_EQ(Lines("end"), (std::vector<std::string>{"end key", "end coin"}))
            << "the last sub-flow is left for the popup";
        EXPECT_FALSE(popup->isOpen());
    }
}

TEST_F(WelcomePackCelebrationFlowTest, TheNextSubFlowSwapsInWhenTheWhiteOutReachesTheBaseColour) {
    Economy::WelcomePackLootParameters* pack = Pack({"Keys", "Coins", "TokenPack"});
    pack->_flow = Template();
    // Set on the template before opening, so the flow made from it has the long run. With the
    // usual 6 frames the coins would end during the fade checks below and a second white-out would
    // disturb the colour.
    static_cast<ScriptedFlow*>(static_cast<WelcomePackCelebrationFlow*>(pack->_flow)->_coinFlow)->frames = 300;
    popup->Open(*ui, {{Entry(pack)}, false, nullptr});
    auto* flow = dynamic_cast<WelcomePackCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(flow, nullptr);
    Engine::Image* white = flow->_whiteoutImage;
    int keyEnded = -1;
    int coinStarted = -1;
    // Notes the frame of the first flowEnd line and of the coin start, and stops once the coins
    // have started or 120 frames have gone by.
    for (int i = 0; i < 120 && coinStarted < 0; ++i) {
        Frame();
        if (keyEnded < 0 && !Lines("flowEnd").empty()) keyEnded = frame;
        if (std::find(journal.begin(), journal.end(), "start coin") != journal.end()) coinStarted = frame;
    }
    ASSERT_GE(keyEnded, 0);
    ASSERT_GE(coinStarted, 0);
    // Both events are noticed after a whole frame has run, so each can be off by one frame, which
    // the tolerance of two covers.
    EXPECT_NEAR((coinStarted - keyEnded) * FrameTime, WelcomePackCelebrationFlow::WhiteOutInDuration, 2 * FrameTime);
    EXPECT_EQ(white->color(), Base) << "covered in the pack's base colour at the swap";
    // At 60 frames a second these 42 frames are 0.7 s after the swap, inside the 1.2 s fade. The
    // 40 that follow bring it to about 1.37 s, beyond its end.
    Frames(12 + 30);
    EXPECT_GT(white->color().a, 0.0f) << "fading back";
    Frames(40);
    EXPECT_EQ(white->color().a, 0.0f) << "clear 1.2 s after the swap";
    popup->Dismiss();
}

TEST_F(WelcomePackCelebrationFlowTest, AFailedSetUpIsLoggedEndsAtOnceAndThePopupMovesOn) {
    struct Row {
        std::string name;
        std::vector<std::string> list; // empty: the reward is not a welcome pack
        std::string error;
    };
    const std::vector<Row> rows = {
        {"not a pack", {}, "Reward is not WelcomePack, check the flow set on: "},
        {"no token pack", {"Keys", "Coins"}, "Key, Coin or Token loot not found in sub-rewards"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        journal.clear();
        flowErrors.clear();
        auto* flowTemplate = Template();
        Economy::LootParameters* kind = nullptr;
        // An empty list stands for a plain kind that carries the pack's flow. The other row is a
        // real pack that lacks a token pack.
        if (row.list.empty()) kind = Kind("NotAPack", flowTemplate);
        else {
            Economy::WelcomePackLootParameters* pack = Pack(row.list);
            pack->_flow = flowTemplate;
            kind = pack;
        }
        int dismissed = 0;
        popup->Open(*ui, {{Entry(kind)}, false, [&] { ++dismissed; }});
        // Three frames are enough for a flow that ends at once, and far too few for the sub-flows
        // to have played.
        Frames(3);
        ASSERT_EQ(flowErrors.size(), 1u);
        // A prefix is compared because the first message goes on after the colon.
        EXPECT_EQ(flowErrors[0].rfind(row.error, 0), 0u) << flowErrors[0];
        EXPECT_TRUE(Lines("init").empty()) << "no sub-flow initialised";
        EXPECT_TRUE(Lines("start").empty());
        EXPECT_EQ(dismissed, 1);
        EXPECT_FALSE(popup->isOpen());
    }
}

} // namespace
