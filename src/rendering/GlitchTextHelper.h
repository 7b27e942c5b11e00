#pragma once
// The clip window of a glitching UI text: its material (a copy made when it
// wakes of the preset whose _targetFontSize is nearest the label's size,
// the first of equally near ones winning, or of the label's own material
// without presets, given to the label) gets every frame "_ClipTop" and
// "_ClipBottom": the screen heights, as fractions of the UI camera's pixel
// height, of half the font size (in world units of the element) above and
// below the element's centre. The glitch shader cuts the text there.
//
// The UI camera is the UI system's, from the provider InitializeType was
// given; without one the window stays as it is. Missing references are
// reported by Validate (also when it wakes, which then does nothing) with
// RectTransformMustBeSetMessage and TextMustBeSetMessage; Reset fills both
// from its own object.

#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Label;
class Material;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Rendering {

class GlitchTextHelper : public Engine::Behaviour {
public:
    struct FontSizeMaterialPreset {
        int _targetFontSize = 42;
        std::shared_ptr<Engine::Material> _material;
        static void Reflect(Engine::TypeBuilder<FontSizeMaterialPreset>& t);
    };

    static constexpr const char* RectTransformMustBeSetMessage = "Rect transform must be set";
    static constexpr const char* TextMustBeSetMessage = "text must be set";
    static constexpr const char* ClipTopProperty = "_ClipTop";
    static constexpr const char* ClipBottomProperty = "_ClipBottom";

    GlitchTextHelper() = default;
    GlitchTextHelper(const GlitchTextHelper& other)
        : Engine::Behaviour(other), _rectTransform(other._rectTransform), _text(other._text),
          _fontSizeMaterials(other._fontSizeMaterials) {}

    static void InitializeType(std::function<UI::Core::IUISystem*()> uiSystem);
    static void ResetTypeForTests();

    // Logs an error for each missing reference; true when none is missing.
    bool Validate() const;
    void Reset();

    // The label's material copy; null before it wakes or without a label.
    const Engine::Material* materialInstance() const { return _materialInstance.get(); }
    float clipTop() const;
    float clipBottom() const;

    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Label* _text = nullptr;
    std::vector<FontSizeMaterialPreset> _fontSizeMaterials;

    static void Reflect(Engine::TypeBuilder<GlitchTextHelper>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    static const std::shared_ptr<Core::Logging::Log>& log();

    std::shared_ptr<Engine::Material> _materialInstance;
};

} // namespace Vellgate::Rendering
