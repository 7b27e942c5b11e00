/*
 * Exercises the serializer from typed objects to JSON or BSON and back, mostly on small types
 * declared here. Each struct lists its fields in Reflect, and SetUp registers the types that are
 * to be converted in the default registry, which must happen before a conversion. Writing goes
 * from object to text or bytes; reading first makes a tree of Value and then converts that into
 * the target type, which is where names are matched, numbers rounded and errors raised. Tests
 * change options on the fixture's own serializer, which is new for each test. The local time zone
 * is shared by the whole process, so TearDown puts it back.
 */
#include "persistence/serialization/Serializer.h"

#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/Guid.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/TimeZone.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/serialization/ConversionError.h"
#include "persistence/serialization/SerializerExtensions.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Vellgate::Persistence::Serialization;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace SerializerTestTypes {

// The named values end at 2, so 3 and 7 serve below as numbers without a name.
enum class Shade { Red = 0, Yellow = 1, Green = 2 };
// Flags without a zero member, with one named multi-bit combination.
enum class Perk : std::int32_t { Magnet = 1, Shield = 2, Boost = 4, Guard = 6, Jump = 16 };

// The default is Magnet because Perk has no name for 0; a default-made object therefore writes
// "Magnet".
struct Perks {
    Perk perks = Perk::Magnet;
    Shade shade = Shade::Red;
    static void Reflect(Engine::TypeBuilder<Perks>& t) {
        t.Name("Perks").Field("perks", &Perks::perks).Field("shade", &Perks::shade);
    }
};

struct Inner {
    int x = 0;
    static void Reflect(Engine::TypeBuilder<Inner>& t) { t.Name("Inner").Field("x", &Inner::x); }
};

struct Base {
    int baseValue = 0;
    static void Reflect(Engine::TypeBuilder<Base>& t) { t.Name("Base").Field("baseValue", &Base::baseValue); }
};

// Holds one member for each kind of value the serializer converts. The start value 7 of count
// differs from an int's own default of 0, so a test can tell an untouched member from one that was
// reset.
struct Record : Base {
    int count = 7;
    bool flag = false;
    std::optional<std::string> name;
    std::string text;
    double ratio = 0;
    float f = 0;
    Shade shade = Shade::Red;
    std::vector<int> list;
    std::map<std::string, int> map;
    Inner inner;
    std::shared_ptr<Inner> ptr;
    DateTime when;
    TimeSpan span;
    Engine::Guid id;
    std::vector<std::uint8_t> bytes;
    std::optional<int> maybe;
    std::uint64_t big = 0;
    int maxLevel = 0;
    // Reflected like the other fields, so its absence from the output is the effect of its name
    // and not of a missing registration.
    int _hidden = 0;
    static void Reflect(Engine::TypeBuilder<Record>& t) {
        t.Name("Record")
            .Base<Base>()
            .Field("count", &Record::count)
            .Field("flag", &Record::flag)
            .Field("name", &Record::name)
            .Field("text", &Record::text)
            .Field("ratio", &Record::ratio)
            .Field("f", &Record::f)
            .Field("shade", &Record::shade)
            .Field("list", &Record::list)
            .Field("map", &Record::map)
            .Field("inner", &Record::inner)
            .Field("ptr", &Record::ptr)
            .Field("when", &Record::when)
            .Field("span", &Record::span)
            .Field("id", &Record::id)
            .Field("bytes", &Record::bytes)
            .Field("maybe", &Record::maybe)
            .Field("big", &Record::big)
            .Field("maxLevel", &Record::maxLevel)
            .Field("_hidden", &Record::_hidden);
    }
};

// Small enough to compare the whole text: two plain values that are written even when zero, and
// one optional that disappears when empty.
struct Small {
    int count = 0;
    bool flag = false;
    std::optional<std::string> name;
    static void Reflect(Engine::TypeBuilder<Small>& t) {
        t.Name("Small").Field("count", &Small::count).Field("flag", &Small::flag).Field("name", &Small::name);
    }
};

// The member is all lower case, which is also what "max-level" becomes once the hyphen is dropped,
// so both spellings of the key can meet here.
struct Lower {
    int maxlevel = 0;
    static void Reflect(Engine::TypeBuilder<Lower>& t) { t.Name("Lower").Field("maxlevel", &Lower::maxlevel); }
};

