#pragma once
// The base of a tooltip's text provider. DoInit (the bubble's first show)
// links the bubble and gives it GetText(). The texts come from the class's
// shared text provider, given once at start-up (InitializeType); without
// one every key reads as no text.

#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <span>
#include <string>

namespace Engine {
class CloneMap;
class FormatArg;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
class StringIDKey;
} // namespace Vellgate::Localization

namespace Vellgate::UI::Menu {

class ToolTipSpeechBubble;

class ToolTipText : public Engine::Behaviour {
public:
    ToolTipSpeechBubble* _speechBubble = nullptr;

    virtual void DoInit(ToolTipSpeechBubble* speechBubble);
    virtual std::string GetText() = 0;

    static void InitializeType(Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ToolTipText>& t);

protected:
    ToolTipText() = default;
    // A copy (an instantiated template) takes the designer data only.
    ToolTipText(const ToolTipText& other) : Engine::Behaviour(other), _speechBubble(other._speechBubble) {}

    // The key's text in the current language, or "" when there is none.
    static std::string TextOf(const Localization::StringIDKey& key);
    // The format with the arguments, or the format as it stands when they
    // do not match.
    static std::string FormatOrAsIs(const std::string& format, std::span<const Engine::FormatArg> args);
    // Gives the linked bubble a new text (nothing without one).
    void Push(const std::string& text);
};

} // namespace Vellgate::UI::Menu
