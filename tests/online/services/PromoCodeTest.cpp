// Promo codes against the local backend's https listener: the shortcut
// failures, the version rule, test codes, content to loot, the service's
// error codes, a backend that is down or answers no JSON, the code as it
// reaches the wire, and the payout confirmation.

#include "AgeGateFixture.h"
#include "KeyStrings.h"
#include "ServicesFixture.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/text/InputField.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "online/CodeRedemptionServer.h"
#include "online/services/ItemsRestoredPopup.h"
#include "online/services/PromoCodeLootLookup.h"
#include "online/services/PromoCodeService.h"
#include "online/services/RestoreCodeField.h"
#include "persistence/save/PromoCodeSaveData.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/PopupOf.h"
#include "ui/core/PopupResources.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Vellgate::Online::Testing {
namespace {

using Tools::TestBackend::ScriptedAnswer;

// A JSON string literal of text.
std::string Quoted(const std::string& text) {
    // Builds the literal character by character. A newline becomes backslash-n, and a quote or
    // backslash gets a backslash in front, so {"a":1} comes out as "{\"a\":1}". Other control
    // characters pass through as they are, so keep them out of served texts.
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A reward kind that remembers what it paid, and with which source.
struct PayingKind final : Economy::LootParameters {
    // Where payouts are logged, as source and amount. The pointer isn't owned, and while it is
    // null a payout leaves no trace.
    std::vector<std::pair<std::string, int>>* paid = nullptr;
    std::optional<Economy::Loot> Payout(const Economy::Loot& loot, std::string_view source) override {
        if (paid) paid->emplace_back(std::string(source), loot.baseAmount());
        return loot;
    }
};

// Each test scripts the backend's answers, redeems a code, then reads error, payload, paid, the
// recorded analytics and the request log. A restart is played by assigning a reloaded save and
// calling Make again, while the backend, its log and the analytics carry on.
class PromoCodeTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        coins.setName("CoinsReward");
        hats.setName("HatsReward");
        coins.paid = &paid;
        hats.paid = &paid;
        lookup = std::make_shared<PromoCodeLootLookup>();
        // The keys are what stands before the colon in a payload's content, while Loot reports the
        // kinds' own names: "coins:5" is found under "coins" and shows up as CoinsReward with 5.
        lookup->_lootLookup = {{"coins", &coins}, {"hats", &hats}};
        Make(backend->httpsUrl("/"), "1.2.9");
    }
    // Builds a new server and service over whatever save holds at that moment, so a test that
    // swaps the save must do so before calling this. Analytics and lookup are passed on again, so
    // records from the earlier service stay and add up.
    void Make(const std::string& base, const std::string& version) {
        auto strict = std::make_shared<Persistence::Serialization::Serializer>();
        strict->strict = true;
        server = std::make_shared<CodeRedemptionServer>(Engine::Uri(base), client, strict);
        service = std::make_shared<PromoCodeService>(analytics, std::make_shared<KeyStrings>(), save, lookup, server,
                                                     version);
    }
    // Serves a payload: the envelope's result is the payload's own JSON text.
    void ServePayload(const std::string& payloadJson) {
        // The payload is encoded twice: the envelope's result is a string which itself contains
        // JSON. The confirm endpoint is scripted here too, with a success, so a test that wants
        // the confirmation to fail has to script that path after this call.
        ScriptedAnswer answer;
        answer.contentType = "application/json";
        answer.body = "{\"result\": " + Quoted(payloadJson) + "}";
        backend->Script("/api/v1/code/payload", answer);
        ScriptedAnswer confirm;
        confirm.contentType = "application/json";
        confirm.body = "{\"result\": true}";
        backend->Script("/api/v1/code/confirm-payout", confirm);
    }
    // Status is the HTTP status and code the service's own error number inside the envelope; the
    // two are set separately. Only the payload path is scripted.
    void ServeError(int status, int code, const std::string& message) {
        ScriptedAnswer answer;
        answer.status = status;
        answer.contentType = "application/json";
        answer.body = "{\"error\": {\"category\": \"CodeRedemption\", \"code\": " + std::to_string(code) +
                      ", \"message\": " + Quoted(message) + "}}";
        backend->Script("/api/v1/code/payload", answer);
    }
    // Activates the code and runs frames until the service answered (and the
    // confirmation, when one was sent, has finished).
    void Redeem(const std::string& code) {
        // Both outcomes are cleared first, because the wait below stops as soon as either is set,
        // and one left from an earlier code would end it at once.
        error.reset();
        payload = nullptr;
        service->ActivateCode(
            code, [this](PromoCodePayload& p) { payload = &p; }, [this](const std::string& e) { error = e; });
        // At 60 frames a second, 3600 frames are a minute of game time, so a missing answer ends
        // in a failed expectation and not in a hang. An error with empty text also ends the wait,
        // since the optional is then set.
        for (int i = 0; i < 3600 && !error && !payload; ++i)
            runtime->RunFrame();
        // A success is followed by the payout confirmation, so the wait goes on until one is
        // recorded. The list isn't cleared between codes: once a test has one confirmation in it,
        // later calls return without waiting for theirs.
        for (int i = 0; i < 3600 && payload && analytics->confirmations.empty(); ++i)
            runtime->RunFrame();
    }
    // Flattens the payload's loot to pairs of kind name and amount, in payload order. The result
    // is empty both for a payload without items and when no payload arrived.
    std::vector<std::pair<std::string, int>> Loot() const {
        std::vector<std::pair<std::string, int>> out;
        if (payload && payload->lootItems)
            for (const auto& l : *payload->lootItems)
                out.emplace_back(l.parameters()->name(), l.baseAmount());
        return out;
    }
    // Counts over the whole request log of the backend, which Make doesn't touch, so the number
    // spans all services a test has built. Each matching path adds one, as the comparison converts
    // to 0 or 1.
    int PayloadRequests() const {
        int count = 0;
        for (const auto& r : backend->RequestLog())
            count += r.path == "/api/v1/code/payload";
        return count;
    }