// Points to its own type, so chains of a chosen length and rings can be built. A ring of shared
// pointers does not free itself and has to be cut by hand.
struct Node {
    int v = 0;
    std::shared_ptr<Node> next;
    static void Reflect(Engine::TypeBuilder<Node>& t) {
        t.Name("Node").Field("v", &Node::v).Field("next", &Node::next);
    }
};

// Has a pure virtual method, so no object of it can be made from data. It is also left out of
// SetUp; Holder only refers to it.
struct IThing {
    virtual ~IThing() = default;
    virtual void Do() = 0;
};

struct Holder {
    std::shared_ptr<IThing> thing;
    static void Reflect(Engine::TypeBuilder<Holder>& t) { t.Name("Holder").Field("thing", &Holder::thing); }
};

// Six dates in one object let a single round trip cover the minimum, the maximum and the different
// kinds together.
struct Stamps {
    DateTime a;
    DateTime b;
    DateTime c;
    DateTime d;
    DateTime e;
    DateTime f;
    static void Reflect(Engine::TypeBuilder<Stamps>& t) {
        t.Name("Stamps")
            .Field("a", &Stamps::a)
            .Field("b", &Stamps::b)
            .Field("c", &Stamps::c)
            .Field("d", &Stamps::d)
            .Field("e", &Stamps::e)
            .Field("f", &Stamps::f);
    }
};

struct Unsigned {
    std::uint32_t u = 0;
    static void Reflect(Engine::TypeBuilder<Unsigned>& t) { t.Name("Unsigned").Field("u", &Unsigned::u); }
};

} // namespace SerializerTestTypes

using namespace SerializerTestTypes;

namespace {

class SerializerTest : public ::testing::Test {
protected:
    // Runs before each test on a registry that is not cleared here, so the same types are
    // registered again and again in one process, and Register has to accept that.
    void SetUp() override {
        auto& r = Engine::TypeRegistry::Default();
        // An enumeration cannot have a static Reflect member, so its names are given in a function
        // at registration.
        r.Register<Shade>([](Engine::TypeBuilder<Shade>& t) {
            t.Name("Shade").Value("Red", Shade::Red).Value("Yellow", Shade::Yellow).Value("Green", Shade::Green);
        });
        r.Register<Perk>([](Engine::TypeBuilder<Perk>& t) {
            t.Name("Perk")
                .Flags()
                .Value("Magnet", Perk::Magnet)
                .Value("Shield", Perk::Shield)
                .Value("Boost", Perk::Boost)
                .Value("Guard", Perk::Guard)
                .Value("Jump", Perk::Jump);
        });
        r.Register<Perks>();
        r.Register<Inner>();
        r.Register<Base>();
        r.Register<Record>();
        r.Register<Small>();
        r.Register<Lower>();
        r.Register<Node>();
        r.Register<Holder>();
        r.Register<Stamps>();
        r.Register<Unsigned>();
        json.serializerFormat = SerializerFormat::Json;
    }
    // Some tests set a fixed local zone for the whole process; left in place it would change the
    // dates of later tests.
    void TearDown() override { Engine::TimeZone::Reset(); }

    template <class T>
    T FromJson(std::string_view text) {
        return JsonSerializerExtensions::FromJson<T>(json, text);
    }
    template <class T>
    std::string ToJson(const T& v) {
        return JsonSerializerExtensions::ToJson(json, v);
    }

    // Gives the message of the error that f raises. When nothing is thrown it gives the text "no
    // error", so a comparison with the expected message fails readably. Exceptions outside the
    // Engine family pass through and fail the test.
    static std::string ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const Engine::Exception& e) {
            return e.message();
        }
        return "no error";
    }

    Serializer json;
};

TEST_F(SerializerTest, ZerosAreWrittenNullsLeftOut) {
    Small s;
    // A zero has to be written because a missing key keeps the constructor's value on reading: a
    // Record with count 0 would otherwise come back with 7.
    EXPECT_EQ(ToJson(s), "{\n  \"count\": 0,\n  \"flag\": false\n}");
    s.name = "n";
    json.indent = false;
    EXPECT_EQ(ToJson(s), "{\"count\":0,\"flag\":false,\"name\":\"n\"}");
}

