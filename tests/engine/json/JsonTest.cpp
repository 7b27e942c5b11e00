#include "engine/base/Errors.h"
#include "engine/base/MemoryStream.h"
#include "engine/json/JsonFormatError.h"
#include "engine/json/JsonParser.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/Value.h"
#include "engine/json/ValueDictionary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Engine::Json;

namespace {

Value Dict(std::initializer_list<std::pair<const char*, Value>> entries) {
    ValueDictionary d;
    for (const auto& [k, v] : entries)
        d.Set(k, v);
    return Value(std::move(d));
}
Value List(std::initializer_list<Value> items) { return Value(Value::List(items)); }
Value I(std::int64_t v) { return Value(v); }
std::string Write(const Value& v, bool indent) {
    std::string out;
    JsonWriter w(out, indent);
    w.WriteValue(v);
    return out;
}

TEST(JsonWriterTest, IndentedExampleByteForByte) {
    const Value v = Dict({{"a", I(1)}, {"b", List({I(1), I(2)})}, {"c", Dict({})}});
    EXPECT_EQ(Write(v, true), "{\n  \"a\": 1,\n  \"b\": [\n    1,\n    2\n  ],\n  \"c\": {}\n}");
    EXPECT_EQ(Write(v, false), "{\"a\":1,\"b\":[1,2],\"c\":{}}");
    EXPECT_EQ(Write(List({}), true), "[]");
}

TEST(JsonWriterTest, StringsArePureAscii) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"h\xC3\xA9llo", "\"h\\u00e9llo\""},
        {"a\tb/c", "\"a\\tb/c\""},
        {"q\"\\", "\"q\\\"\\\\\""},
        {std::string("\x01\x7F", 2), "\"\\u0001\\u007f\""},
        {"\xF0\x9F\x98\x80", "\"\\ud83d\\ude00\""},
        {"\b\f\n\r", "\"\\b\\f\\n\\r\""},
        {"\xFF", "\"\\ufffd\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Write(Value(c.in), false), c.out) << c.in;
}

TEST(JsonWriterTest, NumberForms) {
    struct Case {
        std::function<void(JsonWriter&)> write;
        const char* out;
    };
    const Case cases[] = {
        {[](JsonWriter& w) { w.Double(0.1 + 0.2); }, "0.3"},
        {[](JsonWriter& w) { w.Double(1e15); }, "1E+15"},
        {[](JsonWriter& w) { w.Double(1e-5); }, "1E-05"},
        {[](JsonWriter& w) { w.Single(10000000.0f); }, "1E+07"},
        {[](JsonWriter& w) { w.Int64(-42); }, "-42"},
        {[](JsonWriter& w) { w.UInt64(18446744073709551615ull); }, "18446744073709551615"},
        {[](JsonWriter& w) { w.WriteDecimal(Decimal::Parse("12.50")); }, "12.50"},
        {[](JsonWriter& w) { w.Double(std::nan("")); }, "\"NaN\""},
        {[](JsonWriter& w) { w.Single(-INFINITY); }, "\"-Infinity\""},
    };
    for (const Case& c : cases) {
        std::string out;
        JsonWriter w(out, false);
        c.write(w);
        EXPECT_EQ(out, c.out);
    }
}

// Where the writer's fast paths end the text must still come out exact:
// past the precomputed indentation, in chunks through a sink, and after an
// error stops the writing.
TEST(JsonWriterTest, TextIsExactWhereverTheBufferEnds) {
    constexpr int depth = 150; // 300 spaces: deeper than the one-copy line break
    std::string expected;
    for (int i = 0; i < depth; ++i)
        expected += (i == 0 ? "" : "\n" + std::string(2 * i, ' ')) + "[";
    expected += "]"; // the innermost is empty: no line break inside
    for (int i = depth - 2; i >= 0; --i)
        expected += "\n" + std::string(2 * i, ' ') + "]";
    std::string deep;
    {
        JsonWriter w(deep, true, nullptr, depth + 1);
        for (int i = 0; i < depth; ++i)
            w.BeginArray();
        for (int i = 0; i < depth; ++i)
            w.EndArray();
    }
    EXPECT_EQ(deep, expected);

    Value::List items;
    for (int i = 0; i < 20000; ++i)
        items.push_back(Value("item \xC3\xA9 " + std::to_string(i)));
    const Value big{Value::List(items)};
    Engine::MemoryStream sink;
    std::string chunk;
    {
        JsonWriter w(chunk, true, &sink);
        w.WriteValue(big);
        w.Flush();
    }
    const std::vector<std::uint8_t> sunk = sink.ToArray();
    EXPECT_EQ(std::string(sunk.begin(), sunk.end()), Write(big, true));
    EXPECT_TRUE(chunk.empty());

    std::string partial;
    int self = 0;
    {
        JsonWriter w(partial, false);
        w.BeginArray(&self);
        w.String("a");
        EXPECT_THROW(w.BeginArray(&self), Engine::InvalidOperationError);
    }
    EXPECT_EQ(partial, "[\"a\"") << "what was written stays";
}

