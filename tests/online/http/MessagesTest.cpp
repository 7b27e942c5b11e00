// Headers, content types, status texts, requests and the helpers that
// build queries and dumps.

#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"
#include "online/http/ContentType.h"
#include "online/http/Headers.h"
#include "online/http/HttpClock.h"
#include "online/http/HttpStatus.h"
#include "online/http/IResponse.h"
#include "online/http/Request.h"
#include "online/http/RequestExtensions.h"
#include "online/http/Response.h"
#include "online/http/UriExtensions.h"
#include "online/http/Util.h"
#include "online/http/WebClient.h"
#include "online/http/WebClientExtensions.h"

#include <gtest/gtest.h>

namespace Vellgate::Online::Http {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::Uri;

// Keeps the raw bytes of the literal, so "h\xC3\xA9llo world" becomes 12 bytes although it has 11
// characters.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(HeadersTest, NamesAreNormalisedAndFoundInAnyCase) {
    // Most names get a capital at the start of each part and lower case after it, as X-FOO-bar
    // becomes X-Foo-Bar. The names etag, www-authenticate and te show that some have a spelling of
    // their own which that rule would miss.
    const std::pair<const char*, const char*> cases[] = {
        {"etag", "ETag"},           {"www-authenticate", "WWW-Authenticate"}, {"content-type", "Content-Type"},
        {"X-FOO-bar", "X-Foo-Bar"}, {"Content-Type", "Content-Type"},         {"te", "TE"}};
    for (const auto& [given, nice] : cases)
        EXPECT_EQ(Headers::NicifyName(given), nice) << given;

    Headers headers;
    // The name is normalised when it is stored, so ToString prints the usual spelling and not the
    // one passed in.
    headers.Set("content-type", std::string_view("text/plain"));
    EXPECT_TRUE(headers.Contains("CONTENT-TYPE"));
    EXPECT_EQ(headers.ToString(), "Content-Type: text/plain");
}

TEST(HeadersTest, BlankValuesRemoveAndDuplicateAddsFail) {
    Headers headers;
    headers.Set("X-Trace", std::string_view("a"));
    // A value of spaces alone counts as blank, and setting it takes the existing header away.
    headers.Set("X-Trace", std::string_view("   "));
    EXPECT_FALSE(headers.Contains("X-Trace"));
    // Adding an absent value is not an error and creates no entry, which the count of 0 confirms.
    headers.Add("X-Null", std::nullopt);
    EXPECT_EQ(headers.count(), 0);

    headers.Add("X-Once", std::string_view("1"));
    // Add refuses a name that is already there, compared without regard to case. Set replaces the
    // value, and Append joins the new one to the old with a comma and a space.
    EXPECT_THROW(headers.Add("x-once", std::string_view("2")), Engine::ArgumentError);
    headers.Set("X-Once", std::string_view("3"));
    EXPECT_EQ(headers.Get("X-Once"), "3");
    headers.Append("X-Once", std::string_view("4"));
    EXPECT_EQ(headers.Get("X-Once"), "3, 4");
    // A missing header reads as an empty string, so only Contains tells that the name is absent.
    EXPECT_EQ(headers.Get("Absent"), "");
}

TEST(HeadersTest, PointsInTimeAreWrittenAsUtc) {
    // The local zone is global state. It must be in place when Set converts the time, and it is
    // put back before the check so that other tests do not inherit it.
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan::FromHours(2)));
    Headers headers;
    headers.Set("Date", DateTime(2015, 10, 21, 9, 28, 0, DateTimeKind::Local));
    Engine::TimeZone::Reset();
    // 09:28 local time at two hours ahead of UTC is 07:28 GMT. The zone has been reset by now, so
    // the stored text proves that the conversion happened inside Set.
    EXPECT_EQ(headers.Get("Date"), "Wed, 21 Oct 2015 07:28:00 GMT");
}