    int ConfirmRequests() const {
        int count = 0;
        for (const auto& r : backend->RequestLog())
            count += r.path == "/api/v1/code/confirm-payout";
        return count;
    }
    // The save game as the next start reads it from the folder.
    std::shared_ptr<Persistence::Save::SaveGame> Reloaded() {
        // Reads only what was written to the folder, so changes that exist just in save's memory
        // don't appear. The result is a separate object; to go on from it, assign it to save and
        // call Make.
        return std::make_shared<Persistence::Save::SaveGame>(
            std::make_shared<NoAccount>(),
            std::make_shared<Persistence::Storage::SafeFileSystem>(folder.path().string()), serializer, nullptr);
    }

    // Both kinds append to this one list, which makes the order of payouts across kinds visible.
    std::vector<std::pair<std::string, int>> paid;
    // The lookup holds plain addresses of these two. They are declared before it and the service,
    // and members are destroyed in reverse order, so the fixture lets go of its service and lookup
    // before the kinds disappear.
    PayingKind coins, hats;
    std::shared_ptr<PromoCodeLootLookup> lookup;
    std::shared_ptr<RecordingPromoAnalytics> analytics = std::make_shared<RecordingPromoAnalytics>();
    std::shared_ptr<CodeRedemptionServer> server;
    std::shared_ptr<PromoCodeService> service;
    // Unset means no failure was reported. Set but empty is a real failure that has no text, as
    // the empty code gives.
    std::optional<std::string> error;
    PromoCodePayload* payload = nullptr;
};

// The empty code is answered inside the call, with no frame run, and leaves no client error: the
// list checked at the end holds just the one for the used code.
TEST_F(PromoCodeTest, AnEmptyOrKnownCodeFailsWithoutARequest) {
    service->ActivateCode("", nullptr, [this](const std::string& e) { error = e; });
    EXPECT_EQ(error, std::optional<std::string>(""));

    // Claimed as 'abc' on this device: told one frame later, not at once.
    save->promoCode().savedPromoCodes().insert("abc");
    // The empty code left this set to an empty text, which would still count as an error in the
    // check before the frame.
    error.reset();
    // The different case is deliberate: 'ABC' must be matched with the stored 'abc', as codes are
    // compared in lower case.
    service->ActivateCode("ABC", nullptr, [this](const std::string& e) { error = e; });
    EXPECT_FALSE(error);
    runtime->RunFrame();
    EXPECT_EQ(error, std::optional<std::string>("PROMO_CODES_ERROR_CODE_BEEN_USED"));
    EXPECT_EQ(analytics->clientErrors, std::vector<std::string>{"CodeAlreadyUsed"});
    EXPECT_EQ(PayloadRequests(), 0);
}