TEST(JsonParserTest, LenientCases) {
    struct Case {
        const char* text;
        bool ignoreCase;
        Value expected;
    };
    const Case cases[] = {
        {"[1 2 3]", true, List({I(1), I(2), I(3)})},
        {"[,1,,2,]", true, List({I(1), I(2)})},
        {"{\"a\":1 \"b\":2}", true, Dict({{"a", I(1)}, {"b", I(2)}})},
        {"{\"a\":1,\"A\":2}", true, Dict({{"a", I(2)}})},
        {"{\"a\":1,\"A\":2}", false, Dict({{"a", I(1)}, {"A", I(2)}})},
        {"{\"a\": tru}", true, Dict({{"a", Value()}})},
        {"[tru]", true, Value()},
        {"[1 : 2]", true, Value()},
        {"{\"a\" 1}", true, Value()},
        {"{\"a\":[1,{\"b\":2}", true, Value()},
        {"[1, }]", true, List({I(1), Value()})},
        {"\"\\u00e9\\q\\/\"", true, Value("\xC3\xA9/")},
        {"\"\\ud83d\\ude00\"", true, Value("\xF0\x9F\x98\x80")},
        {"\"cut", true, Value("cut")},
        {"12", true, I(12)},
        {"12.0", true, Value(12.0)},
        {"1E-05", true, Value(1e-5)},
        {"-abc", true, I(0)},
        {"18446744073709551615", true, Value(std::uint64_t{18446744073709551615ull})},
        {"99999999999999999999", true, Value(1e20)},
        {"true  ", true, Value(true)},
        {"null", true, Value()},
        {"{} trailing", true, Dict({})},
        {"\xEF\xBB\xBF[1]", true, List({I(1)})},
    };
    for (const Case& c : cases) {
        JsonParseOptions o;
        o.ignoreCase = c.ignoreCase;
        EXPECT_EQ(JsonParser::Parse(c.text, o), c.expected) << c.text;
    }
}

TEST(JsonParserTest, RepeatedKeyKeepsFirstSpelling) {
    const Value v = JsonParser::Parse("{\"Max\":1,\"max\":2}");
    ASSERT_EQ(v.asDictionary().entries().size(), 1u);
    EXPECT_EQ(v.asDictionary().entries()[0].key, "Max");
    EXPECT_EQ(*v.asDictionary().Find("MAX"), I(2));
}

TEST(JsonParserTest, LenientErrors) {
    for (const char* text : {"   ", "[1 ", "\"\\u12", "\"\\u12zz\""}) {
        EXPECT_THROW(JsonParser::Parse(text), Engine::FormatError) << text;
    }
}

TEST(JsonParserTest, StrictModeReportsMalformedInput) {
    JsonParseOptions strict;
    strict.strict = true;
    EXPECT_EQ(JsonParser::Parse(" {\"a\": [1, 2.5, \"x\", true, null]} ", strict),
              Dict({{"a", List({I(1), Value(2.5), Value("x"), Value(true), Value()})}}));
    for (const char* text : {"[1 2]", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "tru", "01", "1.", "-", "\"\\q\"", "\"a\nb\"",
                             "{} x", "[", "{\"a\":", "\"\xFF\"", ""}) {
        EXPECT_THROW(JsonParser::Parse(text, strict), Engine::FormatError) << text;
    }
}

// A file's reader points at the place: line and column (in characters, so
// the "é" counts once), the problem without the reader's wording.
TEST(JsonParserTest, FailuresSayWhere) {
    struct Case {
        std::string text;
        bool refuseRepeats;
        std::string located;
    };
    const Case cases[] = {
        {"{\n  \"a\": [1,]\n}", false, "unexpected character (line 2, column 11)"},
        {"{\"\xC3\xA9\": tru}", false, "invalid literal (line 1, column 10)"},
        {"[1,\n", false, "the text ends too early (line 2, column 1)"},
        {"{\"a\": 1,\n \"a\": 2}", true, "key 'a' is given twice (line 2, column 2)"},
        {"{\"a\": {\"b\": 1, \"b\": 2}}", true, "key 'b' is given twice (line 1, column 16)"},
        {std::string(129, '['), false, "nested deeper than 128 levels (line 1, column 129)"},
    };
    for (const Case& c : cases) {
        JsonParseOptions strict;
        strict.strict = true;
        strict.refuseRepeatedKeys = c.refuseRepeats;
        try {
            JsonParser::Parse(c.text, strict);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const JsonFormatError& error) {
            EXPECT_EQ(error.Located(), c.located) << c.text;
        }
    }
    JsonParseOptions replacing;
    replacing.strict = true;
    EXPECT_EQ(JsonParser::Parse("{\"a\": 1, \"a\": 2}", replacing), Dict({{"a", I(2)}}));
}

TEST(JsonParserTest, NestingIsBounded) {
    const std::string deep(100000, '[');
    EXPECT_THROW(JsonParser::Parse(deep), Engine::FormatError);
    const std::string ok = std::string(128, '[') + std::string(128, ']');
    EXPECT_NO_THROW(JsonParser::Parse(ok));
    const std::string over = std::string(129, '[') + std::string(129, ']');
    EXPECT_THROW(JsonParser::Parse(over), Engine::FormatError);
}

TEST(JsonRoundTripTest, WrittenTreesReadBack) {
    const Value v = Dict({{"name", Value("h\xC3\xA9 \"q\"\n")},
                          {"n", I(-5)},
                          {"big", Value(std::uint64_t{18446744073709551615ull})},
                          {"f", Value(0.5)},
                          {"list", List({Dict({{"x", Value(false)}}), List({})})}});
    for (bool indent : {true, false})
        EXPECT_EQ(JsonParser::Parse(Write(v, indent)), v);
}

} // namespace
