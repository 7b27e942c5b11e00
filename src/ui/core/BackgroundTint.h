#pragma once
// On the full-screen image behind popups: its colour as designed (the
// start colour, taken from the image when the component wakes, or at the
// first use when it has not) and the tint laid over it. SetTintColor blends
// the start colour towards the tint's red, green and blue at full opacity by
// the tint's alpha (0: the start colour; 1: the tint, opaque); ResetTint
// gives the start colour back. Without an image both do nothing.

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace Engine {
class CloneMap;
class Image;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class BackgroundTint : public Engine::Behaviour {
public:
    BackgroundTint() = default;
    // A copy (an instantiated template) takes the designer data only.
    BackgroundTint(const BackgroundTint& other) : Engine::Behaviour(other), _image(other._image) {}

    Engine::Image* _image = nullptr;

    Engine::Image* image() const { return _image; }
    void SetTintColor(Engine::Color tint);
    void ResetTint();
    // The image's colour when the component woke (white without an image).
    Engine::Color startColor();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BackgroundTint>& t);

protected:
    void Awake() override { startColor(); }

private:
    std::optional<Engine::Color> _startColor;
};

} // namespace Vellgate::UI::Core
