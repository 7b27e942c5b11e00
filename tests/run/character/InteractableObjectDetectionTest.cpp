/*
 * Hands a detection component one collider at a time and checks where the contact ends up: at the
 * interactable object on the collider or, when there is none, in the error log unless the
 * collider's tag exempts it. Each case builds its own object, listens to the log during that
 * single contact and compares the result with the errors it expects.
 */
#include "run/character/InteractableObjectDetection.h"

#include "core/logging/Log.h"
#include "engine/loop/Console.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "interactables/InteractableObjectBase.h"

#include <gtest/gtest.h>

namespace {

using namespace Vellgate;

class Touched final : public Interactables::InteractableObjectBase {
public:
    void OnPlayerCollision(Engine::Transform* player) override { touchedBy = player; }
    Engine::Transform* touchedBy = nullptr;
};

TEST(InteractableObjectDetection, ContactsReachTheirObjectAndAColliderWithoutOneIsLoggedUnlessIgnored) {
    Engine::Console::setEcho(false);
    Engine::Runtime runtime;
    auto* detection =
        Engine::SceneObject::Create("Detection")->AddComponent<Run::Character::InteractableObjectDetection>();
    struct Case {
        const char* name;
        bool interactable;
        const char* tag;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"a pickup", true, "Untagged", {}},
        {"an ignored collider", false, "CharacterIgnore", {}},
        {"anything else",
         false,
         "Untagged",
         {"Encountered collider Other that didn't have an InteractableObject script on it!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = Engine::SceneObject::Create("Other");
        object->setTag(c.tag);
        auto* collider = object->AddComponent<Engine::BoxCollider>();
        // Null in the cases without an interactable, which then check only the log.
        Touched* touched = c.interactable ? object->AddComponent<Touched>() : nullptr;
        std::vector<std::string> errors;
        // The lambda writes to errors by reference; the subscription is declared after it and so
        // is destroyed first at the end of each pass.
        auto sub = Core::Logging::Log::messageLogged().Subscribe(
            [&](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
                // Messages of other levels are let through uncounted, so they cannot fail a case.
                if (level == Core::Logging::LogLevel::Error) errors.emplace_back(message);
            });
        detection->OnTriggerEnter(*collider);
        if (touched) {
            EXPECT_EQ(touched->touchedBy, detection->transform());
        }
        EXPECT_EQ(errors, c.errors);
    }
}

} // namespace
