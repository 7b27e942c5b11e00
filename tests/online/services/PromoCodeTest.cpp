// Promo codes against the local backend's https listener: the shortcut
// failures, the version rule, test codes, content to loot, the service's
// error codes, a backend that is down or answers no JSON, the code as it
// reaches the wire, and the payout confirmation.

#include "ServicesFixture.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "online/CodeRedemptionServer.h"
#include "online/services/PromoCodeLootLookup.h"
#include "online/services/PromoCodeService.h"
#include "online/services/RestoreCodeField.h"
#include "persistence/save/PromoCodeSaveData.h"

namespace Vellgate::Online::Testing {
namespace {

using Tools::TestBackend::ScriptedAnswer;

// A JSON string literal of text.
std::string Quoted(const std::string& text) {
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

class PromoCodeTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        coins.setName("CoinsReward");
        hats.setName("HatsReward");
        lookup = std::make_shared<PromoCodeLootLookup>();
        lookup->_lootLookup = {{"coins", &coins}, {"hats", &hats}};
        Make(backend->httpsUrl("/"), "1.2.9");
    }
    void Make(const std::string& base, const std::string& version) {
        auto strict = std::make_shared<Persistence::Serialization::Serializer>();
        strict->strict = true;
        server = std::make_shared<CodeRedemptionServer>(Engine::Uri(base), client, strict);
        service = std::make_shared<PromoCodeService>(analytics, std::make_shared<KeyStrings>(), save, lookup, server,
                                                     version);
    }
    // Serves a payload: the envelope's result is the payload's own JSON text.
    void ServePayload(const std::string& payloadJson) {
        ScriptedAnswer answer;
        answer.contentType = "application/json";
        answer.body = "{\"result\": " + Quoted(payloadJson) + "}";
        backend->Script("/api/v1/code/payload", answer);
        ScriptedAnswer confirm;
        confirm.contentType = "application/json";
        confirm.body = "{\"result\": true}";
        backend->Script("/api/v1/code/confirm-payout", confirm);
    }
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
        error.reset();
        payload = nullptr;
        service->ActivateCode(
            code, [this](PromoCodePayload& p) { payload = &p; }, [this](const std::string& e) { error = e; });
        for (int i = 0; i < 3600 && !error && !payload; ++i)
            runtime->RunFrame();
        for (int i = 0; i < 3600 && payload && analytics->confirmations.empty(); ++i)
            runtime->RunFrame();
    }
    std::vector<std::pair<std::string, int>> Loot() const {
        std::vector<std::pair<std::string, int>> out;
        if (payload && payload->lootItems)
            for (const auto& l : *payload->lootItems)
                out.emplace_back(l.parameters()->name(), l.baseAmount());
        return out;
    }
    int PayloadRequests() const {
        int count = 0;
        for (const auto& r : backend->RequestLog())
            count += r.path == "/api/v1/code/payload";
        return count;
    }

    Economy::LootParameters coins, hats;
    std::shared_ptr<PromoCodeLootLookup> lookup;
    std::shared_ptr<RecordingPromoAnalytics> analytics = std::make_shared<RecordingPromoAnalytics>();
    std::shared_ptr<CodeRedemptionServer> server;
    std::shared_ptr<PromoCodeService> service;
    std::optional<std::string> error;
    PromoCodePayload* payload = nullptr;
};

TEST_F(PromoCodeTest, AnEmptyOrKnownCodeFailsWithoutARequest) {
    service->ActivateCode("", nullptr, [this](const std::string& e) { error = e; });
    EXPECT_EQ(error, std::optional<std::string>(""));

    // Claimed as 'abc' on this device: told one frame later, not at once.
    save->promoCode().savedPromoCodes().insert("abc");
    error.reset();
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
        Redeem("code" + std::to_string(n++));
        EXPECT_EQ(error.value_or(""), c.expectedError);
        EXPECT_EQ(payload != nullptr, c.expectedError.empty());
    }
    EXPECT_EQ(analytics->clientErrors,
              (std::vector<std::string>{"NeedToUpdate", "NeedToUpdate", "ErrorInPayload", "ErrorInPayload"}));
    // A bad payload does not block the next code.
    EXPECT_FALSE(service->isRequestRunning());
}

TEST_F(PromoCodeTest, TestCodesAndClaimedCampaignsDoNotPay) {
    ServePayload(R"({"appVersion": "1.0", "codeId": "spring", "testCode": true, "content": ["coins:5"]})");
    Redeem("valid");
    EXPECT_EQ(error, std::optional<std::string>("PROMO_CODES_ERROR_CODE_NOT_EXIST"));

    save->promoCode().savedPromoCodeIds().insert("spring");
    ServePayload(R"({"appVersion": "1.0", "codeId": "spring", "content": ["coins:5"]})");
    Redeem("other");
    EXPECT_EQ(error, std::optional<std::string>("PROMO_CODES_ERROR_CODE_BEEN_USED"));
    EXPECT_FALSE(save->promoCode().savedPromoCodes().contains("other"));
}

