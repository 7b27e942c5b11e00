#pragma once
// The visuals of one or more badge kinds: the icon and speech-bubble
// templates, the colours of the button pulse and whether the button pulses.
// Each option is an override (set or not); an option this asset does not
// set is taken from _fallbackParameters, and so on along the chain.
//
// The chain is walked iteratively with a visited set: a chain that loops,
// or ends without any asset setting an option, resolves that option to its
// default (no template, no colours, no pulse) instead of recursing without
// end. FindLoop names the first asset met twice; loading refuses such data
// (an InvalidDataError on _fallbackParameters, so the content check does). The two pulse colours come from the same
// asset of the chain.

#include "engine/base/Color.h"

#include <string>
#include <vector>

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

template <class T>
struct OverrideOption {
    bool enableOverride = false;
    T value{};
};

// The pulse's colours: the highlight, and the background's gradient
// colours (entries 0 and 1 are used).
struct ButtonColorSettings {
    Engine::Color buttonBackgroundHighlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Engine::Color> buttonBackgroundColor;

    static void Reflect(Engine::TypeBuilder<ButtonColorSettings>& t);
};

struct OverrideRectTransform : OverrideOption<Engine::RectTransform*> {
    static void Reflect(Engine::TypeBuilder<OverrideRectTransform>& t);
};
struct OverrideButtonColorSettings : OverrideOption<ButtonColorSettings> {
    static void Reflect(Engine::TypeBuilder<OverrideButtonColorSettings>& t);
};
struct OverrideBool : OverrideOption<bool> {
    static void Reflect(Engine::TypeBuilder<OverrideBool>& t);
};

class BreadcrumbTemplateParameters {
public:
    BreadcrumbTemplateParameters* _fallbackParameters = nullptr;
    OverrideRectTransform _iconTemplate;
    OverrideRectTransform _speechBubbleTemplate;
    OverrideButtonColorSettings _buttonColors;
    OverrideBool _showButtonColorAnimation;

    Engine::RectTransform* iconTemplate() const;
    Engine::RectTransform* speechBubbleTemplate() const;
    // Null when no asset of the chain sets the colours.
    const ButtonColorSettings* buttonColors() const;
    bool showButtonColorAnimation() const;
    // Empty without colours.
    const std::vector<Engine::Color>& buttonBackgroundColor() const;
    Engine::Color buttonBackgroundHighlightColor() const;

    // The first asset of the chain reached a second time, or null.
    const BreadcrumbTemplateParameters* FindLoop() const;

    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }

    static void Reflect(Engine::TypeBuilder<BreadcrumbTemplateParameters>& t);

private:
    // The first asset of the chain whose option (selected by `option`) is
    // set, or null.
    template <class Option>
    const BreadcrumbTemplateParameters* Resolve(Option option) const;

    std::string _name;
};

} // namespace Vellgate::UI::Menu
