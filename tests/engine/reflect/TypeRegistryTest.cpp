/*
 * Checks the reflection registry by registering small fixture types and reading them back through
 * the erased interface a container, a serializer and an asset loader would use. Each fixture type
 * lists its members in a static Reflect function, and the resulting TypeInfo is compared by
 * address, since one type has one entry. Values then travel as void pointers or
 * std::shared_ptr<void>, so the tests compare what the adapters did with the real C++ object. The
 * expected numbers come from the fixture constants, mainly the clock's 42, so changing a constant
 * or the order of Reflect calls changes several tests.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/TypeBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

namespace ReflectFixture {

// ---- what the container needs ---------------------------------------------

struct ISaveGame {
    virtual ~ISaveGame() = default;
    virtual int Slot() const = 0;
};
struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct IService {
    virtual ~IService() = default;
    virtual int Tier() const = 0;
};
// Adds no members; it is a middle step, so that SeasonPass reaches IService only through another
// interface.
struct IDerivedService : IService {};

// Several interfaces with state in between, so that the upcasts move the
// pointer: a cast through void* without adjustment would be caught.
struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {1, 2, 3};
};
// Padding comes first on purpose: the ISaveGame and IClock parts then sit at other addresses than
// the object itself. The tests use one class both as the save and as the clock.
struct SaveGame : Padding, ISaveGame, IClock {
    int Slot() const override { return 7; }
    int Now() const override { return 42; }
    // Padding is not named here, so the registry hears of the two interfaces only.
    static void Reflect(Engine::TypeBuilder<SaveGame>& t) { t.Implements<ISaveGame>().Implements<IClock>(); }
};

struct SeasonPass : Padding, IDerivedService {
    // The save is taken by reference but kept as a plain pointer, so whoever builds the object
    // must keep the save alive for as long as the object uses it.
    SeasonPass(ISaveGame& save, Engine::Provider<IClock> clock, int bonusTier)
        : save(&save), clock(std::move(clock)), bonusTier(bonusTier) {}
    // Leaves clock empty and bonusTier at 0, so clock must not be called on an object built this
    // way.
    explicit SeasonPass(ISaveGame& save) : save(&save) {}
    int Tier() const override { return bonusTier; }
    // Reads the clock once and stores the sum; the clock is not kept. With the fixture clock and
    // offset 8 the result is 42 + 8 = 50.
    void Initialize(std::shared_ptr<IClock> c, int offset) { initialized = c->Now() + offset; }
    // Static, so it is found by FindMethods with true as second argument and needs no object.
    static void InitializeType(Engine::Provider<IClock> p) { typeProvider = std::move(p); }
    static void Reflect(Engine::TypeBuilder<SeasonPass>& t) {
        // Name replaces only the last part of the full name; the namespace stays in front. The
        // order of the Constructor calls matters, because the tests take the three-parameter one
        // as index 0. Each constructor needs one name per parameter, and a default is matched to
        // its parameter by that name.
        t.Name("SeasonPassService")
            .Implements<IDerivedService>()
            .Constructor<ISaveGame&, Engine::Provider<IClock>, Engine::Optional<int>>(
                {"saveGame", "clock", "bonusTier"}, Engine::Defaults{{"bonusTier", 2}})
            .Constructor<ISaveGame&>({"saveGame"})
            .Method("Initialize", &SeasonPass::Initialize)
            .Method("InitializeType", &SeasonPass::InitializeType)
            .Field("initialized", &SeasonPass::initialized);
    }
    ISaveGame* save;
    Engine::Provider<IClock> clock;
    // Differs from the registered default of 2, so a test that reads 2 knows the default really
    // went through the constructor.
    int bonusTier = 0;
    int initialized = 0;
    // One provider for the whole class, so a value set here outlives the object and the test that
    // set it.
    static inline Engine::Provider<IClock> typeProvider;
};

// ---- what the serializer needs --------------------------------------------

enum class Rarity : std::uint8_t { Common = 1, Epic = 4 };
// The values are single bits, which suits a flags enum. SetUp leaves this type out; the test that
// needs it registers it with Flags.
enum class Lanes : std::int32_t { Left = 1, Middle = 2, Right = 4 };

// The virtual destructor makes the type polymorphic. Without it the dynamic type behind a
// shared_ptr<Reward> could not be found, and dynamic_pointer_cast would not compile.
struct Reward {
    virtual ~Reward() = default;
    int amount = 0;
    static void Reflect(Engine::TypeBuilder<Reward>& t) { t.Field("amount", &Reward::amount); }
};
struct SkinReward : Reward {
    std::string skin;
    // Base links the two descriptions, so walking the fields of a SkinReward yields amount first
    // and then skin.
    static void Reflect(Engine::TypeBuilder<SkinReward>& t) { t.Base<Reward>().Field("skin", &SkinReward::skin); }
};

// Has at least one field for each kind of value the adapters handle, including a sorted and an
// insertion-ordered version of both map and set.
struct Record {
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    Rarity rarity = Rarity::Common;
    std::optional<int> maybe;
    std::vector<std::string> list;
    std::map<Rarity, int> byRarity;
    Engine::OrderedMap<std::string, int> ordered;
    std::set<int> numbers;
    Engine::OrderedSet<std::string> tags;
    std::shared_ptr<Reward> reward;
    // Record refers to itself here: the pointee of the element type is the type being described.
    std::vector<std::shared_ptr<Record>> children;
    // The order of these calls is the order of fields(). Tests use the positions 9, 10 and 14
    // directly, so a new field belongs at the end, with a matching entry in the expected list.
    static void Reflect(Engine::TypeBuilder<Record>& t) {
        t.Field("flag", &Record::flag)
            .Field("i8", &Record::i8)
            .Field("u64", &Record::u64)
            .Field("f", &Record::f)
            .Field("d", &Record::d)
            .Field("text", &Record::text)
            .Field("rarity", &Record::rarity)
            .Field("maybe", &Record::maybe)
            .Field("list", &Record::list)
            .Field("byRarity", &Record::byRarity)
            .Field("ordered", &Record::ordered)
            .Field("numbers", &Record::numbers)
            .Field("tags", &Record::tags)
            .Field("reward", &Record::reward)
            .Field("children", &Record::children);
    }
};

// ---- what data assets and templates need ----------------------------------

struct AudioDefinition {
    std::string clip;
    static void Reflect(Engine::TypeBuilder<AudioDefinition>& t) { t.Field("clip", &AudioDefinition::clip); }
};
struct Component {
    virtual ~Component() = default;
    bool _enabled = true;
    static void Reflect(Engine::TypeBuilder<Component>& t) { t.Field("_enabled", &Component::_enabled); }
};
struct Pickup : Component {
    int _lane = 0;
    static void Reflect(Engine::TypeBuilder<Pickup>& t) { t.Base<Component>().Field("_lane", &Pickup::_lane); }
};
struct CoinPickup : Pickup {
    int _value = 1;
    // Points to an asset owned elsewhere; the pickup never deletes it.
    AudioDefinition* _sound = nullptr;
    // Const, so that writing through SetField can be shown to fail. The initializer keeps the
    // class default-constructible, which Create relies on.
    const int _kind = 3;
    static void Reflect(Engine::TypeBuilder<CoinPickup>& t) {
        t.Name("CoinPickup")
            .Base<Pickup>()
            .Field("_value", &CoinPickup::_value)
            .Field("_sound", &CoinPickup::_sound)
            .Field("_kind", &CoinPickup::_kind);
    }
};

} // namespace ReflectFixture

namespace {

using namespace ReflectFixture;
using Engine::TypeKind;

// GoogleTest builds a new fixture object for every test, so each one starts with its own registry
// and nothing registered in one test reaches the next.
class TypeRegistryTest : public ::testing::Test {
protected:
    // The interfaces are not registered here; the tests still get entries for them through Get.
    void SetUp() override {
        registry.Register<SaveGame>();
        registry.Register<SeasonPass>();
        registry.Register<Reward>();
        registry.Register<SkinReward>();
        registry.Register<Record>();
        // An enum cannot have a static Reflect member, so its description is passed in as a
        // function.
        registry.Register<Rarity>([](Engine::TypeBuilder<Rarity>& t) {
            t.Name("Rarity").Value("Common", Rarity::Common).Value("Epic", Rarity::Epic);
        });
        registry.Register<AudioDefinition>();
        registry.Register<Component>();
        registry.Register<Pickup>();
        registry.Register<CoinPickup>();
    }
    Engine::TypeRegistry registry;
};

// All lookups must lead to the same entry, so the checks compare addresses and not contents.
TEST_F(TypeRegistryTest, FindsTypesByCppTypeFullNameAndShortName) {
    const Engine::TypeInfo& pass = registry.Get<SeasonPass>();
    EXPECT_EQ(&pass, registry.Find<SeasonPass>());
    EXPECT_EQ(&pass, registry.Find(std::type_index(typeid(SeasonPass))));
    EXPECT_EQ(pass.fullName(), "ReflectFixture::SeasonPassService");
    EXPECT_EQ(pass.name(), "SeasonPassService");
    EXPECT_EQ(registry.FindByName("SeasonPassService"), &pass);
    EXPECT_EQ(registry.FindByName("ReflectFixture::SeasonPassService"), &pass);
    EXPECT_EQ(registry.Get<IClock>().fullName(), "ReflectFixture::IClock");
    // An unknown name gives null and does not throw, so callers of FindByName must check the
    // result.
    EXPECT_EQ(registry.FindByName("NoSuchType"), nullptr);
    // Registering twice runs Reflect once: constructors are not doubled.
    registry.Register<SeasonPass>();
    // Reads through the reference taken before the second Register. Had Reflect run again, the two
    // constructors would have become four.
    EXPECT_EQ(pass.constructors().size(), 2u);
}

TEST_F(TypeRegistryTest, InterfacesUpcastCorrectlyUnderMultipleInheritance) {
    const Engine::TypeInfo& save = registry.Get<SaveGame>();
    auto object = std::make_shared<SaveGame>();
    // Converting to shared_ptr<void> keeps the address of the whole SaveGame. CastTo depends on
    // this, because it starts from the address that belongs to the TypeInfo it is called on.
    std::shared_ptr<void> erased = object;

    void* asClock = save.CastTo(erased.get(), registry.Get<IClock>());
    ASSERT_EQ(asClock, static_cast<IClock*>(object.get()));
    // The IClock part lies behind Padding and ISaveGame. Equal addresses would mean the cast moved
    // nothing, and the call to Now below would go through the wrong part.
    EXPECT_NE(asClock, static_cast<void*>(object.get()));
    EXPECT_EQ(static_cast<IClock*>(asClock)->Now(), 42);
    auto sharedSave = save.CastTo(erased, registry.Get<ISaveGame>());
    EXPECT_EQ(static_cast<ISaveGame*>(sharedSave.get())->Slot(), 7);
    // The three owners are object, erased and sharedSave. The shared form of CastTo joins the
    // existing ownership, while the raw pointer asClock does not count.
    EXPECT_EQ(object.use_count(), 3);

    const Engine::TypeInfo& pass = registry.Get<SeasonPass>();
    std::vector<std::string> names;
    for (const Engine::TypeInfo* i : pass.Interfaces())
        names.push_back(i->name());
    // Only the interface named in Implements is listed; IService, the base of IDerivedService,
    // does not show up.
    EXPECT_EQ(names, (std::vector<std::string>{"IDerivedService"}));
    EXPECT_TRUE(registry.Get<IDerivedService>().IsAssignableFrom(pass));
    EXPECT_FALSE(registry.Get<IClock>().IsAssignableFrom(pass));
    // SaveGame does not implement IService, so the cast gives null instead of a wrong pointer.
    EXPECT_EQ(save.CastTo(erased.get(), registry.Get<IService>()), nullptr);
}

// Follows the container's path: read the parameter list, prepare one boxed argument for each
// entry, then call the constructor without naming its C++ signature.
TEST_F(TypeRegistryTest, ConstructorsDescribeParametersAndBuildObjects) {
    const Engine::TypeInfo& pass = registry.Get<SeasonPass>();
    const Engine::ConstructorInfo& full = pass.constructors().at(0);
    ASSERT_EQ(full.parameters().size(), 3u);
    const auto& p = full.parameters();
    EXPECT_EQ(p[0].name, "saveGame");
    // The type is the plain interface; that the constructor wants a reference is recorded
    // separately in passing.
    EXPECT_EQ(p[0].type, &registry.Get<ISaveGame>());
    EXPECT_EQ(p[0].passing, Engine::ParameterPassing::Reference);
    EXPECT_FALSE(p[0].hasDefault);
    // The link runs both ways: the provider type knows what it provides, and the interface knows
    // its provider type.
    EXPECT_EQ(p[1].type->providedType(), &registry.Get<IClock>());
    EXPECT_EQ(registry.Get<IClock>().providerType(), p[1].type);
    EXPECT_TRUE(p[2].hasDefault);
    EXPECT_EQ(*static_cast<int*>(p[2].defaultValue.get()), 2);

    auto save = std::make_shared<SaveGame>();
    auto clockObject = std::make_shared<SaveGame>();
    // This shared_ptr owns the SaveGame but points at its IClock part. A plain conversion would
    // hold the address of the SaveGame, which is wrong once the pointer is read back as an IClock.
    std::shared_ptr<void> clockAsIClock(clockObject, static_cast<IClock*>(clockObject.get()));
    auto provider = p[1].type->MakeProvider([clockAsIClock] { return clockAsIClock; });
    std::shared_ptr<void> saveArg(save, static_cast<ISaveGame*>(save.get()));
    // Arguments go in parameter order. The default is not filled in silently here: the caller
    // takes it from the parameter and passes it like any other value.
    std::vector<std::shared_ptr<void>> args{saveArg, provider, p[2].defaultValue};
    auto built = full.Invoke(args);
    auto* object = static_cast<SeasonPass*>(built.get());
    EXPECT_EQ(object->save, save.get());
    EXPECT_EQ(object->bonusTier, 2);
    // Calling clock() runs the lambda given to MakeProvider, which hands back clockObject as an
    // IClock, hence 42.
    EXPECT_EQ(object->clock()->Now(), 42);

    // A reference parameter cannot be bound to nothing, so a null box is refused and the error
    // names the parameter. The try block is needed to read that name.
    args[0] = nullptr;
    try {
        full.Invoke(args);
        FAIL();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "saveGame");
    }
    EXPECT_THROW(full.Invoke(std::span<const std::shared_ptr<void>>(args.data(), 2)), Engine::ArgumentError);

    // A type without registered constructors offers its default one.
    EXPECT_EQ(registry.Get<AudioDefinition>().constructors().size(), 1u);
    // An abstract interface gets no implicit default constructor, unlike AudioDefinition above.
    EXPECT_TRUE(registry.Get<IClock>().constructors().empty());
    EXPECT_TRUE(registry.Get<IClock>().isAbstract());
}

TEST_F(TypeRegistryTest, MethodsAndFunctionsAreInvokedWithBoxedArguments) {
    const Engine::TypeInfo& pass = registry.Get<SeasonPass>();
    // The second argument chooses between instance methods (false) and static ones (true).
    auto instances = pass.FindMethods("Initialize", false);
    ASSERT_EQ(instances.size(), 1u);
    const Engine::MethodInfo& init = *instances[0];
    // A std::shared_ptr<IClock> parameter is described as IClock passed Shared, so the type is the
    // same entry as for a reference to IClock.
    EXPECT_EQ(init.parameters()[0].passing, Engine::ParameterPassing::Shared);
    EXPECT_EQ(init.parameters()[0].type, &registry.Get<IClock>());
    // A void method has no return type entry, so check for null before using the result.
    EXPECT_EQ(init.returnType(), nullptr);

    auto save = std::make_shared<SaveGame>();
    SeasonPass object(*save);
    // Points at the IClock part of save, as the erased argument must already have the address its
    // parameter type expects.
    std::shared_ptr<void> clock(save, static_cast<IClock*>(save.get()));
    std::vector<std::shared_ptr<void>> args{clock, std::make_shared<int>(8)};
    init.Invoke(&object, args);
    EXPECT_EQ(object.initialized, 50);
    // An instance method needs an object; null is reported as an error and never reaches the
    // method.
    EXPECT_THROW(init.Invoke(nullptr, args), Engine::ArgumentNullError);

    auto statics = pass.FindMethods("InitializeType", true);
    ASSERT_EQ(statics.size(), 1u);
    EXPECT_EQ(statics[0]->parameters()[0].type->providedType(), &registry.Get<IClock>());

    // Describes a plain callable in the same form as a method. The returned shared_ptr<int> is
    // reported as int, and the object pointer passed to Invoke may be null.
    auto function = Engine::MakeFunctionInfo(
        registry, "make", [](IClock& c, int extra) { return std::make_shared<int>(c.Now() + extra); },
        {"clock", "extra"}, Engine::Defaults{{"extra", 1}});
    EXPECT_EQ(function.returnType(), &registry.Get<int>());
    ASSERT_TRUE(function.parameters()[1].hasDefault);
    std::vector<std::shared_ptr<void>> fargs{clock, function.parameters()[1].defaultValue};
    // The clock gives 42 and the default for extra is 1, so the result is 43.
    EXPECT_EQ(*static_cast<int*>(function.Invoke(nullptr, fargs).get()), 43);
}

TEST_F(TypeRegistryTest, RegistrationMistakesAreRefused) {
    // A separate registry keeps these half-made descriptions away from the one filled in SetUp.
    Engine::TypeRegistry other;
    // Each entry pairs a faulty registration with the exact message it must raise, so rewording a
    // message in the builder means changing it here too.
    struct Mistakes {
        const char* what;
        std::function<void()> register_;
        std::string message;
    };
    std::vector<Mistakes> cases{
        {"wrong name count",
         [&] {
             // Get hands out a const entry while the builder needs one it can write to, hence the
             // cast.
             Engine::TypeBuilder<SeasonPass> b(other, const_cast<Engine::TypeInfo&>(other.Get<SeasonPass>()));
             b.Constructor<ISaveGame&>({"a", "b"});
         },
         "Expected 1 parameter names, got 2."},
        {"default for no parameter",
         [&] {
             Engine::TypeBuilder<SeasonPass> b(other, const_cast<Engine::TypeInfo&>(other.Get<SeasonPass>()));
             b.Constructor<ISaveGame&>({"a"}, Engine::Defaults{{"tier", 1}});
         },
         "No parameter named tier takes a default."},
        {"default of the wrong type",
         [&] {
             Engine::TypeBuilder<SeasonPass> b(other, const_cast<Engine::TypeInfo&>(other.Get<SeasonPass>()));
             // The third parameter is an int and the default is text, so the value cannot be
             // stored for it.
             b.Constructor<ISaveGame&, Engine::Provider<IClock>, int>({"a", "b", "tier"},
                                                                      Engine::Defaults{{"tier", "high"}});
         },
         "Default value of parameter tier does not fit its type int."},
        {"duplicate field",
         [&] {
             Engine::TypeBuilder<Reward> b(other, const_cast<Engine::TypeInfo&>(other.Get<Reward>()));
             b.Field("amount", &Reward::amount).Field("amount", &Reward::amount);
         },
         "Field amount already registered."},
    };
    for (const auto& c : cases) {
        try {
            c.register_();
            // Records the failure and goes on, so one mistake that slips through does not hide the
            // remaining cases.
            ADD_FAILURE() << c.what;
        } catch (const Engine::ArgumentError& e) {
            EXPECT_EQ(e.message(), c.message) << c.what;
        }
    }
}

TEST_F(TypeRegistryTest, FieldKindsInStoredOrder) {
    const Engine::TypeInfo& record = registry.Get<Record>();
    std::vector<std::pair<std::string, TypeKind>> expected{
        {"flag", TypeKind::Bool},    {"i8", TypeKind::Int8},        {"u64", TypeKind::UInt64},
        {"f", TypeKind::Float},      {"d", TypeKind::Double},       {"text", TypeKind::String},
        {"rarity", TypeKind::Enum},  {"maybe", TypeKind::Optional}, {"list", TypeKind::Sequence},
        {"byRarity", TypeKind::Map}, {"ordered", TypeKind::Map},    {"numbers", TypeKind::Set},
        {"tags", TypeKind::Set},     {"reward", TypeKind::Pointer}, {"children", TypeKind::Sequence},
    };
    // Must stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(record.fields().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(record.fields()[i].name(), expected[i].first);
        EXPECT_EQ(record.fields()[i].type().kind(), expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(record.kind(), TypeKind::Record);
    EXPECT_EQ(registry.Get<Engine::DateTime>().kind(), TypeKind::DateTime);
    EXPECT_EQ(registry.Get<Engine::TimeSpan>().kind(), TypeKind::TimeSpan);
    EXPECT_EQ(registry.Get<std::optional<Engine::DateTime>>().optional()->valueType().kind(), TypeKind::DateTime);
    const Engine::EnumInfo* rarity = registry.Get<Rarity>().enumInfo();
    ASSERT_NE(rarity, nullptr);
    EXPECT_EQ(rarity->underlyingKind(), TypeKind::UInt8);
    EXPECT_EQ(rarity->FindByName("Epic")->value, 4);
    EXPECT_EQ(rarity->FindByValue(1)->name, "Common");
    // 2 fits the underlying type but has no registered name, so the lookup gives null.
    EXPECT_EQ(rarity->FindByValue(2), nullptr);
    EXPECT_FALSE(rarity->isFlags()) << "plain unless marked";
    registry.Register<Lanes>([](Engine::TypeBuilder<Lanes>& t) {
        t.Name("Lanes").Flags().Value("Left", Lanes::Left).Value("Right", Lanes::Right);
    });
    EXPECT_TRUE(registry.Get<Lanes>().enumInfo()->isFlags());
    // Middle is left out of the registration, so two entries are expected although the enum
    // declares three.
    EXPECT_EQ(registry.Get<Lanes>().enumInfo()->entries().size(), 2u);
    // Position 9 is byRarity, position 10 is ordered and position 14 is children.
    EXPECT_EQ(record.fields()[9].type().map()->keyType().kind(), TypeKind::Enum);
    EXPECT_FALSE(record.fields()[9].type().map()->keepsInsertionOrder());
    EXPECT_TRUE(record.fields()[10].type().map()->keepsInsertionOrder());
    // Goes from the vector to its shared_ptr element and on to the pointee, which leads back to
    // Record.
    EXPECT_EQ(record.fields()[14].type().sequence()->elementType().pointer()->pointeeType().fullName(),
              record.fullName());
}

TEST_F(TypeRegistryTest, AdaptersReadAndRebuildValuesWithoutTheCppType) {
    const Engine::TypeInfo& t = registry.Get<Record>();
    Record r;
    // The address of a named field inside r. Together with type below it gives each adapter the
    // two things it works on: a description and an untyped address.
    auto field = [&](const char* name) { return t.FieldAddress(&r, t.GetField(name)); };
    auto type = [&](const char* name) -> const Engine::TypeInfo& { return t.GetField(name).type(); };

    // Enum through the stored integer.
    type("rarity").enumInfo()->Write(field("rarity"), 4);
    EXPECT_EQ(r.rarity, Rarity::Epic);

    // Optional: null and a value.
    const Engine::OptionalAdapter& opt = *type("maybe").optional();
    EXPECT_FALSE(opt.HasValue(field("maybe")));
    // An empty optional has no value address, so Value gives null.
    EXPECT_EQ(opt.Value(field("maybe")), nullptr);
    *static_cast<int*>(opt.Emplace(field("maybe"))) = 5;
    EXPECT_EQ(r.maybe, 5);
    opt.Reset(field("maybe"));
    EXPECT_FALSE(r.maybe.has_value());

    // Sequence.
    const Engine::SequenceAdapter& seq = *type("list").sequence();
    *static_cast<std::string*>(seq.Append(field("list"))) = "a";
    *static_cast<std::string*>(seq.Append(field("list"))) = "b";
    EXPECT_EQ(seq.Size(field("list")), 2u);
    EXPECT_EQ(*static_cast<const std::string*>(seq.At(field("list"), 1)), "b");
    // The list holds two strings, so index 2 is the first one past the end.
    EXPECT_THROW(seq.At(field("list"), 2), Engine::ArgumentOutOfRangeError);

    // Insertion-ordered map keeps the order it was filled in.
    const Engine::MapAdapter& map = *type("ordered").map();
    // Insert takes the address of a key and returns the address of its value together with a flag
    // that is true for a new key. The key variable must really be a std::string, because the
    // adapter sees only a void pointer.
    for (std::string key : {"zeta", "alpha", "mid"})
        *static_cast<int*>(map.Insert(field("ordered"), &key).first) = 1;
    std::string again = "zeta";
    EXPECT_FALSE(map.Insert(field("ordered"), &again).second);
    std::vector<std::string> keys;
    map.ForEach(static_cast<const void*>(field("ordered")),
                [&](const void* k, const void*) { keys.push_back(*static_cast<const std::string*>(k)); });
    // A sorted map would give alpha, mid, zeta. The repeated insert of zeta above must not move it
    // either.
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));

    // Sets: ordered and sorted.
    const Engine::SetAdapter& tags = *type("tags").set();
    for (std::string tag : {"b", "a", "b"})
        tags.Insert(field("tags"), &tag);
    // The second b is dropped and the first keeps its place, giving b, a.
    EXPECT_EQ(std::vector<std::string>(r.tags.begin(), r.tags.end()), (std::vector<std::string>{"b", "a"}));
    int three = 3;
    EXPECT_TRUE(type("numbers").set()->Insert(field("numbers"), &three));
    EXPECT_TRUE(type("numbers").set()->Contains(field("numbers"), &three));

    // A polymorphic record behind std::shared_ptr<Base>: dynamic type out,
    // a derived object in.
    const Engine::PointerAdapter& ptr = *type("reward").pointer();
    // A null pointer has no dynamic type, so test the first part of the pair before using it.
    EXPECT_EQ(ptr.GetDynamic(field("reward")).first, nullptr);
    // Creates a SkinReward in a field declared as a pointer to Reward and returns the address of
    // the new object, which the field then owns.
    void* made = ptr.Emplace(field("reward"), registry.Get<SkinReward>());
    static_cast<SkinReward*>(made)->skin = "gold";
    ASSERT_NE(std::dynamic_pointer_cast<SkinReward>(r.reward), nullptr);
    auto [dynamicType, dynamicObject] = ptr.GetDynamic(field("reward"));
    EXPECT_EQ(dynamicType, &registry.Get<SkinReward>());
    EXPECT_EQ(dynamicObject, made);
    std::vector<std::string> names;
    dynamicType->ForEachField(dynamicObject, [&](const Engine::FieldInfo& f, void*) { names.push_back(f.name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"amount", "skin"}));
    // AudioDefinition does not derive from Reward, so it cannot be placed behind this pointer.
    EXPECT_THROW(ptr.Emplace(field("reward"), registry.Get<AudioDefinition>()), Engine::ArgumentError);
    ptr.Reset(field("reward"));
    EXPECT_EQ(r.reward, nullptr);
}

TEST_F(TypeRegistryTest, DataAssetsAreCreatedByNameAndFilledByFieldName) {
    const Engine::TypeInfo* coin = registry.FindByName("CoinPickup");
    ASSERT_NE(coin, nullptr);
    auto object = coin->Create();
    auto* pickup = static_cast<CoinPickup*>(object.get());

    std::vector<std::string> names;
    coin->ForEachField(object.get(), [&](const Engine::FieldInfo& f, void*) { names.push_back(f.name()); });
    // Fields come from the root of the class chain downwards: Component, Pickup, then CoinPickup.
    EXPECT_EQ(names, (std::vector<std::string>{"_enabled", "_lane", "_value", "_sound", "_kind"}));

    int lane = 2;
    bool enabled = false;
    // SetField takes the address of the new value, so the variable must have the field's own type:
    // int for _lane, bool for _enabled. Both fields are inherited and are still found through the
    // derived type.
    coin->SetField(object.get(), "_lane", &lane);
    coin->SetField(object.get(), "_enabled", &enabled);
    EXPECT_EQ(pickup->_lane, 2);
    EXPECT_FALSE(pickup->_enabled);
    try {
        coin->SetField(object.get(), "_speed", &lane);
        FAIL();
    } catch (const Engine::ArgumentError& e) {
        EXPECT_EQ(e.message(), "ReflectFixture::CoinPickup has no field named _speed.");
    }
    EXPECT_THROW(coin->SetField(object.get(), "_kind", &lane), Engine::InvalidOperationError);
    // This is not C++ access: _value is a public member of a struct and is still reported as not
    // public.
    EXPECT_FALSE(coin->GetField("_value").isPublic());
    EXPECT_EQ(coin->FindFieldByMember(&CoinPickup::_value), &coin->GetField("_value"));

    // A reference to another asset: the field points, the asset owns.
    auto sound = registry.Get<AudioDefinition>().Create();
    const Engine::FieldInfo& soundField = coin->GetField("_sound");
    // Stores only the raw address in the field. The local sound remains the owner and must outlive
    // the use of the field.
    soundField.type().pointer()->Assign(coin->FieldAddress(object.get(), soundField), sound,
                                        registry.Get<AudioDefinition>());
    EXPECT_EQ(pickup->_sound, sound.get());
    // A raw pointer cannot own a new object, so creating one in place is refused; Assign is the
    // way to fill such a field.
    EXPECT_THROW(soundField.type().pointer()->Emplace(coin->FieldAddress(object.get(), soundField),
                                                      registry.Get<AudioDefinition>()),
                 Engine::NotSupportedError);

    auto components = registry.DerivedTypes(registry.Get<Component>());
    // Includes indirect descendants but not Component itself. baseClass, checked next, gives only
    // the nearest base.
    EXPECT_EQ(components, (std::vector<const Engine::TypeInfo*>{&registry.Get<Pickup>(), coin}));
    EXPECT_EQ(coin->baseClass(), &registry.Get<Pickup>());
    EXPECT_THROW(registry.Get<IClock>().Create(), Engine::NotSupportedError);
}

TEST(TypeRegistryDefault, ResetGivesAnEmptyInstance) {
    Engine::TypeRegistry& first = Engine::TypeRegistry::Default();
    first.Register<Reward>();
    Engine::TypeRegistry::ResetDefaultForTests();
    // Asks for Default again, because first refers to the instance from before the reset.
    EXPECT_EQ(Engine::TypeRegistry::Default().Find<Reward>(), nullptr);
}

TEST(TypeRegistryThreads, TypesFirstSeenOnTwoThreadsAreOneEntry) {
    // Nothing is registered beforehand, so both threads may be the first to need the map, the
    // vector and Record.
    Engine::TypeRegistry registry;
    const Engine::TypeInfo* seen[2] = {};
    // Each thread writes its own array slot, and both are joined before the slots are read, so the
    // test needs no lock of its own.
    std::thread a([&] { seen[0] = &registry.Get<std::map<std::string, std::vector<Record>>>(); });
    std::thread b([&] { seen[1] = &registry.Get<std::map<std::string, std::vector<Record>>>(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->map()->valueType().sequence()->elementType().kind(), TypeKind::Record);
}

} // namespace