TEST_F(PromoCodeTest, ContentBecomesLootAndTheCodeIsRecordedAndConfirmed) {
    ServePayload(R"({"appVersion": "1.0", "codeId": "launch",
                    "content": ["coins:100", "coins:100", "gems:x", "hats:5", "unknown:3", "coins:-100", "hats:0"]})");
    Redeem("  Launch&Go Now ");
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(Loot(), (std::vector<std::pair<std::string, int>>{{"CoinsReward", 100}, {"HatsReward", 5}}));
    ASSERT_EQ(analytics->claimed.size(), 1u);
    EXPECT_EQ(analytics->claimed[0].size(), 2u);
    EXPECT_TRUE(save->promoCode().savedPromoCodes().contains("  launch&go now "));
    EXPECT_TRUE(save->promoCode().savedPromoCodeIds().contains("launch"));
    EXPECT_EQ(analytics->confirmations, std::vector<bool>{true});

    const auto log = backend->RequestLog();
    ASSERT_EQ(log.size(), 2u);
    // The trimmed code arrives intact, '&' and the blank escaped.
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].query, "?code=launch%26go%20now");
    EXPECT_EQ(log[1].method, "POST");
    EXPECT_EQ(log[1].path, "/api/v1/code/confirm-payout");
    std::string body = log[1].body;
    std::erase_if(body, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(body, R"({"code":"launch&gonow"})");
    EXPECT_TRUE(Logged("unknown could not be found in LookupTable"));
    EXPECT_FALSE(Logged("launch&go"));

    // The next redemption starts with an empty list.
    ServePayload(R"({"appVersion": "1.0", "content": ["nothing:1"]})");
    Redeem("second");
    EXPECT_TRUE(Loot().empty());
}

TEST_F(PromoCodeTest, FailuresOfTheServiceReachTheCallerAsOneMessage) {
    struct Case {
        std::function<void()> serve;
        std::string message, clientError, serverError, logged;
    };
    const std::vector<Case> cases = {
        {[this] { ServeError(400, 7005, "Code expired"); }, "PROMO_CODES_ERROR_CODE_EXPIRED", "", "Code expired, ",
         "GetPayloadAsync: Request failed: CodeRedemption error 7005 - Code expired"},
        {[this] { ServeError(400, 7003, "Odd (internal)"); }, "Error Code: 7003", "", "Odd ", ""},
        {[this] { ServeError(404, 7004, "No such code"); }, "PROMO_CODES_ERROR_CODE_NOT_EXIST", "", "No such code, ",
         ""},
        {[this] {
             ScriptedAnswer html;
             html.contentType = "text/html";
             html.body = "<html></html>";
             backend->Script("/api/v1/code/payload", html);
         },
         "PROMO_CODES_ERROR_CONTACT_SUPPORT", "", "Response is not JSON.",
         "[CodeRedemption] GetPayloadAsync: Response is not JSON."},
        {[this] {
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
    Make("https://127.0.0.1:1/", "1.2.9");
    Redeem("any");
    EXPECT_EQ(error, std::optional<std::string>("PROMO_CODES_ERROR_TRY_AGAIN"));
    EXPECT_EQ(analytics->clientErrors, std::vector<std::string>{"GetPayloadTimeout"});
    EXPECT_TRUE(Logged("[CodeRedemption] GetPayloadAsync: Request failed: "));
}

TEST_F(PromoCodeTest, TheServerRefusesAnEmptyCodeOrHandler) {
    EXPECT_THROW(server->PostPayoutConfirmationAsync("  ", [](bool, std::optional<std::string>) {}),
                 Engine::ArgumentNullError);
    try {
        server->PostPayoutConfirmationAsync("x", nullptr);
        FAIL();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "handler");
    }
    EXPECT_THROW(CodeRedemptionServer(std::nullopt, client, serializer), Engine::ArgumentNullError);
}

TEST_F(PromoCodeTest, TheRestoreCodeFieldShowsTheErrorOrClosesAndShowsTheLoot) {
    int closed = 0;
    std::vector<std::size_t> shown;
    RestoreCodeField field(
        service, [&] { ++closed; }, [&](PromoCodePayload& p) { shown.push_back(p.lootItems->size()); });
    field.Submit("");
    EXPECT_EQ(field.errorText(), "");
    ServePayload(R"({"appVersion": "9.0", "content": ["coins:5"]})");
    field.Submit("future");
    for (int i = 0; i < 3600 && field.errorText().empty(); ++i)
        runtime->RunFrame();
    EXPECT_EQ(field.errorText(), "PROMO_CODES_ERROR_UPDATE_GAME");

    for (const std::string content : {R"("coins:5")", R"("nothing:5")"}) {
        ServePayload(R"({"appVersion": "1.0", "content": [)" + content + "]}");
        const int before = closed;
        field.Submit("gift" + std::to_string(before));
        for (int i = 0; i < 3600 && closed == before; ++i)
            runtime->RunFrame();
        EXPECT_EQ(field.errorText(), "");
    }
    EXPECT_EQ(closed, 2);
    // Only the payload with loot opens the restored-items popup.
    EXPECT_EQ(shown, std::vector<std::size_t>{1});
    for (int i = 0; i < 120; ++i)
        runtime->RunFrame();
}

} // namespace
} // namespace Vellgate::Online::Testing