TEST_F(SerializerTest, OwnFieldsComeBeforeInheritedOnesAndPrivateOnesAreSkipped) {
    json.indent = false;
    Record r;
    r.baseValue = 3;
    r._hidden = 9;
    const std::string text = ToJson(r);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with count.
    EXPECT_EQ(text.rfind("{\"count\":7,", 0), 0u) << text;
    // The closing brace is part of the pattern, which proves that the inherited field comes last
    // of all.
    EXPECT_NE(text.find(",\"baseValue\":3}"), std::string::npos) << text;
    EXPECT_EQ(text.find("_hidden"), std::string::npos);
    EXPECT_EQ(text.find("\"name\""), std::string::npos);
    EXPECT_EQ(text.find("\"ptr\""), std::string::npos);
}

TEST_F(SerializerTest, RecordRoundTripsThroughJsonAndBson) {
    Record r;
    r.baseValue = -1;
    r.count = 12;
    r.flag = true;
    r.name = "h\xC3\xA9";
    r.text = "t";
    // 0.25 and 1.5 are exact in binary, so the values read back can be compared with plain
    // equality.
    r.ratio = 0.25;
    r.f = 1.5f;
    r.shade = Shade::Green;
    r.list = {1, 2, 3};
    r.map = {{"a", 1}, {"b", 2}};
    r.inner.x = 5;
    r.ptr = std::make_shared<Inner>(Inner{8});
    r.when = DateTime(2021, 3, 4, 3, 6, 7, 123, DateTimeKind::Utc);
    // 26.5 hours are one day, two hours and thirty minutes, hence the text "1.02:30:00" further
    // down.
    r.span = TimeSpan::FromHours(26.5);
    r.id = Engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    r.bytes = {0, 1, 255};
    r.maybe = 4;
    // The largest unsigned 64-bit value. It does not fit a signed integer, and a double would
    // round it, so it has to be carried as unsigned all the way.
    r.big = 18446744073709551615ull;
    r.maxLevel = 3;
    const std::string text = ToJson(r);
    EXPECT_NE(text.find("\"shade\": \"Green\""), std::string::npos);
    EXPECT_NE(text.find("\"when\": \"2021-03-04T03:06:07.1230000Z\""), std::string::npos);
    EXPECT_NE(text.find("\"span\": \"1.02:30:00\""), std::string::npos);
    // Bytes are stored as Base64: 00 01 FF becomes "AAH/".
    EXPECT_NE(text.find("\"bytes\": \"AAH/\""), std::string::npos);
    EXPECT_NE(text.find("\"big\": 18446744073709551615"), std::string::npos);

    auto check = [&](const Record& back) {
        EXPECT_EQ(back.baseValue, -1);
        EXPECT_EQ(back.count, 12);
        EXPECT_TRUE(back.flag);
        EXPECT_EQ(back.name, r.name);
        EXPECT_EQ(back.ratio, 0.25);
        EXPECT_EQ(back.f, 1.5f);
        EXPECT_EQ(back.shade, Shade::Green);
        EXPECT_EQ(back.list, r.list);
        EXPECT_EQ(back.map, r.map);
        EXPECT_EQ(back.inner.x, 5);
        // The assertion stops only this lambda, which is enough to keep a null pointer from being
        // followed on the next line; the test around it goes on.
        ASSERT_TRUE(back.ptr);
        EXPECT_EQ(back.ptr->x, 8);
        EXPECT_EQ(back.when, r.when);
        EXPECT_EQ(back.when.kind(), DateTimeKind::Utc);
        EXPECT_EQ(back.span, r.span);
        EXPECT_EQ(back.id, r.id);
        EXPECT_EQ(back.bytes, r.bytes);
        EXPECT_EQ(back.maybe, 4);
        EXPECT_EQ(back.big, r.big);
    };
    check(FromJson<Record>(text));
    Serializer bson;
    // The same checks run on the binary form, so both formats must give back equal objects.
    check(BsonSerializerExtensions::FromBson<Record>(bson, BsonSerializerExtensions::ToBson(bson, r)));
}

