#pragma once
// Small registered types standing in for the game's data assets and
// components in the content tests.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Gradient.h"
#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The registry describes every type a field names, and its description of
// SceneObject (whose component list cannot be copied) and Transform (whose
// copy assignment is deprecated) does not compile cleanly yet. Until the
// scene types say so themselves, this test describes them by hand: as
// opaque, polymorphic, neither made nor copied by the registry. Only this
// test's one source file names them through the registry.
namespace Engine::Detail {
template <>
struct TypeDescriber<Engine::SceneObject> {
    static void Describe(TypeRegistry&, TypeInfo& info) {
        info._size = sizeof(Engine::SceneObject);
        info._isPolymorphic = true;
        info._kind = TypeKind::Other;
    }
};
template <>
struct TypeDescriber<Engine::Transform> {
    static void Describe(TypeRegistry&, TypeInfo& info) {
        info._size = sizeof(Engine::Transform);
        info._isPolymorphic = true;
        info._kind = TypeKind::Other;
    }
};
} // namespace Engine::Detail

namespace AssetTests {

enum class LogLevel { Verbose, Info, Warning, Error };
enum class Channel : unsigned { None = 0, Red = 1, Green = 2, Blue = 4 };

struct LogSetting {
    std::string tag;
    LogLevel level = LogLevel::Warning;
    static void Reflect(Engine::TypeBuilder<LogSetting>& t) {
        t.Name("LogSetting").Field("tag", &LogSetting::tag).Field("level", &LogSetting::level);
    }
};

struct LogData {
    bool includeFrameCount = false;
    std::vector<LogSetting> settings;
    static void Reflect(Engine::TypeBuilder<LogData>& t) {
        t.Name("LogData").Field("includeFrameCount", &LogData::includeFrameCount).Field("settings", &LogData::settings);
    }
};

struct Node {
    std::string label;
    Node* next = nullptr;
    std::shared_ptr<LogData> data;
    static void Reflect(Engine::TypeBuilder<Node>& t) {
        t.Name("Node").Field("label", &Node::label).Field("next", &Node::next).Field("data", &Node::data);
    }
};

// Refuses, once loaded, a chain of links that comes back to its start: the
// check can only see that once every link of the load has been read.
struct Link {
    Link* next = nullptr;
    static void Reflect(Engine::TypeBuilder<Link>& t) {
        t.Name("Link").Field("next", &Link::next).LoadCheck([](const Link& link) {
            for (const Link* at = link.next; at != nullptr; at = at->next) {
                if (at == &link) throw Engine::InvalidDataError("the chain comes back to this link");
            }
        });
    }
};

struct Shape {
    virtual ~Shape() = default;
    float size = 0.0f;
    static void Reflect(Engine::TypeBuilder<Shape>& t) { t.Name("Shape").Field("size", &Shape::size); }
};

struct Circle : Shape {
    float radius = 0.0f;
    static void Reflect(Engine::TypeBuilder<Circle>& t) {
        t.Name("Circle").Base<Shape>().Field("radius", &Circle::radius);
    }
};

struct Palette {
    Engine::Color tint;
    Engine::Vector3 offset{0.0f};
    Engine::Quaternion turn{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::AnimationCurve curve;
    std::optional<int> limit;
    std::map<std::string, int> prices;
    Channel flags = Channel::None;
    Engine::DateTime start;
    Engine::Gradient gradient;
    std::vector<std::shared_ptr<Shape>> shapes;
    LogSetting inner;
    static void Reflect(Engine::TypeBuilder<Palette>& t) {
        t.Name("Palette")
            .Field("tint", &Palette::tint)
            .Field("offset", &Palette::offset)
            .Field("turn", &Palette::turn)
            .Field("curve", &Palette::curve)
            .Field("limit", &Palette::limit)
            .Field("prices", &Palette::prices)
            .Field("flags", &Palette::flags)
            .Field("start", &Palette::start)
            .Field("gradient", &Palette::gradient)
            .Field("shapes", &Palette::shapes)
            .Field("inner", &Palette::inner);
    }
};

class Spinner : public Engine::Behaviour {
public:
    Spinner() = default;
    Spinner(const Spinner&) = default;
    Spinner& operator=(const Spinner&) = delete;

    float speed = 0.0f;
    Engine::Transform* pivot = nullptr;
    Engine::SceneObject* target = nullptr;
    Spinner* partner = nullptr;
    Spinner* magnet = nullptr;
    std::shared_ptr<LogData> data;

    // Pointers into the template's own tree follow the copy.
    void OnCloned(const Engine::CloneMap& map) override {
        pivot = map.Map(pivot);
        target = map.Map(target);
        partner = map.Map(partner);
    }

    static void Reflect(Engine::TypeBuilder<Spinner>& t) {
        t.Name("Spinner")
            .Field("speed", &Spinner::speed)
            .Field("pivot", &Spinner::pivot)
            .Field("target", &Spinner::target)
            .Field("partner", &Spinner::partner)
            .Field("magnet", &Spinner::magnet)
            .Field("data", &Spinner::data);
    }
};

inline void RegisterAll(Engine::TypeRegistry& registry) {
    registry.Register<LogLevel>([](Engine::TypeBuilder<LogLevel>& t) {
        t.Name("LogLevel")
            .Value("Verbose", LogLevel::Verbose)
            .Value("Info", LogLevel::Info)
            .Value("Warning", LogLevel::Warning)
            .Value("Error", LogLevel::Error);
    });
    registry.Register<Channel>([](Engine::TypeBuilder<Channel>& t) {
        t.Name("Channel")
            .Value("None", Channel::None)
            .Value("Red", Channel::Red)
            .Value("Green", Channel::Green)
            .Value("Blue", Channel::Blue);
    });
    registry.Register<LogSetting>();
    registry.Register<LogData>();
    registry.Register<Node>();
    registry.Register<Link>();
    registry.Register<Shape>();
    registry.Register<Circle>();
    registry.Register<Palette>();
}

} // namespace AssetTests