TEST_F(PromoCodeTest, TheRequiredVersionIsComparedPieceByPieceAsNumbers) {
    struct Case {
        std::string required, game, expectedError; // "" = claimed
    };
    // Numbers and texts order differently in the third row: 1.10.0 satisfies 1.2.10 because 10 is
    // more than 2, though as text "1.1" sorts before "1.2". In the fifth row the required version
    // has fewer pieces, and 1.2.5 still satisfies 1.2.
    const std::vector<Case> cases = {
        {"1.3.0", "1.2.9", "PROMO_CODES_ERROR_UPDATE_GAME"},
        {"1.2", "1.2", ""},
        {"1.2.10", "1.10.0", ""},
        {"2.0", "1.9.9", "PROMO_CODES_ERROR_UPDATE_GAME"},
        {"1.2", "1.2.5", ""},
        // A piece that is no number is the payload's fault, and asks nothing.
        {"1.x", "1.2.9", "PROMO_CODES_ERROR_CONTACT_SUPPORT"},
        {"", "1.2.9", "PROMO_CODES_ERROR_CONTACT_SUPPORT"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.required + " on " + c.game);
        Make(backend->httpsUrl("/"), c.game);
        ServePayload("{\"appVersion\": \"" + c.required + "\", \"codeId\": \"\", \"content\": [\"coins:5\"]}");
        // Every row needs its own code, since a claimed one would be refused as used in the next
        // row. The codeId is empty in all rows, and several of them are claimed in turn, so an
        // empty id doesn't count as a campaign already claimed.
        Redeem("code" + std::to_string(n++));
        EXPECT_EQ(error.value_or(""), c.expectedError);
        EXPECT_EQ(payload != nullptr, c.expectedError.empty());
    }
    // The analytics outlive each Make, so the list holds the refused rows in table order: two for
    // the version, two for the payload. The claimed rows add nothing.
    EXPECT_EQ(analytics->clientErrors,
              (std::vector<std::string>{"NeedToUpdate", "NeedToUpdate", "ErrorInPayload", "ErrorInPayload"}));
    // A bad payload does not block the next code.
    EXPECT_FALSE(service->isRequestRunning());
}

TEST_F(PromoCodeTest, TestCodesAndClaimedCampaignsDoNotPay) {
    ServePayload(R"({"appVersion": "1.0", "codeId": "spring", "testCode": true, "content": ["coins:5"]})");
    Redeem("valid");
    EXPECT_EQ(error, std::optional<std::string>("PROMO_CODES_ERROR_CODE_NOT_EXIST"));

    // The code 'other' is new on this device; it is the campaign id in its payload that has been
    // claimed. That can only be known after the payload arrives, unlike a used code, which is
    // refused without a request.
    save->promoCode().savedPromoCodeIds().insert("spring");
    ServePayload(R"({"appVersion": "1.0", "codeId": "spring", "content": ["coins:5"]})");
    Redeem("other");
    EXPECT_EQ(error, std::optional<std::string>("PROMO_CODES_ERROR_CODE_BEEN_USED"));
    EXPECT_FALSE(save->promoCode().savedPromoCodes().contains("other"));
}

TEST_F(PromoCodeTest, ContentBecomesLootAndTheCodeIsRecordedAndConfirmed) {
    // Of the seven entries two become loot: the first coins:100 and hats:5. The repeated coins:100
    // isn't added a second time, and unreadable, unknown, negative and zero entries are left out
    // without failing the rest.
    ServePayload(R"({"appVersion": "1.0", "codeId": "launch",
                    "content": ["coins:100", "coins:100", "gems:x", "hats:5", "unknown:3", "coins:-100", "hats:0"]})");
    // The blanks around the code, the '&' and the capitals each test a different step: trimming,
    // escaping and lower-casing.
    Redeem("  Launch&Go Now ");
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(Loot(), (std::vector<std::pair<std::string, int>>{{"CoinsReward", 100}, {"HatsReward", 5}}));
    ASSERT_EQ(analytics->claimed.size(), 1u);
    EXPECT_EQ(analytics->claimed[0].size(), 2u);
    // The save keeps the code in lower case with its outer blanks, while the backend receives the
    // trimmed form. A check against the save must therefore use the untrimmed text.
    EXPECT_TRUE(save->promoCode().savedPromoCodes().contains("  launch&go now "));
    EXPECT_TRUE(save->promoCode().savedPromoCodeIds().contains("launch"));
    EXPECT_EQ(analytics->confirmations, std::vector<bool>{true});

    const auto log = backend->RequestLog();
    ASSERT_EQ(log.size(), 2u);
    // The trimmed code arrives intact, '&' and the blank escaped.
    EXPECT_EQ(log[0].method, "GET");
    // '&' is sent as %26, as a bare one would end the code parameter after "launch" and start
    // another; the blank is sent as %20.
    EXPECT_EQ(log[0].query, "?code=launch%26go%20now");
    EXPECT_EQ(log[1].method, "POST");
    EXPECT_EQ(log[1].path, "/api/v1/code/confirm-payout");
    std::string body = log[1].body;
    // Removes the layout of the JSON so the comparison doesn't depend on it. The blank inside the
    // code goes as well, which is why the expected text reads launch&gonow.
    std::erase_if(body, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(body, R"({"code":"launch&gonow"})");
    EXPECT_TRUE(Logged("unknown could not be found in LookupTable"));
    // A redeemed code must not appear in the log, not even in its lower-case form.
    EXPECT_FALSE(Logged("launch&go"));

    // The next redemption starts with an empty list.
    ServePayload(R"({"appVersion": "1.0", "content": ["nothing:1"]})");
    Redeem("second");
    EXPECT_TRUE(Loot().empty());
}

