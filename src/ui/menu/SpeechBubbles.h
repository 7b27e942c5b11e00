#pragma once
// The kinds of hint speech bubble:
// - NoPayloadSpeechBubble: a designed bubble that needs nothing (the
//   room-upgrade hint).
// - MissingCoinSpeechBubble: shown at full alpha, it fades its group out
//   over _fadeOutTime after _showTime (scaled frame time) and then hides.
// - TextSpeechBubble: the text of its payload's key, else of
//   _fallbackLocalization (a breadcrumb's bubble has no payload); the text
//   row is aligned, then the background.
// - NewIngameSpeechBubble: its payload's model in its rendered image (none
//   without a payload); hiding clears the image.

#include "engine/routines/RoutineHandle.h"
#include "localization/StringIDKey.h"
#include "ui/menu/HintSpeechBubble.h"
#include "ui/presentation/TemplateTransformSetup.h"

#include <optional>

namespace Engine {
class CanvasGroup;
class CloneMap;
class Label;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class HorizontalLayout;
class VerticalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::UI::Menu {

struct NoSpeechBubblePayload {};

class NoPayloadSpeechBubble : public HintSpeechBubbleOf<NoSpeechBubblePayload> {
public:
    void Init() override {}
    static void Reflect(Engine::TypeBuilder<NoPayloadSpeechBubble>& t);
};

class MissingCoinSpeechBubble : public NoPayloadSpeechBubble {
public:
    MissingCoinSpeechBubble() = default;
    MissingCoinSpeechBubble(const MissingCoinSpeechBubble& other);

    float _showTime = 3.0f;
    float _fadeOutTime = 1.0f;
    Engine::CanvasGroup* _canvasGroup = nullptr;

    void Init() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissingCoinSpeechBubble>& t);

private:
    Engine::Routine FadeAway();
    Engine::RoutineHandle _fade;
};

struct TextSpeechBubblePayload {
    Localization::StringIDKey stringID;
};

class TextSpeechBubble : public HintSpeechBubbleOf<TextSpeechBubblePayload> {
public:
    TextSpeechBubble() = default;
    TextSpeechBubble(const TextSpeechBubble& other);

    Engine::Label* _label = nullptr;
    Core::HorizontalLayout* _textLayouter = nullptr;
    Core::VerticalLayout* _backgroundLayouter = nullptr;
    Localization::StringIDKey _fallbackLocalization;

    void Init() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TextSpeechBubble>& t);
};

struct NewIngameSpeechBubblePayload {
    std::optional<Presentation::TemplateTransformSetup> templateTransformSetup;
};

class NewIngameSpeechBubble : public HintSpeechBubbleOf<NewIngameSpeechBubblePayload> {
public:
    NewIngameSpeechBubble() = default;
    NewIngameSpeechBubble(const NewIngameSpeechBubble& other);

    Presentation::RenderedImage* _image = nullptr;

    void Init() override;
    void Hiding() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<NewIngameSpeechBubble>& t);
};

} // namespace Vellgate::UI::Menu