// An unsigned 32-bit member is stored as BSON int64 (0x12): int32 would
// turn the upper half of its range negative.
TEST_F(SerializerTest, UnsignedThirtyTwoBitValuesRoundTripAndAreStoredAsInt64) {
    // Each document has 16 bytes: length 4, type 1, name 2, value 8 and end 1. The value is stored
    // low byte first, so 2147483648 (80000000 in hex) appears as 00000080 00000000.
    struct Case {
        std::uint32_t value;
        const char* json;
        const char* bsonHex;
    } cases[] = {
        {0u, "{\"u\":0}", "10000000127500000000000000000000"},
        {2147483647u, "{\"u\":2147483647}", "10000000127500FFFFFF7F0000000000"},
        {2147483648u, "{\"u\":2147483648}", "10000000127500000000800000000000"},
        {4294967295u, "{\"u\":4294967295}", "10000000127500FFFFFFFF0000000000"},
    };
    json.indent = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Unsigned v;
        v.u = c.value;
        EXPECT_EQ(ToJson(v), c.json);
        EXPECT_EQ(FromJson<Unsigned>(c.json).u, c.value);
        Serializer bson;
        const std::vector<std::uint8_t> bytes = BsonSerializerExtensions::ToBson(bson, v);
        std::string hex;
        for (std::uint8_t b : bytes) {
            static const char* digits = "0123456789ABCDEF";
            // The upper four bits come first: 128 is written as "80" and not "08".
            hex.push_back(digits[b >> 4]);
            hex.push_back(digits[b & 15]);
        }
        EXPECT_EQ(hex, c.bsonHex);
        EXPECT_EQ(BsonSerializerExtensions::FromBson<Unsigned>(bson, bytes).u, c.value);
    }
}

TEST_F(SerializerTest, UnknownKeysIgnoredMissingKeysKeepConstructorValues) {
    const Record r = FromJson<Record>("{\"nope\": 1, \"flag\": true}");
    // The text has no count, so the 7 set by the constructor stays. The unknown key "nope" is
    // passed over without an error.
    EXPECT_EQ(r.count, 7);
    EXPECT_TRUE(r.flag);
}

TEST_F(SerializerTest, KeysMatchIgnoringCaseAndAfterSanitising) {
    EXPECT_EQ(FromJson<Record>("{\"MaxLevel\": 4}").maxLevel, 4);
    // The hyphen cannot be part of a member name; with it removed the key matches maxlevel.
    EXPECT_EQ(FromJson<Lower>("{\"max-level\": 5}").maxlevel, 5);
    // Both keys lead to the same member and are applied in the order of the text, so the result
    // depends on which comes second and not on which is spelled exactly.
    EXPECT_EQ(FromJson<Lower>("{\"max-level\": 5, \"maxlevel\": 6}").maxlevel, 6);
    EXPECT_EQ(FromJson<Lower>("{\"maxlevel\": 6, \"max-level\": 5}").maxlevel, 5) << "the later entry wins";
    json.ignoreCase = false;
    // With case respected, "MaxLevel" matches no member, so it counts as an unknown key and the 0
    // of the constructor remains.
    EXPECT_EQ(FromJson<Record>("{\"MaxLevel\": 4}").maxLevel, 0);
}

TEST_F(SerializerTest, NumberConversions) {
    struct Case {
        const char* json;
        int expected;
    };
    // Halves go to the even neighbour: 3.5 becomes 4, but 2.5 becomes 2 and -2.5 becomes -2. Text
    // with digits is parsed, and true counts as 1.
    for (const Case& c :
         {Case{"3", 3}, Case{"3.5", 4}, Case{"2.5", 2}, Case{"-2.5", -2}, Case{"\"17\"", 17}, Case{"true", 1}}) {
        EXPECT_EQ(SerializerExtensions::ConvertValue<int>(json, json.ParseJson(c.json)), c.expected) << c.json;
    }
    // 3000000000 is above 2147483647, the largest int. It is refused with an error instead of
    // wrapping to a negative number.
    const std::string msg =
        ErrorOf([&] { SerializerExtensions::ConvertValue<int>(json, json.ParseJson("3000000000")); });
    EXPECT_EQ(msg.rfind("Could not convert 3000000000 to ", 0), 0u) << msg;
    // A negative number is refused for an unsigned target; wrapping would have given 255.
    EXPECT_THROW(SerializerExtensions::ConvertValue<std::uint8_t>(json, json.ParseJson("-1")), ConversionError);
    // An optional has a place for null, so it becomes empty, where a plain integer would raise an
    // error.
    EXPECT_EQ(SerializerExtensions::ConvertValue<std::optional<int>>(json, Value()), std::nullopt);
    EXPECT_EQ(SerializerExtensions::ConvertValue<bool>(json, Value("TRUE")), true);
}

