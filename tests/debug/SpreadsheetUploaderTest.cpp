// The benchmark upload against the local spreadsheet service: what the
// check and the form carry, the exact answers that count as success, and
// one answer for each fault, within the time-out.
#include "debug/SpreadsheetUploader.h"

#include "../online/http/BackendFixture.h"
#include "BenchmarkFakes.h"
#include "debug/Spreadsheets.h"
#include "test-backend/SpreadsheetResponder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Debug {
namespace {

using Tools::TestBackend::SpreadsheetFault;
using Tools::TestBackend::SpreadsheetResponder;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Drives an uploader against a local backend whose responder records the checks and rows it
// receives and can be scripted to fail. Each test builds an uploader from settings, sends a check
// or an upload through a helper, and runs frames until the callback has answered. The tests then
// compare the answer with what the responder recorded or what was logged. The backend, the runtime
// and the logged messages come from the base fixture, so its SetUp has to run first and its
// TearDown last.
class SpreadsheetUploaderTest : public Online::Http::Testing::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        responder.emplace();
        responder->Install(*backend);
    }
    void TearDown() override {
        backend->ClearScripts();
        BackendTest::TearDown();
    }

    // The device facts and the installation are fixed fakes, so the device fields of a row can be
    // compared with literal values.
    SpreadsheetUploader Uploader(BenchmarkUploadSettings settings) {
        return SpreadsheetUploader({std::move(settings), std::make_shared<Testing::FixedDeviceFacts>(),
                                    std::make_shared<Testing::FixedInstallation>()});
    }
    // The id holds a blank, a slash and an ampersand on purpose: each has to be escaped in a
    // query. The first flag is the test setting that admits loopback http, the second is
    // sendDeviceName.
    BenchmarkUploadSettings Local() const {
        return {backend->httpUrl(SpreadsheetResponder::Path), "doc 1/&x", true, false};
    }
    // Runs frames until an answer arrives; counts every answer.
    template <class Done>
    void RunUntil(Done done) {
        // At most 3600 frames, so an answer that never comes ends as a failed expectation in the
        // test and not as a hang.
        for (int i = 0; i < 60 * 60 && !done(); ++i)
            runtime->RunFrame();
    }
    struct Check {
        int answers = 0;
        std::string message;
        bool success = false;
    };
    Check RunCheck(SpreadsheetUploader& uploader) {
        Check check;
        // The callback writes into the local check by reference, so the frames that deliver the
        // answer have to run before this function returns.
        uploader.ConnectionCheck("doc 1/&x", BenchmarkSpreadsheet::fpsWorksheetId,
                                 [&check](const std::string& m, bool ok) {
                                     ++check.answers;
                                     check.message = m;
                                     check.success = ok;
                                 });
        RunUntil([&] { return check.answers > 0; });
        // A late second answer would come in these frames.
        for (int i = 0; i < 5; ++i)
            runtime->RunFrame();
        return check;
    }
    // Collects every answer in a list, so comparing it with a one-element vector checks the text
    // and the single call together. An upload without an answer returns an empty list.
    std::vector<std::string> RunUpload(SpreadsheetUploader& uploader, Fields row) {
        std::vector<std::string> answers;
        uploader.Upload("doc 1/&x", BenchmarkSpreadsheet::fpsWorksheetId, std::move(row),
                        [&answers](const std::string& m) { answers.push_back(m); });
        RunUntil([&] { return !answers.empty(); });
        for (int i = 0; i < 5; ++i)
            runtime->RunFrame();
        return answers;
    }

    std::optional<SpreadsheetResponder> responder;
};

TEST_F(SpreadsheetUploaderTest, TheCheckCarriesBothIdsEscaped) {
    auto uploader = Uploader(Local());
    const Check check = RunCheck(uploader);
    EXPECT_EQ(check.answers, 1);
    EXPECT_TRUE(check.success);
    EXPECT_EQ(check.message, "Connection established");
    const auto checks = responder->checks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].spreadsheetId, "doc 1/&x");
    EXPECT_EQ(checks[0].worksheetId, "2.4.1 FPS_Data");
    // The raw query is compared as well, because the decoded ids alone would not show the form of
    // the escapes: a blank is %20, not a plus sign, the slash %2F and the ampersand %26. An
    // unescaped ampersand would end the id early.
    EXPECT_EQ(checks[0].rawQuery, "spreadsheet_id=doc%201%2F%26x&worksheet_id=2.4.1%20FPS_Data");
}

