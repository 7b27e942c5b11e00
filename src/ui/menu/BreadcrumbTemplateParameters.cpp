/*
 * Resolves each visual option of a badge along a chain of fallback assets. The getters share
 * Resolve, which finds the nearest asset that overrides the option in question, so one badge can
 * take its icon from one asset and its colours from another. If no asset overrides an option, the
 * getter returns a neutral default. Loops in the chain are rejected by the load check and also end
 * the search in Resolve.
 */
#include "ui/menu/BreadcrumbTemplateParameters.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>

namespace Vellgate::UI::Menu {

namespace {
// Chains are short (a few assets); a longer one is treated as a loop.
constexpr std::size_t MaxChain = 32;

// Static, because buttonBackgroundColor returns a reference that has to stay valid after the call.
const std::vector<Engine::Color>& NoColors() {
    static const std::vector<Engine::Color> none;
    return none;
}
} // namespace

// Starts at this asset and returns the first one whose override is on. In a chain A, B, C where B
// and C override the icon, A gets B's. The visited list has a fixed size, so a lookup allocates
// nothing.
template <class Option>
const BreadcrumbTemplateParameters* BreadcrumbTemplateParameters::Resolve(Option option) const {
    std::array<const BreadcrumbTemplateParameters*, MaxChain> visited{};
    std::size_t count = 0;
    for (const BreadcrumbTemplateParameters* at = this; at; at = at->_fallbackParameters) {
        // Checked before the asset is used: a repeat, or a 33rd asset, ends the search with no
        // result. A loop therefore matters only for options that nothing in it or before it
        // overrides.
        if (count == visited.size() ||
            std::find(visited.begin(), visited.begin() + count, at) != visited.begin() + count)
            return nullptr;
        visited[count++] = at;
        if (option(*at)) return at;
    }
    return nullptr;
}

// The flag decides, not the value: an override that is on with a null template ends the search and
// means no icon, even if a fallback has one.
Engine::RectTransform* BreadcrumbTemplateParameters::iconTemplate() const {
    const auto* at = Resolve([](const BreadcrumbTemplateParameters& p) { return p._iconTemplate.enableOverride; });
    return at ? at->_iconTemplate.value : nullptr;
}

Engine::RectTransform* BreadcrumbTemplateParameters::speechBubbleTemplate() const {
    const auto* at =
        Resolve([](const BreadcrumbTemplateParameters& p) { return p._speechBubbleTemplate.enableOverride; });
    return at ? at->_speechBubbleTemplate.value : nullptr;
}

// Points into the asset that was found, so it is valid only as long as that asset is.
const ButtonColorSettings* BreadcrumbTemplateParameters::buttonColors() const {
    const auto* at = Resolve([](const BreadcrumbTemplateParameters& p) { return p._buttonColors.enableOverride; });
    return at ? &at->_buttonColors.value : nullptr;
}

// An override set to false turns the animation off despite a fallback that turns it on. With no
// override at all the answer is also false.
bool BreadcrumbTemplateParameters::showButtonColorAnimation() const {
    const auto* at =
        Resolve([](const BreadcrumbTemplateParameters& p) { return p._showButtonColorAnimation.enableOverride; });
    return at && at->_showButtonColorAnimation.value;
}

const std::vector<Engine::Color>& BreadcrumbTemplateParameters::buttonBackgroundColor() const {
    const ButtonColorSettings* colors = buttonColors();
    return colors ? colors->buttonBackgroundColor : NoColors();
}

// Opaque white stands in when no asset of the chain overrides the colours.
Engine::Color BreadcrumbTemplateParameters::buttonBackgroundHighlightColor() const {
    const ButtonColorSettings* colors = buttonColors();
    return colors ? colors->buttonBackgroundHighlightColor : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// Returns the first asset met twice, or null if the chain ends: A, B, C and back to B gives B.
// There is no length limit here, unlike in Resolve.
const BreadcrumbTemplateParameters* BreadcrumbTemplateParameters::FindLoop() const {
    std::vector<const BreadcrumbTemplateParameters*> visited;
    for (const BreadcrumbTemplateParameters* at = this; at; at = at->_fallbackParameters) {
        if (std::find(visited.begin(), visited.end(), at) != visited.end()) return at;
        visited.push_back(at);
    }
    return nullptr;
}

void ButtonColorSettings::Reflect(Engine::TypeBuilder<ButtonColorSettings>& t) {
    t.Name("ButtonColorSettings")
        .Field("buttonBackgroundHighlightColor", &ButtonColorSettings::buttonBackgroundHighlightColor)
        .Field("buttonBackgroundColor", &ButtonColorSettings::buttonBackgroundColor);
}

void OverrideRectTransform::Reflect(Engine::TypeBuilder<OverrideRectTransform>& t) {
    t.Name("OverrideRectTransform")
        .Field("enableOverride", &OverrideRectTransform::enableOverride)
        .Field("value", &OverrideRectTransform::value);
}

void OverrideButtonColorSettings::Reflect(Engine::TypeBuilder<OverrideButtonColorSettings>& t) {
    t.Name("OverrideButtonColorSettings")
        .Field("enableOverride", &OverrideButtonColorSettings::enableOverride)
        .Field("value", &OverrideButtonColorSettings::value);
}

void OverrideBool::Reflect(Engine::TypeBuilder<OverrideBool>& t) {
    t.Name("OverrideBool").Field("enableOverride", &OverrideBool::enableOverride).Field("value", &OverrideBool::value);
}

void BreadcrumbTemplateParameters::Reflect(Engine::TypeBuilder<BreadcrumbTemplateParameters>& t) {
    t.Name("BreadcrumbTemplateParameters")
        .Field("_fallbackParameters", &BreadcrumbTemplateParameters::_fallbackParameters)
        .Field("_iconTemplate", &BreadcrumbTemplateParameters::_iconTemplate)
        .Field("_speechBubbleTemplate", &BreadcrumbTemplateParameters::_speechBubbleTemplate)
        .Field("_buttonColors", &BreadcrumbTemplateParameters::_buttonColors)
        .Field("_showButtonColorAnimation", &BreadcrumbTemplateParameters::_showButtonColorAnimation)
        .LoadCheck([](const BreadcrumbTemplateParameters& parameters) {
            // Stops the load, so a faulty chain shows up as a data error rather than as options
            // that quietly fall back to their defaults.
            if (parameters.FindLoop())
                throw Engine::InvalidDataError(
                    "_fallbackParameters: the fallback chain comes back to an asset it passed");
        });
}

} // namespace Vellgate::UI::Menu