TEST_F(SerializerTest, NullIntoAnIntegerMember) {
    // A null is not taken as 0. The message starts with the name of the member, so a bad value can
    // be found in a large document.
    const std::string msg = ErrorOf([&] { FromJson<Record>("{\"count\": null}"); });
    EXPECT_EQ(msg.rfind("Error assigning count. Could not convert null to ", 0), 0u) << msg;
    json.ignoreErrors = true;
    // With errors ignored, reading goes on after each bad value. The list keeps its length, with 0
    // in the place of "x", so later elements do not move.
    const Record r = FromJson<Record>("{\"count\": null, \"flag\": true, \"list\": [1, \"x\", 3]}");
    EXPECT_EQ(r.count, 0) << "the type's default, not the constructor's";
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.list, (std::vector<int>{1, 0, 3})) << "only the bad element is defaulted";
}

TEST_F(SerializerTest, EnumerationsByNameInAnyCase) {
    EXPECT_EQ(FromJson<Record>("{\"shade\": \"Yellow\"}").shade, Shade::Yellow);
    EXPECT_EQ(FromJson<Record>("{\"shade\": \"yellow\"}").shade, Shade::Yellow);
    // A number is accepted when a member has that value; 7 on the next line has none and is
    // refused like an unknown name.
    EXPECT_EQ(FromJson<Record>("{\"shade\": 2}").shade, Shade::Green);
    EXPECT_THROW(FromJson<Record>("{\"shade\": 7}"), ConversionError);
    EXPECT_THROW(FromJson<Record>("{\"shade\": \"Blue\"}"), ConversionError);
}

TEST_F(SerializerTest, FlagCombinationsAreWrittenAsNamesAndReadBack) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    // Names are taken from the largest value down and written in ascending order. For 7, Guard
    // takes 6 and leaves 1 for Magnet. For 3, Guard and Boost do not fit, so Shield and Magnet
    // remain. 21 is 16 + 4 + 1. 25 is 16 + 8 + 1, and as nothing covers the 8, the whole number is
    // written instead of a partial list.
    const Case cases[] = {
        {1, "Magnet"},
        {6, "Guard"},          // a named combination is its own name
        {3, "Magnet, Shield"}, // ascending value order, ", " between
        {7, "Magnet, Guard"},  // the largest fitting name is taken first
        {21, "Magnet, Boost, Jump"},
        {0, "0"}, // no zero member
        {8, "8"}, // a bit no name covers: the whole number
        {25, "25"},
    };
    json.indent = false;
    for (const Case& c : cases) {
        Perks p;
        p.perks = static_cast<Perk>(c.value);
        const std::string text = ToJson(p);
        EXPECT_EQ(text, std::string("{\"perks\":\"") + c.text + "\",\"shade\":\"Red\"}") << c.value;
        // Reading must undo each form, including the digits "8" and "25", which are accepted
        // because they stand as text.
        EXPECT_EQ(static_cast<std::int32_t>(FromJson<Perks>(text).perks), c.value) << c.text;
        EXPECT_EQ(static_cast<std::int32_t>(
                      BsonSerializerExtensions::FromBson<Perks>(json, BsonSerializerExtensions::ToBson(json, p)).perks),
                  c.value)
            << c.text;
    }
    // An enumeration not marked as flags keeps the number for an unnamed value.
    Perks p;
    // Although 3 is 1 | 2, it is not written as "Yellow, Green", since Shade is not marked as
    // flags.
    p.shade = static_cast<Shade>(3);
    EXPECT_EQ(ToJson(p), "{\"perks\":\"Magnet\",\"shade\":\"3\"}");
    // Order, letter case and the space after the comma do not matter on reading: 16 + 1 = 17.
    EXPECT_EQ(FromJson<Perks>("{\"perks\": \"jump,magnet\"}").perks, static_cast<Perk>(17));
    EXPECT_THROW(FromJson<Perks>("{\"perks\": 3}"), ConversionError) << "a combination as a number is refused";
}

