#pragma once
// Scenes, a hand-driven tween clock and the services the toolkit's widgets
// reach through the view services: texts, a scripted clock and the crew.

#include "../../crew/CrewStandIn.h"
#include "UIFixture.h"
#include "crew/CharacterDataService.h"
#include "engine/base/DateTime.h"
#include "online/IDateTimeProvider.h"

namespace Vellgate::UI::Core::Testing {

// "Now" is whatever the test sets.
class ScriptedClock : public Online::IDateTimeProvider {
public:
    Engine::DateTime utc{2025, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc};
    Engine::DateTime utcNow() const override { return utc; }
    Engine::DateTime now() const override { return Engine::DateTime::SpecifyKind(utc, Engine::DateTimeKind::Local); }
};

class ToolkitFixture : public ::testing::Test {
protected:
    ToolkitFixture() {
        ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            auto& r = Engine::TypeRegistry::Default();
            if (&type == &r.Get<Localization::IStrings>()) return strings;
            if (&type == &r.Get<Online::IDateTimeProvider>()) return clock;
            if (&type == &r.Get<Crew::ICharacterDataService>()) return crew.Service();
            throw std::runtime_error("no test service " + type.fullName());
        });
        logged = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [this](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Vellgate::Core::Logging::LogLevel::Error)
                    errors.push_back(tag + ": " + std::string(message));
            });
    }
    ~ToolkitFixture() override { ViewServices::ResetForTests(); }

    Engine::RectTransform& Element(const std::string& name, Engine::Transform* parent = nullptr) {
        return *Engine::RectTransform::Of(Engine::RectTransform::Create(name, parent));
    }

    Engine::Runtime runtime;
    Engine::TweenManager tweens; // hand-driven
    std::shared_ptr<FakeStrings> strings = std::make_shared<FakeStrings>();
    std::shared_ptr<ScriptedClock> clock = std::make_shared<ScriptedClock>();
    // Characters are added before a view first asks for the service.
    Tests::CrewStandIn crew;
    std::vector<std::string> errors;
    Engine::Subscription logged;
};

} // namespace Vellgate::UI::Core::Testing
