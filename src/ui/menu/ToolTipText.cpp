/*
 * Turns text keys into strings and hands them to a bubble. One static provider serves every
 * instance, while each instance keeps its own bubble link, set by DoInit or carried over by
 * OnCloned.
 */
#include "ui/menu/ToolTipText.h"

#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "localization/IStrings.h"
#include "localization/StringIDKey.h"
#include "ui/menu/ToolTipSpeechBubble.h"

#include <memory>

namespace Vellgate::UI::Menu {

namespace {
// Built on first call, so it does not depend on the order in which static objects are initialised.
Engine::Provider<Localization::IStrings>& Strings() {
    static Engine::Provider<Localization::IStrings> strings;
    return strings;
}
} // namespace

void ToolTipText::InitializeType(Engine::Provider<Localization::IStrings> strings) { Strings() = std::move(strings); }

void ToolTipText::ResetTypeForTests() { Strings() = nullptr; }

std::string ToolTipText::TextOf(const Localization::StringIDKey& key) {
    // The provider is asked on each lookup and its answer is not kept here; an unset provider and
    // a null answer both end in an empty text.
    std::shared_ptr<Localization::IStrings> strings = Strings() ? Strings()() : nullptr;
    if (!strings) return {};
    return strings->Get(key).value_or(std::string());
}

std::string ToolTipText::FormatOrAsIs(const std::string& format, std::span<const Engine::FormatArg> args) {
    try {
        // Formatting into a local means that output written before an error is dropped with it.
        std::string out;
        Engine::FormatTo(out, format, args);
        return out;
    } catch (const Engine::FormatError&) {
        return format;
    }
}

void ToolTipText::DoInit(ToolTipSpeechBubble* speechBubble) {
    _speechBubble = speechBubble;
    // GetText is virtual, so whatever a subclass needs for its text must be ready before DoInit
    // runs.
    Push(GetText());
}

void ToolTipText::Push(const std::string& text) {
    if (_speechBubble) _speechBubble->SetText(text);
}

void ToolTipText::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _speechBubble = map.Map(_speechBubble);
}

void ToolTipText::Reflect(Engine::TypeBuilder<ToolTipText>& t) {
    t.Name("ToolTipText")
        .Base<Engine::Behaviour>()
        .Field("_speechBubble", &ToolTipText::_speechBubble)
        .Method("InitializeType", &ToolTipText::InitializeType);
}

} // namespace Vellgate::UI::Menu