TEST_F(SerializerTest, AbstractTargetsCannotBeInstantiated) {
    const Value dict = json.ParseJson("{}");
    // Even an empty dictionary asks for a new object to be made, and that is impossible for an
    // abstract type.
    const std::string top = ErrorOf([&] { SerializerExtensions::ConvertValue<std::shared_ptr<IThing>>(json, dict); });
    EXPECT_EQ(top.rfind("Cannot instantiate ", 0), 0u) << top;
    EXPECT_NE(top.find(", abstract type."), std::string::npos) << top;
    const std::string member = ErrorOf([&] { FromJson<Holder>("{\"thing\": {}}"); });
    EXPECT_EQ(member.rfind("Error assigning thing. ", 0), 0u) << member;
    // Null needs no object, so the same member reads without an error and stays empty.
    EXPECT_FALSE(FromJson<Holder>("{\"thing\": null}").thing);
}

TEST_F(SerializerTest, CyclesAreRefused) {
    auto n = std::make_shared<Node>();
    n->next = std::make_shared<Node>();
    n->next->next = n;
    // The root leads into a ring of two nodes but is not part of it. A check that only looked for
    // a return to the starting object would miss this and run on without end.
    Node root;
    root.next = n;
    EXPECT_EQ(ErrorOf([&] { ToJson(root); }), "Cyclic reference detected in object");
    n->next->next.reset(); // break it for the destructor
    // A shared object twice in different branches is not a cycle.
    auto shared = std::make_shared<Node>();
    Node a;
    a.next = shared;
    EXPECT_NO_THROW(ToJson(a));
}

TEST_F(SerializerTest, ReadObjectSniffsBsonWhateverTheFormat) {
    Small s;
    s.count = 3;
    Serializer bson;
    const auto bytes = BsonSerializerExtensions::ToBson(bson, s);
    Engine::MemoryStream in(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    // The serializer is set to JSON, yet the bytes are BSON. The content is looked at first, so
    // files in either form can be read whatever format is set.
    EXPECT_EQ(SerializerExtensions::ReadObject<Small>(json, in).count, 3);
    // One byte is too short to be a BSON document, so it is read as JSON, where a bare number is a
    // complete text.
    const std::string tiny = "7";
    const std::vector<std::uint8_t> text(tiny.begin(), tiny.end());
    EXPECT_EQ(SerializerExtensions::Deserialize<int>(json, text), 7);
    // A BSON root must have named fields, so the bare number that JSON accepts cannot be written
    // here.
    EXPECT_THROW(BsonSerializerExtensions::ToBson(bson, 5), Engine::NotSupportedError);
}

TEST_F(SerializerTest, TreeValuesPassThrough) {
    const Value tree = json.ParseJson("{\"a\": [1, {\"b\": null}]}");
    EXPECT_EQ(SerializerExtensions::ConvertValue<Value>(json, tree), tree);
    json.indent = false;
    // The null inside the tree is written, unlike an empty member of a reflected type, which is
    // left out. Otherwise a tree would change on its way through a file.
    EXPECT_EQ(ToJson(tree), "{\"a\":[1,{\"b\":null}]}");
}

// Date-time sentinels must survive a save and a load in every zone: a
// "still the minimum" check after a reload depends on it.
TEST_F(SerializerTest, DateTimeSentinelsSurviveInEveryZone) {
    // Offsets on both sides of UTC are needed: at +9 a converted local minimum would fall below
    // the first date, and at -5 a converted local maximum would pass the last one.
    for (const int hours : {-5, 0, 9}) {
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::FromHours(hours)));
        Stamps s;
        s.a = DateTime::MinValue;
        s.b = DateTime::MaxValue;
        // A date without a stated kind is written with its digits unchanged and a Z, whatever the
        // local zone is.
        s.c = DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Unspecified);
        // Noon local is a real instant and does shift: 03:00 UTC at +9 and 17:00 UTC at -5.
        s.d = DateTime(2024, 1, 2, 12, 0, 0, DateTimeKind::Local);
        // The sentinels are sentinels whatever their kind: a local minimum or
        // maximum is not shifted by the zone.
        s.e = DateTime(0, DateTimeKind::Local);
        s.f = DateTime(DateTime::MaxTicks, DateTimeKind::Local);
        const std::string text = ToJson(s);
        EXPECT_NE(text.find("\"e\": \"0001-01-01T00:00:00.0000000Z\""), std::string::npos) << hours << text;
        EXPECT_NE(text.find("\"f\": \"9999-12-31T23:59:59.9999999Z\""), std::string::npos) << hours << text;
        EXPECT_NE(text.find("\"a\": \"0001-01-01T00:00:00.0000000Z\""), std::string::npos) << hours << text;
        EXPECT_NE(text.find("\"b\": \"9999-12-31T23:59:59.9999999Z\""), std::string::npos) << hours << text;
        EXPECT_NE(text.find("\"c\": \"2024-01-02T03:04:05.0000000Z\""), std::string::npos) << hours << text;
        // Form 0 reads the JSON text back and form 1 goes through BSON, with the same expectations
        // for both.
        for (int form = 0; form < 2; ++form) {
            Serializer bson;
            const Stamps back =
                form == 0 ? FromJson<Stamps>(text)
                          : BsonSerializerExtensions::FromBson<Stamps>(bson, BsonSerializerExtensions::ToBson(bson, s));
            EXPECT_EQ(back.a, DateTime::MinValue) << hours << " form " << form;
            EXPECT_EQ(back.b.ticks(), form == 0 ? DateTime::MaxTicks : DateTime::MaxTicks) << hours << " form " << form;
            EXPECT_EQ(back.c, s.c) << hours << " form " << form;
            EXPECT_EQ(back.d, s.d.ToUniversalTime()) << "a local time is the same instant in UTC";
            EXPECT_EQ(back.d.kind(), DateTimeKind::Utc);
            EXPECT_EQ(back.e.ticks(), 0) << hours << " form " << form;
            EXPECT_EQ(back.f.ticks(), DateTime::MaxTicks) << hours << " form " << form;
        }
    }
}

