#pragma once
// Moves or stretches one UI element so that it respects the device's safe
// area, from the designed values each time (changes never accumulate):
// moves by the top or bottom inset plus one unit (and _offset), or pushes
// an edge (offsets) or the width out by an inset. An option outside the
// table leaves the element as designed.
//
// The insets come from the safe-area service, which the UI cannot name:
// the composition root gives the class a provider and the service's change
// event (InitializeType); SafeAreaChanged() re-applies every enabled utility
// as the event does. Without a provider the insets are 0.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/SafeAreaOptions.h"

#include <functional>

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class SafeAreaUtility : public Engine::Behaviour {
public:
    struct Insets {
        int top = 0;
        int bottom = 0;
    };
    using InsetsProvider = std::function<Insets()>;

    SafeAreaOptions _safeAreaOptions = SafeAreaOptions::ExpandUpAndDown;
    Engine::Vector3 _offset{0.0f};

    // changed is the safe-area service's event; every enabled utility
    // re-applies when it is raised.
    static void InitializeType(InsetsProvider provider, Engine::EventView<> changed);
    static void SafeAreaChanged();
    // The insets now (0, 0 without a provider); the slide-ins read them too.
    static Insets CurrentInsets();
    static void ResetForTests();

    void OnSafeAreaChanged();

    static void Reflect(Engine::TypeBuilder<SafeAreaUtility>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Vector2 _originalPosition{0.0f};
    Engine::Vector2 _originalSize{0.0f};
    Engine::Vector2 _originalOffsetMin{0.0f};
    Engine::Vector2 _originalOffsetMax{0.0f};
    Engine::Subscription _changed;
};

} // namespace Vellgate::UI::Core
