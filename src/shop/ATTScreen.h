#pragma once
// The screen shown while the platform's tracking-consent prompt is up; it
// calls nothing. When loaded its background (_backgroundImage) takes the
// loading background's image when one is in the scene.

#include "ui/core/Screen.h"

namespace Engine {
class CloneMap;
class Image;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Shop {

class ATTScreen : public UI::Core::Screen {
public:
    ATTScreen() = default;
    // A copy (an instantiated template) takes the designer data only.
    ATTScreen(const ATTScreen& other) : UI::Core::Screen(other), _backgroundImage(other._backgroundImage) {}

    Engine::Image* _backgroundImage = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ATTScreen>& t);

protected:
    void Loaded() override;
};

} // namespace Vellgate::Shop