TEST_F(SerializerTest, DateTimeTextsWithOffsetsReadAsUtc) {
    // The zone is set away from UTC so that a wrong use of local time would show: the text without
    // an offset would then become 15:00 and not 10:00.
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::FromHours(-5)));
    const Stamps s = FromJson<Stamps>("{\"a\": \"2021-03-04T10:00:00.0000000+02:00\", \"b\": \"2021-03-04T10:00:00\"}");
    // 10:00 at an offset of +02:00 is 08:00 in UTC.
    EXPECT_EQ(s.a, DateTime(2021, 3, 4, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(s.a.kind(), DateTimeKind::Utc);
    EXPECT_EQ(s.b, DateTime(2021, 3, 4, 10, 0, 0, DateTimeKind::Utc)) << "no zone: taken as UTC";
}

TEST_F(SerializerTest, StrictModeRefusesMalformedBodies) {
    json.strict = true;
    // The comma after the last entry is an error in strict mode only; the last line reads the same
    // text with strict off.
    EXPECT_THROW(FromJson<Small>("{\"count\": 1,}"), Engine::FormatError);
    EXPECT_EQ(FromJson<Small>("{\"count\": 1}").count, 1);
    json.strict = false;
    EXPECT_EQ(FromJson<Small>("{\"count\": 1,}").count, 1);
}

TEST_F(SerializerTest, WritingDeeperThanTheReaderAcceptsIsRefused) {
    auto head = std::make_shared<Node>();
    Node* cur = head.get();
    for (int i = 0; i < 200; ++i) {
        cur->next = std::make_shared<Node>();
        cur = cur->next.get();
    }
    // 200 links below the head make 201 nested objects. Refusing to write them keeps a file from
    // being produced that could not be loaded again.
    EXPECT_THROW(ToJson(*head), Engine::InvalidOperationError);
    // Unlink iteratively: a recursive destructor of 200 levels is fine, but be tidy.
    while (head->next)
        head->next = std::move(head->next->next);
}

} // namespace