// A redeemed code's rewards are paid by the service, once, and on disk with
// the code before the backend hears that they were paid: the next start
// finds the code claimed and pays nothing again.
TEST_F(PromoCodeTest, RewardsArePaidOnceAndSavedBeforeTheBackendIsTold) {
    ServePayload(R"({"appVersion": "1.0", "codeId": "gift", "content": ["coins:40", "hats:2"]})");
    Redeem("restore");
    ASSERT_FALSE(error) << *error;
    // The source is the same for every item, and the order follows the payload's content: coins
    // first, then hats.
    const std::vector<std::pair<std::string, int>> once = {{"ItemsRestoredPopup", 40}, {"ItemsRestoredPopup", 2}};
    EXPECT_EQ(paid, once);
    EXPECT_EQ(ConfirmRequests(), 1);

    // Killed after the write, whether or not the confirmation went out.
    auto next = Reloaded();
    EXPECT_TRUE(next->promoCode().savedPromoCodes().contains("restore"));
    EXPECT_TRUE(next->promoCode().savedPromoCodeIds().contains("gift"));
    EXPECT_TRUE(next->promoCode().unconfirmedPromoCodes().empty()) << "the confirmed payout left the list";
    // The reloaded save has to be in place before Make, which hands it to the new service.
    save = next;
    Make(backend->httpsUrl("/"), "1.2.9");
    Redeem("restore");
    EXPECT_EQ(error, std::optional<std::string>("PROMO_CODES_ERROR_CODE_BEEN_USED"));
    EXPECT_EQ(paid, once) << "nothing paid twice";
    // Still one request over both services: the second start refuses the code from its save and
    // never asks the backend.
    EXPECT_EQ(PayloadRequests(), 1);
}

// A kill between the payout's write and the backend's answer: the code stays
// in the save's unconfirmed payouts, and the next start confirms it again
// without paying anything; a confirmed payout leaves the list.
TEST_F(PromoCodeTest, APayoutSavedButNotConfirmedIsConfirmedAgainAtTheNextStart) {
    ServePayload(R"({"appVersion": "1.0", "codeId": "gift", "content": ["coins:40"]})");
    ScriptedAnswer down;
    down.status = 503;
    // Scripted after ServePayload, so this 503 takes the place of the success which that call sets
    // for the confirmation.
    backend->Script("/api/v1/code/confirm-payout", down);
    Redeem("restore");
    ASSERT_FALSE(error) << *error;
    const std::vector<std::pair<std::string, int>> once = {{"ItemsRestoredPopup", 40}};
    EXPECT_EQ(paid, once);
    // The failed confirmation is recorded as false, yet the redemption itself succeeded and the
    // reward was paid.
    EXPECT_EQ(analytics->confirmations, std::vector<bool>{false});
    EXPECT_TRUE(Reloaded()->promoCode().unconfirmedPromoCodes().contains("restore"));

    // Needed for the successful confirm answer it brings along. The payload it serves is never
    // fetched, as the request count below stays at 1.
    ServePayload(R"({"appVersion": "1.0", "codeId": "gift", "content": ["coins:40"]})");
    save = Reloaded();
    Make(backend->httpsUrl("/"), "1.2.9");
    service->ResendUnconfirmedPayouts();
    // The false from the first attempt is still in the list, so the second entry is the one to
    // wait for.
    for (int i = 0; i < 3600 && analytics->confirmations.size() < 2; ++i)
        runtime->RunFrame();
    EXPECT_EQ(analytics->confirmations, (std::vector<bool>{false, true}));
    EXPECT_EQ(ConfirmRequests(), 2);
    EXPECT_EQ(paid, once) << "a confirmation pays nothing";
    EXPECT_EQ(PayloadRequests(), 1);
    EXPECT_TRUE(Reloaded()->promoCode().unconfirmedPromoCodes().empty());
    EXPECT_TRUE(Reloaded()->promoCode().savedPromoCodes().contains("restore"));
    // Nothing left to confirm: the start after sends nothing.
    save = Reloaded();
    Make(backend->httpsUrl("/"), "1.2.9");
    service->ResendUnconfirmedPayouts();
    // There is no event to wait for when nothing should happen, so 30 frames give an unwanted
    // request the chance to show up in the count.
    for (int i = 0; i < 30; ++i)
        runtime->RunFrame();
    EXPECT_EQ(ConfirmRequests(), 2);
}

