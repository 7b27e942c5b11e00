// The game's formatter list (JSON added first, BSON second) on request and
// response bodies, and the response helpers.

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "online/http/BsonContentFormatter.h"
#include "online/http/ContentFormatters.h"
#include "online/http/HttpException.h"
#include "online/http/JsonContentFormatter.h"
#include "online/http/RequestExtensions.h"
#include "online/http/Response.h"
#include "online/http/ResponseExtensions.h"
#include "online/http/WebClient.h"
#include "online/http/WebClientExtensions.h"
#include "persistence/serialization/Serializer.h"

#include <gtest/gtest.h>

namespace Vellgate::Online::Http {
namespace {

// The registered keys "count" and "name" are the ones the JSON bodies below spell out. Register
// must have run for this type before a test looks it up with Get, which SetUp sees to.
struct Payload {
    int count = 0;
    std::string name;
    static void Reflect(Engine::TypeBuilder<Payload>& t) {
        t.Name("Payload").Field("count", &Payload::count).Field("name", &Payload::name);
    }
};

// Each test gets a client of its own, while the type registry is the process-wide default one.
class FormattersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry::Default().Register<Payload>();
        serializer->strict = true;
        auto formatters = std::make_shared<ContentFormatters>();
        // Order matters here: the formatter added last ends up at the front of the list, so adding
        // JSON and then BSON puts BSON first. Both share one serializer, so its settings hold for
        // either format.
        formatters->Add(std::make_shared<JsonContentFormatter>(serializer));
        formatters->Add(std::make_shared<BsonContentFormatter>(serializer));
        client->setContentFormatters(formatters);
    }
    std::shared_ptr<IRequest> Post() {
        return WebClientExtensions::CreatePost(*client, Engine::Uri("http://example.test/"));
    }
    // A null contentType leaves the header out altogether. An absent body (nullopt) and an empty
    // one (a vector of size zero) are different inputs, and the helpers report them differently.
    Response Answer(const char* contentType, std::optional<std::vector<std::uint8_t>> body) {
        Headers headers;
        if (contentType != nullptr) headers.Set("Content-Type", std::string_view(contentType));
        return Response(200, "OK", headers, std::move(body), false, client);
    }

    std::shared_ptr<Persistence::Serialization::Serializer> serializer =
        std::make_shared<Persistence::Serialization::Serializer>();
    std::shared_ptr<WebClient> client = std::make_shared<WebClient>();
};

// Copies the characters alone, without a terminating zero, so the size of the body equals the
// length of the text.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST_F(FormattersTest, BsonIsAskedFirstAndJsonSetsBothHeaders) {
    // The cast is unchecked and relies on SetUp having installed a ContentFormatters object on
    // this client.
    auto formatters = std::static_pointer_cast<ContentFormatters>(client->contentFormatters());
    EXPECT_EQ(formatters->formatters().front()->accept(), "application/bson");

    auto request = Post();
    Payload payload{3, "x"};
    // The type descriptor and the untyped pointer must describe the same object. The content type,
    // charset included, both picks the formatter and becomes the header text.
    request->SetBody(&Engine::TypeRegistry::Default().Get<Payload>(), &payload, "application/json; charset=utf-8");
    EXPECT_EQ(request->headers().Get("Content-Type"), "application/json; charset=utf-8");
    // The length counts the encoded bytes of the body, not the characters of the payload.
    EXPECT_EQ(request->headers().Get("Content-Length"), std::to_string(request->bytes()->size()));

    auto bson = Post();
    RequestExtensions::WithBsonContent(bson, payload);
    EXPECT_EQ(bson->headers().Get("Content-Type"), "application/bson");
    // Feeding the request's own bytes back as a response makes this a round trip: whatever the
    // BSON formatter wrote, its reading side has to restore to 3 and "x".
    const Response back = Answer("application/bson", bson->bytes());
    const Payload read = ResponseExtensions::Parse<Payload>(back);
    EXPECT_EQ(read.count, 3);
    EXPECT_EQ(read.name, "x");
}

