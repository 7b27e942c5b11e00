#pragma once
// An in-run feedback of an icon and a text, for trying the feedback queue
// out; nothing in the game queues it. The icon shows only when the payload
// names a sprite.

#include "ui/core/InGameFeedbackOf.h"

#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

struct TestIngameFeedbackPayload {
    std::string feedbackText;
    std::string feedbackSprite;
};

class TestInGameFeedback : public Core::InGameFeedbackOf<TestIngameFeedbackPayload> {
public:
    TestInGameFeedback() = default;
    TestInGameFeedback(const TestInGameFeedback& other);

    Engine::Image* _feedbackIcon = nullptr;
    Engine::Label* _feedbackText = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TestInGameFeedback>& t);

protected:
    void Showing() override;
};

} // namespace Vellgate::UI::Run