// A save that is not written is not confirmed: what reaches the disk is
// the state before the code, so the next start may redeem it again.
TEST_F(PromoCodeTest, AnUnwrittenPayoutIsNotConfirmedAndTheCodeStaysRedeemable) {
    // Writes the state before the code to disk, so that there is something to return to once the
    // folder is put back.
    ASSERT_TRUE(save->Save());
    // The folder is moved aside and a plain file takes its path, so the save can't be written
    // while the code is redeemed. The inner braces close that file at once.
    const std::filesystem::path kept = folder.path().string() + ".kept";
    std::filesystem::rename(folder.path(), kept);
    { std::ofstream blocker(folder.path()); }
    ServePayload(R"({"appVersion": "1.0", "content": ["coins:40"]})");
    error.reset();
    payload = nullptr;
    // Redeem isn't used here: its second loop waits for a confirmation, and as none may come it
    // would run all of its 3600 frames.
    service->ActivateCode(
        "restore", [this](PromoCodePayload& p) { payload = &p; }, [this](const std::string& e) { error = e; });
    for (int i = 0; i < 3600 && !error && !payload; ++i)
        runtime->RunFrame();
    for (int i = 0; i < 30; ++i)
        runtime->RunFrame();
    // The caller still gets the payload when the save fails; what is held back is the
    // confirmation.
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(ConfirmRequests(), 0);
    EXPECT_TRUE(Logged("restored code's payout is not confirmed"));

    // The blocking file has to go first, because a folder can't be renamed onto a plain file.
    std::filesystem::remove(folder.path());
    std::filesystem::rename(kept, folder.path());
    save = Reloaded();
    EXPECT_FALSE(save->promoCode().savedPromoCodes().contains("restore"));
    Make(backend->httpsUrl("/"), "1.2.9");
    // Drops what the first attempt logged, so the expectation below counts the second redemption
    // alone.
    paid.clear();
    Redeem("restore");
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(paid, (std::vector<std::pair<std::string, int>>{{"ItemsRestoredPopup", 40}}));
    EXPECT_EQ(ConfirmRequests(), 1);
}

// A reward that cannot be paid fails the code before anything is paid or
// recorded.
TEST_F(PromoCodeTest, ARewardThatCannotBePaidLeavesTheCodeUnclaimed) {
    // Refuses in the check and not in the payout, so it shows that the service asks the kinds
    // whether they can pay before it pays.
    struct Refusing final : Economy::LootParameters {
        void CheckPayout(const Economy::Loot&) const override { throw std::runtime_error("no wallet"); }
    } refusing;
    refusing.setName("Refusing");
    // The service built in SetUp was given this same lookup object, so the new entry counts
    // without another Make. It points to a local, so it is good only until the test returns.
    lookup->_lootLookup.push_back({"broken", &refusing});
    // The payable coins come first on purpose: paid stays empty only if every item is checked
    // before the first one is paid.
    ServePayload(R"({"appVersion": "1.0", "content": ["coins:40", "broken:1"]})");
    Redeem("restore");
    EXPECT_EQ(error, std::optional<std::string>("PROMO_CODES_ERROR_CONTACT_SUPPORT"));
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(save->promoCode().savedPromoCodes().contains("restore"));
    EXPECT_EQ(ConfirmRequests(), 0);
}

TEST(ItemsRestoredPopupTest, TheBodyGrowsByRowsOfThreeAndScrollsFromTheFourthRow) {
    struct Row {
        int rewards;
        float height;
        bool scrolls;
    };
    // Rewards fill rows of three. One row is 488 high and each further row adds 158, giving 646
    // and 804. From ten rewards on the height stays at 883, which is 804 plus half a row, and the
    // body scrolls.
    const Row rows[] = {{1, 488, false}, {3, 488, false}, {4, 646, false}, {6, 646, false},
                        {7, 804, false}, {9, 804, false}, {10, 883, true}, {30, 883, true}};
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(ItemsRestoredPopup::BodyHeightFor(row.rewards), row.height) << row.rewards;
        EXPECT_EQ(ItemsRestoredPopup::ScrollsFor(row.rewards), row.scrolls) << row.rewards;
    }
}