TEST(HeadersTest, RetryAfterReadsSecondsOnlyWhenAllowed) {
    Engine::VirtualClock clock(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // Relative values are counted from this clock, which stands still, so the sums below can be
    // compared exactly.
    HttpClock::Install(&clock);
    const DateTime fallback(2000, 1, 1, DateTimeKind::Utc);
    // Each call uses a new Headers object, so no value carries over from the previous case.
    const auto read = [&](const char* value, bool allowDelta) {
        Headers headers;
        headers.Set("Retry-After", std::string_view(value));
        return headers.Get("Retry-After", fallback, allowDelta);
    };
    // A number is an offset from now: 120 seconds after midnight is 00:02:00.
    EXPECT_EQ(read("120", true), clock.utcNow().AddSeconds(120));
    // A negative number, a word, and a number where offsets are not allowed each give the fallback
    // and do not throw.
    EXPECT_EQ(read("-5", true), fallback);
    EXPECT_EQ(read("soon", true), fallback);
    EXPECT_EQ(read("120", false), fallback);
    // A full date is read whether or not offsets are allowed.
    EXPECT_EQ(read("Wed, 21 Oct 2015 07:28:00 GMT", false), DateTime(2015, 10, 21, 7, 28, 0, DateTimeKind::Utc));
    // The installed pointer refers to a local variable, so it has to be withdrawn before this
    // function returns.
    HttpClock::Install(nullptr);
}

TEST(ContentTypeTest, ParsesTypeSubtypeParametersAndCharset) {
    const ContentType json("Application/JSON; Charset=UTF-8");
    // Type and subtype are lowered to small letters. Parameter names are matched in any case, but
    // a parameter's value keeps its spelling.
    EXPECT_EQ(json.type(), "application");
    EXPECT_EQ(json.subType(), "json");
    EXPECT_EQ(json.GetParameter("CHARSET"), "UTF-8");
    ASSERT_NE(json.charsetEncoding(), nullptr);

    // Text without a slash is taken as the type, and the subtype stays empty.
    const ContentType bare("json");
    EXPECT_EQ(bare.type(), "json");
    EXPECT_EQ(bare.subType(), "");
    // A charset that is named but unknown gives null. That differs from a header that is missing
    // altogether, where UTF-8 is assumed, so callers must check the pointer.
    EXPECT_EQ(ContentType("text/plain; charset=no-such").charsetEncoding(), nullptr);

    const Headers none;
    EXPECT_EQ(none.contentType().type(), "");
    EXPECT_EQ(none.contentType().parameters(), nullptr);
    // Comparing addresses works because the encoding is one shared object handed out by reference.
    EXPECT_EQ(none.contentType().charsetEncoding(), &Engine::TextEncoding::Utf8());
}

TEST(StatusTest, PhrasesAndCategories) {
    EXPECT_EQ(HttpStatus::ToString(404), "Not Found");
    // A code without a known phrase still gives usable text that contains the number.
    EXPECT_EQ(HttpStatus::ToString(418), "Unknown 418");
    EXPECT_EQ(CategoryOf(0), ResponseCategory::Unknown);
    // Only codes in the known hundreds have a category. 299 counts as successful by its range,
    // while 0, 600 and -200 fall outside, and the minus sign is not ignored.
    EXPECT_EQ(CategoryOf(600), ResponseCategory::Unknown);
    EXPECT_EQ(CategoryOf(-200), ResponseCategory::Unknown);
    EXPECT_EQ(CategoryOf(299), ResponseCategory::Successful);
    EXPECT_EQ(CategoryOf(503), ResponseCategory::ServerError);
}

class RequestTest : public ::testing::Test {
protected:
    // Responses built in the tests take this client too, so it is kept for the length of the test.
    std::shared_ptr<WebClient> client = std::make_shared<WebClient>();
    std::shared_ptr<IRequest> Get(const char* url = "http://example.test/path") {
        return WebClientExtensions::CreateGet(*client, Uri(url));
    }
};

TEST_F(RequestTest, StatusMessageBodyAndOptions) {
    auto request = Get();
    // With no response yet, the text is the name of the state.
    EXPECT_EQ(request->statusMessage(), "None");
    request->setResponse(std::make_shared<Response>(404, "Not Found", Headers(), std::nullopt, false, client));
    // Response and state are set separately. Done only says that the exchange ended: with a 404
    // the request still does not count as successful.
    request->setState(RequestState::Done);
    EXPECT_EQ(request->statusMessage(), "404: Not Found");
    EXPECT_FALSE(request->isSuccessful());

    auto post = WebClientExtensions::CreatePost(*client, Uri("http://example.test/"), std::vector<std::uint8_t>{});
    // An empty body passed at creation is treated as no body, so there is no Content-Length
    // either.
    EXPECT_FALSE(post->bytes().has_value());
    EXPECT_FALSE(post->headers().Contains("Content-Length"));
    // Setting bytes later updates the header as well, so the two cannot drift apart through this
    // call.
    post->setBytes(std::vector<std::uint8_t>(10, 1));
    EXPECT_EQ(post->headers().Get("Content-Length"), "10");

    RequestExtensions::WithTimeout(post, 2.0f);
    EXPECT_EQ(RequestExtensions::GetOption(*post, Option::Timeout, 0.0f), 2.0f);
    // The type of the fallback decides the type asked for. The option holds a float, so asking
    // with the integer 0 throws rather than converting.
    EXPECT_THROW(RequestExtensions::GetOption(*post, Option::Timeout, 0), Engine::InvalidCastError);
    // This option was not set on the request, so the fallback 8 comes back.
    EXPECT_EQ(RequestExtensions::GetOption(*post, Option::MaxRedirectCount, 8), 8);
}

TEST_F(RequestTest, DefaultOptionsAreCopiedIntoNewRequests) {
    // The default has to be set before the request is created, because creation is when it is
    // copied.
    client->setDefaultMaxBackOffTime(60.0f);
    auto request = Get();
    EXPECT_EQ(RequestExtensions::GetOption(*request, Option::MaxBackOffTime, 0.0f), 60.0f);
    RequestExtensions::WithMaxBackOffTime(request, 5.0f);
    // The request owns its copy: lowering it to 5 leaves the client's 60 alone for later requests.
    EXPECT_EQ(client->defaultMaxBackOffTime(), 60.0f);
}

TEST(BodyTextTest, CharacterLimitCountsTheWholeBody) {
    Headers headers;
    headers.Set("Content-Type", std::string_view("text/plain; charset=utf-8"));
    const std::optional<std::vector<std::uint8_t>> body = Bytes("h\xC3\xA9llo world");
    std::int32_t total = 0;
    // The limit counts characters, not bytes. Five characters here take six bytes, because the
    // accented letter has two, and it must not be cut in half.
    EXPECT_EQ(Util::ContentAsString(body, headers, 5, total), "h\xC3\xA9llo");
    // The total covers the whole body, 11 characters, even though only 5 were returned. That lets
    // a caller work out how much was left off.
    EXPECT_EQ(total, 11);
    EXPECT_EQ(Util::ContentAsString(body, headers, Util::NoCharLimit, total), "h\xC3\xA9llo world");
    EXPECT_FALSE(Util::ContentAsString(std::nullopt, headers, 5, total).has_value());
    // An absent body gives no text, and the total is written as 0 instead of keeping the 11 from
    // before.
    EXPECT_EQ(total, 0);
}

TEST(UriExtensionsTest, QueryParametersAreEscapedAndAppended) {
    const Uri bare("http://example.test/a");
    // A space is written as %20, not as a plus sign.
    EXPECT_EQ(UriExtensions::WithQueryParameter(bare, "code", std::string_view("A B")).query(), "?code=A%20B");
    // When a query is already there, the new pair is joined with an ampersand and the old one
    // stays untouched.
    EXPECT_EQ(
        UriExtensions::WithQueryParameter(Uri("http://example.test/a?a=1"), "code", std::string_view("A B")).query(),
        "?a=1&code=A%20B");
    // An absent value and an empty one differ: the first writes the name alone, the second the
    // name and an equals sign.
    const std::vector<UriExtensions::QueryParameter> pairs = {{"x", std::nullopt}, {"y", std::string()}};
    EXPECT_EQ(UriExtensions::WithQueryParameters(bare, &pairs).query(), "?x&y=");
    // A null list means nothing to add, and the address comes back equal. An empty name, by
    // contrast, is an error.
    EXPECT_EQ(UriExtensions::WithQueryParameters(bare, nullptr), bare);
    EXPECT_THROW(UriExtensions::WithQueryParameter(bare, "", std::nullopt), Engine::ArgumentError);
    EXPECT_TRUE(UriExtensions::IsHttps(Uri("HTTPS://example.test/")));
}

TEST_F(RequestTest, ContentAndHeaderHelpers) {
    auto request = Get();
    // Absent content leaves the content type out too, so no header describes a body that does not
    // exist.
    RequestExtensions::WithContent(request, std::nullopt, "text/plain");
    EXPECT_FALSE(request->bytes().has_value());
    EXPECT_FALSE(request->headers().Contains("Content-Type"));
    // An empty content type still stores the body and merely sets no header.
    RequestExtensions::WithContent(request, Bytes("abc"), "");
    EXPECT_EQ(request->bytes()->size(), 3u);
    EXPECT_FALSE(request->headers().Contains("Content-Type"));
    RequestExtensions::WithHeader(request, "X-Trace", "1");
    RequestExtensions::WithHeader(request, "X-Trace", "");
    EXPECT_FALSE(request->headers().Contains("X-Trace"));
}

TEST_F(RequestTest, DumpOfAFreshGet) {
    auto request = Get();
    request->headers().Set("X-Trace", std::string_view("7"));
    // The full text is compared, so section order, the dash lines between sections and the missing
    // final newline are all fixed. X-Trace is the only header listed, so creating a GET adds none
    // of its own that the dump would show.
    EXPECT_EQ(RequestExtensions::CreateDump(*request), "GET http://example.test/path\n"
                                                       "Status is \"None\", request completed in 0 seconds\n"
                                                       "-\nRequest headers:\nX-Trace: 7\n"
                                                       "-\nRequest has no body\n"
                                                       "No response (NULL)");
}

TEST_F(RequestTest, DumpTruncatesLongTextAndBinaryBodies) {
    auto request = Get();
    Headers jsonHeaders;
    jsonHeaders.Set("Content-Type", std::string_view("application/json"));
    // Text is cut at 1000 characters by default, so 3000 leave the 2000 named in the closing note.
    const std::string longText(3000, 'a');
    request->setResponse(std::make_shared<Response>(200, "OK", jsonHeaders, Bytes(longText), false, client));
    const std::string text = RequestExtensions::CreateDump(*request, RequestDumpOption::ResponseBody);
    EXPECT_EQ(text, "GET http://example.test/path\n-\nResponse body:\n" + std::string(1000, 'a') +
                        "\n--truncated 2000 more chars--");

    std::vector<std::uint8_t> binary(100);
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<std::uint8_t>(i);
    // With no Content-Type the body is dumped as hexadecimal rows instead of text.
    request->setResponse(std::make_shared<Response>(200, "OK", Headers(), binary, false, client));
    // The last argument allows two rows of 16 bytes: 32 of the 100 bytes are shown, and 68 remain
    // for the note.
    const std::string hex = RequestExtensions::CreateDump(*request, RequestDumpOption::ResponseBody, 0, 2);
    // A row is its offset in hexadecimal, 16 byte values and a text column in which unprintable
    // bytes become dots. The second row therefore starts at 00000010, which is 16.
    const std::string expectedHead =
        "GET http://example.test/path\n-\nResponse body:\n00000000 00 01 02 03 04 05 06 07 "
        "08 09 0A 0B 0C 0D 0E 0F ................\n00000010 10 11 ";
    EXPECT_EQ(hex.substr(0, expectedHead.size()), expectedHead);
    // The note stands after a blank line, unlike the one for text, which follows a single newline.
    EXPECT_NE(hex.find("\n\n--truncated 68 more bytes--"), std::string::npos);
}

TEST_F(RequestTest, DumpRedactsCredentials) {
    auto request = Get();
    request->headers().Set("Authorization", std::string_view("Bearer secret"));
    request->headers().Set("Cookie", std::string_view("id=secret"));
    Headers responseHeaders;
    responseHeaders.Set("Set-Cookie", std::string_view("id=secret"));
    request->setResponse(std::make_shared<Response>(200, "OK", responseHeaders, std::nullopt, false, client));
    const std::string dump = RequestExtensions::CreateDump(*request);
    // All three header values contain the same word, so this one search covers Authorization,
    // Cookie and Set-Cookie. The dump is printed if it fails.
    EXPECT_EQ(dump.find("secret"), std::string::npos) << dump;
    // The names stay visible, so a reader can still see that the headers were sent.
    EXPECT_NE(dump.find("Authorization: <redacted>"), std::string::npos);
    EXPECT_NE(dump.find("Set-Cookie: <redacted>"), std::string::npos);
    EXPECT_NE(dump.find("Response has no body"), std::string::npos);
}

} // namespace
} // namespace Vellgate::Online::Http