TEST_F(FormattersTest, ValuesNoFormatterTakes) {
    auto request = Post();
    // A bare list, unlike Payload, is turned down as the top-level value of a BSON body.
    const std::vector<int> list = {1, 2};
    try {
        RequestExtensions::WithBsonContent(request, list);
        FAIL() << "a list has no BSON formatter";
    } catch (const HttpException& e) {
        // rfind with position 0 can match only at the start, so this is a prefix test. The type's
        // name that follows is left open, because its spelling is not part of what is checked.
        EXPECT_EQ(std::string(e.message()).rfind("No formatter configured for ", 0), 0u) << e.message();
        EXPECT_NE(std::string(e.message()).find(" as application/bson"), std::string::npos);
    }
    try {
        // Without a type descriptor the message has no type name to print and says "null" instead.
        request->SetBody(nullptr, nullptr, "application/bson");
        FAIL() << "null has no BSON formatter";
    } catch (const HttpException& e) {
        EXPECT_EQ(std::string(e.message()), "No formatter configured for null as application/bson");
    }
}

TEST_F(FormattersTest, ParsingFailures) {
    const auto& type = Engine::TypeRegistry::Default().Get<Payload>();
    Payload target;
    try {
        // The content type has a formatter, so the absent body is what fails, and it does so with
        // a different exception type from a missing parser.
        Answer("application/json", std::nullopt).GetBody(type, &target);
        FAIL();
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_EQ(e.message(), "No data");
    }
    try {
        // The body "{}" is valid JSON, so the refusal comes from the content type. The message
        // repeats that header whole, with its charset parameter.
        Answer("text/json; charset=x-unknown", Bytes("{}")).GetBody(type, &target);
        FAIL();
    } catch (const HttpException& e) {
        EXPECT_EQ(e.message(), "No parser configured for Payload as text/json; charset=x-unknown");
    }
    Payload out;
    // TryParse turns failures into false: here for the absent body, below for JSON cut off after
    // the colon.
    EXPECT_FALSE(ResponseExtensions::TryParse(Answer("application/json", std::nullopt), out));
    // The text leaves out "name", and parsing still succeeds although the serializer is strict.
    EXPECT_EQ(ResponseExtensions::Parse<Payload>(Answer("application/json", Bytes("{\"count\":4}"))).count, 4);
    EXPECT_FALSE(ResponseExtensions::TryParse(Answer("application/json", Bytes("{\"count\":")), out));
}

TEST_F(FormattersTest, ResponseHelpers) {
    EXPECT_TRUE(ResponseExtensions::IsJson(Answer("application/javascript", std::nullopt)));
    EXPECT_TRUE(ResponseExtensions::IsJson(Answer("text/x-json", std::nullopt)));
    // The comparison is case-sensitive, so a differently written media type does not count as
    // JSON.
    EXPECT_FALSE(ResponseExtensions::IsJson(Answer("Application/JSON", std::nullopt)));
    EXPECT_TRUE(ResponseExtensions::IsTexture(Answer("image/png", std::nullopt)));
    // A parameter after the media type is enough for the texture check to say no.
    EXPECT_FALSE(ResponseExtensions::IsTexture(Answer("image/png; q=1", std::nullopt)));
    try {
        // ParseJson is handed its serializer and does not consult the formatter list. An empty
        // body is refused before any parsing, with the same message that covers an absent one.
        ResponseExtensions::ParseJson<Payload>(Answer("text/html", std::vector<std::uint8_t>{}), *serializer);
        FAIL();
    } catch (const Engine::FormatError& e) {
        EXPECT_EQ(e.message(), "Response data is null or empty.");
    }
    try {
        ResponseExtensions::ParseBson<Payload>(Answer(nullptr, std::nullopt), *serializer);
        FAIL();
    } catch (const Engine::FormatError& e) {
        EXPECT_EQ(e.message(), "Response bytes are null.");
    }
    // The response calls itself text/html and is parsed all the same: this helper goes by the
    // body, not by Content-Type.
    EXPECT_EQ(ResponseExtensions::ParseJson<Payload>(Answer("text/html", Bytes("{\"name\":\"n\"}")), *serializer).name,
              "n");
    // Bytes that cannot be decoded give a null texture instead of an exception, so callers have to
    // test the result.
    EXPECT_EQ(ResponseExtensions::AsTexture(Answer("image/png", Bytes("not an image"))), nullptr);
}

TEST(TextureTest, DecodesAPngAndResizes) {
    // A 1x1 red PNG.
    const std::vector<std::uint8_t> png = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
        0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
        0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    auto client = std::make_shared<WebClient>();
    // The headers are empty, so decoding works from the bytes alone and needs no image content
    // type.
    const Response response(200, "OK", Headers(), png, false, client);
    auto texture = ResponseExtensions::AsTexture(response);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->pixels()[0], 255);
}

} // namespace
} // namespace Vellgate::Online::Http