TEST_F(PromoCodeTest, FailuresOfTheServiceReachTheCallerAsOneMessage) {
    struct Case {
        // Run just before its row is redeemed and not while the table is built, because all rows
        // script the same path.
        std::function<void()> serve;
        std::string message, clientError, serverError, logged;
    };
    // The caller sees a key or the bare number, while analytics gets text based on the server's
    // message. For 7005 and 7004 that is the message followed by a comma and a blank; for 7003 it
    // is cut at the bracket, so "Odd (internal)" becomes "Odd ".
    const std::vector<Case> cases = {
        {[this] { ServeError(400, 7005, "Code expired"); }, "PROMO_CODES_ERROR_CODE_EXPIRED", "", "Code expired, ",
         "GetPayloadAsync: Request failed: CodeRedemption error 7005 - Code expired"},
        {[this] { ServeError(400, 7003, "Odd (internal)"); }, "Error Code: 7003", "", "Odd ", ""},
        {[this] { ServeError(404, 7004, "No such code"); }, "PROMO_CODES_ERROR_CODE_NOT_EXIST", "", "No such code, ",
         ""},
        {[this] {
             // The body isn't JSON and its content type says so; the caller gets the same general
             // message as for a broken payload.
             ScriptedAnswer html;
             html.contentType = "text/html";
             html.body = "<html></html>";
             backend->Script("/api/v1/code/payload", html);
         },
         "PROMO_CODES_ERROR_CONTACT_SUPPORT", "", "Response is not JSON.",
         "[CodeRedemption] GetPayloadAsync: Response is not JSON."},
        {[this] {
             // The envelope is valid JSON here and only the text inside result fails to parse,
             // which tests the second decoding step.
             ScriptedAnswer bad;
             bad.contentType = "application/json";
             bad.body = R"({"result": "not a payload"})";
             backend->Script("/api/v1/code/payload", bad);
         },
         "PROMO_CODES_ERROR_CONTACT_SUPPORT", "", "The payload could not be parsed.",
         "GetPayloadAsync: The payload could not be parsed."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Redeem doesn't clear the recordings, and the comparison below expects exactly one server
        // error per row.
        analytics->clientErrors.clear();
        analytics->serverErrors.clear();
        messages.clear();
        c.serve();
        Redeem("failing" + std::to_string(n++));
        EXPECT_EQ(error.value_or("(none)"), c.message);
        EXPECT_EQ(analytics->serverErrors, std::vector<std::string>{c.serverError});
        if (!c.logged.empty()) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

TEST_F(PromoCodeTest, ABackendThatIsDownAsksToTryAgain) {
    // Port 1 on the local machine is expected to have no listener, so the connection fails without
    // any answer. This counts as a timeout in analytics and asks the player to try again.
    Make("https://127.0.0.1:1/", "1.2.9");
    Redeem("any");
    EXPECT_EQ(error, std::optional<std::string>("PROMO_CODES_ERROR_TRY_AGAIN"));
    EXPECT_EQ(analytics->clientErrors, std::vector<std::string>{"GetPayloadTimeout"});
    EXPECT_TRUE(Logged("[CodeRedemption] GetPayloadAsync: Request failed: "));
}

TEST_F(PromoCodeTest, TheServerRefusesAnEmptyCodeOrHandler) {
    // A code made of blanks counts as empty, so the check looks at the trimmed text.
    EXPECT_THROW(server->PostPayoutConfirmationAsync("  ", [](bool, std::optional<std::string>) {}),
                 Engine::ArgumentNullError);
    // Written out because the parameter's name is checked too, which EXPECT_THROW doesn't offer.
    // FAIL ends the test if the call returns normally.
    try {
        server->PostPayoutConfirmationAsync("x", nullptr);
        FAIL();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "handler");
    }
    EXPECT_THROW(CodeRedemptionServer(std::nullopt, client, serializer), Engine::ArgumentNullError);
}

// The popup stack as the field drives it, with the popup registry the
// restored-items popup is found in.
class FieldUI final : public UI::Core::IUISystem {
public:
    UI::Core::View* currentScreen() const override { return nullptr; }
    void HideCurrentScreen() override {}
    void KillIngameFeedback() override {}
    UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return feedbacks; }
    Engine::EventView<UI::Core::View*> screenChanged() override { return _event.view(); }
    Engine::EventView<UI::Core::View*> popupShown() override { return _event.view(); }
    Engine::EventView<> lastPopupClosed() override { return _last.view(); }
    Engine::EventView<UI::Core::View*> popupClosed() override { return _event.view(); }
    // Keeps the address only; the popup belongs to the scene. The last entry is the popup on top.
    void ShowPopup(UI::Core::View& popup) override { stack.push_back(&popup); }
    // Closing with nothing open does nothing, so callers needn't check first.
    void CloseCurrentPopup() override {
        if (!stack.empty()) stack.pop_back();
    }
    bool IsPopupActive() const override { return !stack.empty(); }
    bool isRunningOnboarding() const override { return false; }
    void SetLayerCamerasActive(bool) override {}
    UI::Core::PopupResources& popups() override { return registry; }

    std::vector<UI::Core::View*> stack;
    UI::Core::PopupResources registry;
    UI::Core::InGameFeedbackResources feedbacks;

private:
    // Shared by three of the event views. This class raises neither event, so subscribers are
    // accepted but never called.
    Engine::Event<UI::Core::View*> _event;
    Engine::Event<> _last;
};

// The support popup's code field over the service and the local backend:
// frames of 1/60 s, so the minimum sending time of 2 s is 120 frames.
class RestoreCodeFieldTest : public PromoCodeTest {
protected:
    void SetUp() override {
        PromoCodeTest::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("Field");
        // The root stays inactive until all parts are assigned, so the field isn't activated while
        // half of its references are missing. The input object below is handled the same way for
        // its text component.
        root->SetActive(false);
        field = root->AddComponent<RestoreCodeField>();
        auto child = [root](const char* name) {
            Engine::SceneObject* o = Engine::SceneObject::Create(name);
            o->transform()->SetParent(root->transform(), false);
            return o;
        };
        field->_inputBlock = child("Block");
        field->_activeButton = child("Send");
        field->_activeButton->AddComponent<Engine::Button>();
        field->_inactiveButton = child("SendOff");
        field->_inputButtonIcon = child("Icon")->AddComponent<Engine::Image>();
        field->_responseBackground = child("Response")->AddComponent<Engine::Image>();
        field->_responseText = child("ResponseText")->AddComponent<Engine::Label>();
        Engine::SceneObject* input = child("Input");
        input->SetActive(false);
        field->_inputField = input->AddComponent<Engine::InputField>();
        field->_inputField->_textComponent = child("InputText")->AddComponent<Engine::Label>();
        input->SetActive(true);
        field->_inputFailedBackgroundColor = &failedColor;
        field->_inputBackground = input->AddComponent<Engine::Image>();
        failedColor._value = Engine::Color(1, 0, 0, 1);
        Engine::SceneObject* popupObject = Engine::SceneObject::Create("Restored");
        popupObject->SetActive(false);
        restored = popupObject->AddComponent<UI::Core::PopupOf<PromoCodePayload>>();
        // The field finds the restored-items popup through this registry, so it must be set before
        // a reward code is sent.
        ui.registry._restoredPopup = restored;
        root->SetActive(true);
        field->Init(service, &strings, &ui);
        Engine::SceneObject* supportObject = Engine::SceneObject::Create("Support");
        supportObject->SetActive(false);
        support = supportObject->AddComponent<UI::Core::PopupOf<PromoCodePayload>>();
        // Puts the support popup on the stack as if the player had opened it. A successful code is
        // expected to close it and show the other one in its place.
        ui.stack.push_back(support);
        field->Reset();
    }
    // Takes the player's path through the input field, typing and then submitting, and doesn't
    // call the field's own methods.
    void Send(const std::string& code) {
        field->_inputField->setText(code);
        field->_inputField->Submit();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime->RunFrame();
    }
    // The button icon is hidden for as long as a code is being sent, so its active flag tells the
    // state.
    bool Sending() const { return field->_inputButtonIcon->sceneObject()->activeSelf() == false; }
    std::string Response() const { return field->_responseText->text(); }
    // Both conditions are needed: the minimum time may pass before the backend answers, and an
    // early answer is held back until that time is over. The strings used here return the key
    // itself, which is why the text can be compared with a key.
    void WaitForResult() {
        for (int i = 0; i < 3600 && (field->withinMinWaitTime() || Response() == "RestoreCodeSendingRequestResponse");
             ++i)
            runtime->RunFrame();
    }

    TestSupport::KeyStrings strings;
    FieldUI ui;
    UI::Core::PopupOf<PromoCodePayload>* support = nullptr;
    UI::Core::ColorAsset failedColor;
    RestoreCodeField* field = nullptr;
    UI::Core::PopupOf<PromoCodePayload>* restored = nullptr;
};

TEST_F(RestoreCodeFieldTest, AnEmptyCodeShowsSendingForTheMinimumTimeThenFails) {
    Send("");
    EXPECT_TRUE(Sending());
    EXPECT_EQ(Response(), "RestoreCodeSendingRequestResponse");
    EXPECT_TRUE(field->_inputBlock->activeSelf());
    // One frame short of the 120 that make 2 s. The two frames after it reach 121, which leaves
    // one frame of tolerance.
    Frames(119);
    EXPECT_TRUE(Sending()) << "still within the 2 s";
    Frames(2);
    EXPECT_FALSE(Sending());
    EXPECT_TRUE(field->inFailedState());
    // The empty code's error has no text, so the failure shows only in the background colour and
    // the state.
    EXPECT_EQ(Response(), "");
    EXPECT_FALSE(field->_inputBlock->activeSelf());
    EXPECT_EQ(field->_inputBackground->color(), Engine::Color(1, 0, 0, 1)) << "the failed look";
}

// A code claimed on this device is refused one frame later, well before
// the 2 s, and shown at 2 s; a result handed in after that (at 3 s) is
// shown at once.
TEST_F(RestoreCodeFieldTest, AnEarlyResultWaitsForTheMinimumTime) {
    save->promoCode().savedPromoCodes().insert("abc");
    struct Row {
        int answerFrame; // -1: the service's own answer
        int shownFrame;
        std::string error;
    };
    // In the second row the service's own refusal still appears at about frame 120. The loop goes
    // on because it waits for "late", which is handed in at frame 180 and must replace the shown
    // text in that frame.
    const Row rows[] = {{-1, 120, "PROMO_CODES_ERROR_CODE_BEEN_USED"}, {180, 180, "late"}};
    for (const Row& row : rows) {
        // The first row leaves the failed look, and selecting the field at the end of the loop
        // clears it, so the second row starts from the default state.
        Send("abc");
        int shownAt = -1;
        for (int frame = 1; frame <= 200 && shownAt < 0; ++frame) {
            runtime->RunFrame();
            if (frame == row.answerFrame) field->OnCodeFailure(row.error);
            if (Response() == row.error) shownAt = frame;
        }
        EXPECT_NEAR(shownAt, row.shownFrame, 1) << row.error;
        EXPECT_TRUE(field->inFailedState());
        field->OnInputFieldSelected();
        EXPECT_FALSE(field->inFailedState()) << "selecting restores the default look";
        EXPECT_FALSE(field->_responseBackground->sceneObject()->activeSelf());
    }
}

TEST_F(RestoreCodeFieldTest, ARewardCodeClosesTheSupportPopupAndShowsTheRestoredItems) {
    ServePayload(R"({"appVersion": "1.0", "content": ["coins:5"]})");
    Send("gift");
    // Waits until the support popup is no longer on top. The empty stack is tested first because
    // back() on an empty vector is undefined.
    for (int i = 0; i < 3600 && !ui.stack.empty() && ui.stack.back() == support; ++i)
        runtime->RunFrame();
    ASSERT_EQ(ui.stack, (std::vector<UI::Core::View*>{restored}));
    ASSERT_TRUE(restored->payload().lootItems);
    EXPECT_EQ(restored->payload().lootItems->size(), 1u);
    EXPECT_EQ(field->_inputField->text(), "");
    EXPECT_EQ(PayloadRequests(), 1);
}

// The error line is the service's text: a key's text or the bare code,
// never the server's own words.
TEST_F(RestoreCodeFieldTest, AServerErrorShowsItsKeysTextOnly) {
    const std::pair<int, std::string> rows[] = {{7005, "PROMO_CODES_ERROR_CODE_EXPIRED"}, {7003, "Error Code: 7003"}};
    for (const auto& [code, shown] : rows) {
        field->Reset();
        ServeError(400, code, "free text from the server");
        Send("stale" + std::to_string(code));
        WaitForResult();
        EXPECT_EQ(Response(), shown);
    }
}

// Bad input never reaches the backend and ends in the failed look.
TEST_F(RestoreCodeFieldTest, BadInputIsRefusedBeforeItIsSent) {
    // One character over the limit of 64, a control character, and markup. The second literal is
    // split because a hex escape takes every hex digit that follows, so "\x01cd" would be read as
    // a single escape.
    const std::string rows[] = {std::string(65, 'a'),
                                "ab\x01"
                                "cd",
                                "<link=\"http://x\">go</link>"};
    for (const std::string& code : rows) {
        field->Reset();
        Send(code);
        WaitForResult();
        EXPECT_TRUE(field->inFailedState()) << code;
        // All three kinds of bad input get the text of a code that doesn't exist, so the player
        // isn't told which rule refused it.
        EXPECT_EQ(Response(), "PROMO_CODES_ERROR_CODE_NOT_EXIST");
    }
    EXPECT_EQ(PayloadRequests(), 0);
    EXPECT_TRUE(RestoreCodeField::IsSendable(std::string(64, 'a'))) << "64 characters still go";
    EXPECT_FALSE(field->_inputField->_textComponent->richText()) << "typed markup stays plain";
}

TEST_F(RestoreCodeFieldTest, SelectingClearsOnlyShortTexts) {
    // The limit lies between four and five characters: "abcd" is cleared on selection, "abcde"
    // stays. The send button is active only while text is left.
    for (const auto& [typed, kept] : {std::pair<std::string, std::string>{"abcd", ""}, {"abcde", "abcde"}}) {
        field->_inputField->setText(typed);
        field->_inputField->Select();
        EXPECT_EQ(field->_inputField->text(), kept);
        EXPECT_EQ(field->_activeButton->activeSelf(), !kept.empty());
    }
}

} // namespace
} // namespace Vellgate::Online::Testing