TEST_F(SpreadsheetUploaderTest, TheFormCarriesTheDeviceThenTheRowInOrder) {
    auto uploader = Uploader(Local());
    const Fields row{{"HD", "True"}, {"Avg FPS", "60.0"}, {"Messages Received", "Log:12;War:3"}};
    EXPECT_EQ(RunUpload(uploader, row), std::vector<std::string>{"Upload successful"});
    const auto rows = responder->rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].spreadsheetId, "doc 1/&x");
    EXPECT_EQ(rows[0].worksheetId, "2.4.1 FPS_Data");
    const std::string alias = SpreadsheetUploader::DeviceAlias("install-0001");
    // The form repeats the same two keys for each field, so only the order ties a value to its
    // description. Four device pairs and three row pairs make 14 entries.
    const Fields want{
        {"description", "Test Time"},
        {"value", "30-12-2026 17:05:09"},
        {"description", "Device Model"},
        {"value", "Bench Board"},
        {"description", "Device Name"},
        {"value", alias},
        {"description", "Operating System"},
        {"value", "Linux 6.1"},
        {"description", "HD"},
        {"value", "True"},
        {"description", "Avg FPS"},
        {"value", "60.0"},
        {"description", "Messages Received"},
        {"value", "Log:12;War:3"},
    };
    EXPECT_EQ(rows[0].fields, want);
    // Seven characters of "device-" and eight hex digits make 15; the search for other characters
    // therefore starts at index 7. The alias depends on the installation id, so a second id has to
    // give another one.
    EXPECT_EQ(alias.size(), 15u);
    EXPECT_EQ(alias.rfind("device-", 0), 0u);
    EXPECT_EQ(alias.find_first_not_of("0123456789abcdef", 7), std::string::npos);
    EXPECT_NE(alias, SpreadsheetUploader::DeviceAlias("install-0002"));

    // The real name only when the settings opt in.
    auto named = Local();
    named.sendDeviceName = true;
    auto namedUploader = Uploader(named);
    RunUpload(namedUploader, {});
    ASSERT_EQ(responder->rows().size(), 2u);
    // Pairs lie flat in the list, so index 5 is the value of the third pair (2 * 2 + 1), the
    // device name.
    EXPECT_EQ(responder->rows()[1].fields[5].second, "Alice's phone");
}

TEST_F(SpreadsheetUploaderTest, EachFaultAnswersOnceAsAFailureWithinTheTimeOut) {
    struct Case {
        const char* name;
        std::optional<SpreadsheetFault> fault;
        std::optional<std::string> answer;
        const char* logged;
    };
    // A case sets either a fault or a literal answer, never both; the loop picks its way of
    // scripting by which one is there. The trailing blank shows that the success text is compared
    // exactly: one extra character makes it a failure.
    const Case cases[] = {
        {"http error", SpreadsheetFault::HttpError, std::nullopt, "HTTP 500"},
        {"http error with body", SpreadsheetFault::HttpErrorWithBody, std::nullopt, "HTTP 503: Service unavailable"},
        {"empty body", SpreadsheetFault::EmptyBody, std::nullopt, "no body (HTTP 200)"},
        {"garbage", SpreadsheetFault::Garbage, std::nullopt, "not a script answer"},
        {"stall", SpreadsheetFault::Stall, std::nullopt, "timed out"},
        {"trailing blank", std::nullopt, std::string("Connection established "), "Connection established "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Logged looks through the messages, so those of the case before have to go, or an old
        // line could satisfy this one.
        messages.clear();
        auto uploader = Uploader(Local());
        // One second keeps the stall case short, and the limit of five seconds below leaves room
        // for the frames around it. The time is taken from the steady clock, so it is real time
        // and not game time.
        uploader.setTimeoutSeconds(1.0);
        if (c.fault) {
            responder->ScriptFault(*c.fault);
        } else {
            // The literal answer takes the place of the responder's own script on this path, which
            // is why Install runs again at the end of such a case.
            backend->ClearScripts();
            Tools::TestBackend::ScriptedAnswer answer;
            answer.body = *c.answer;
            backend->Script(SpreadsheetResponder::Path, answer);
        }
        const auto started = std::chrono::steady_clock::now();
        const Check check = RunCheck(uploader);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_EQ(check.answers, 1);
        EXPECT_FALSE(check.success);
        EXPECT_EQ(check.message, "Error. Check Console");
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
        if (!c.fault) responder->Install(*backend);
    }
    // The upload answers its faults the same way.
    auto uploader = Uploader(Local());
    responder->ScriptFault(SpreadsheetFault::HttpErrorWithBody);
    EXPECT_EQ(RunUpload(uploader, {{"HD", "True"}}), std::vector<std::string>{"Error. Check Console"});
    // An upload answered with a fault leaves no recorded row.
    EXPECT_TRUE(responder->rows().empty());
}

TEST_F(SpreadsheetUploaderTest, NoRequestLeavesWithoutAnAcceptedEndpoint) {
    // Each case breaks one condition on the endpoint: none set, loopback http without its flag,
    // http to another host with the flag on, and a text that is no address.
    const std::pair<const char*, BenchmarkUploadSettings> cases[] = {
        {"release settings", BenchmarkUploadSettings{}},
        {"loopback http without the test setting",
         BenchmarkUploadSettings{backend->httpUrl(SpreadsheetResponder::Path), "doc", false, false}},
        {"other http host", BenchmarkUploadSettings{"http://example.invalid/exec", "doc", true, false}},
        {"not an address", BenchmarkUploadSettings{"exec", "doc", true, false}},
    };
    for (const auto& [name, settings] : cases) {
        SCOPED_TRACE(name);
        messages.clear();
        auto uploader = Uploader(settings);
        const Check check = RunCheck(uploader);
        EXPECT_EQ(check.answers, 1);
        EXPECT_FALSE(check.success);
        EXPECT_EQ(check.message, "Error. Check Console");
        EXPECT_EQ(RunUpload(uploader, {}), std::vector<std::string>{"Error. Check Console"});
        // The ids in the settings and the one passed by the helpers all contain "doc", so this one
        // search shows that no logged message gives a document id away.
        for (const auto& m : messages)
            EXPECT_EQ(m.find("doc"), std::string::npos) << m;
    }
    // The log is read after all the cases, so a single request from any check or upload would fail
    // here.
    EXPECT_TRUE(backend->RequestLog().empty());
}

} // namespace
} // namespace Vellgate::Debug
