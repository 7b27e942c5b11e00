/*
 * Supplies the fallback answers for a UI system that overrides only part of the interface. The
 * registry accessors return references and so have no null to give, which is why they throw, while
 * the pointer-returning calls yield null that callers must test before use. Only the aspect ratio
 * is worked out, from the virtual dimensions, so overriding those is enough to make it right.
 */
#include "ui/core/IUISystem.h"

#include "engine/base/Errors.h"
#include "ui/core/IUISound.h"
#include "ui/core/UIAudioData.h"

namespace Vellgate::UI::Core {

ScreenResources& IUISystem::screens() { throw Engine::InvalidOperationError("This UI system has no screen registry."); }

PopupResources& IUISystem::popups() { throw Engine::InvalidOperationError("This UI system has no popup registry."); }

SlideInResources& IUISystem::slideins() {
    throw Engine::InvalidOperationError("This UI system has no slide-in registry.");
}

Engine::Vector2 IUISystem::rootCanvasAspectRatio() const {
    const Engine::Vector2 size = rootCanvasDimensions();
    // Guards both divisions: 1080 by 1920 gives (0.5625, 1.78), while a canvas with one side at 0
    // would otherwise divide by zero.
    if (size.x == 0.0f || size.y == 0.0f) return Engine::Vector2(0.0f);
    return Engine::Vector2(size.x / size.y, size.y / size.x);
}

bool IUISystem::IsPopupShown(const ViewCallbackContainer& container) const {
    (void)container;
    return false;
}

std::shared_ptr<Engine::Sequence> IUISystem::FadeOverlayOut(Engine::Color color, float duration, float startDelay,
                                                            bool forward) {
    (void)color, (void)duration, (void)startDelay, (void)forward;
    return nullptr;
}

std::shared_ptr<Engine::Sequence> IUISystem::FadeOverlayInOut(Engine::Color color, float durationIn, float durationOut,
                                                              float delayBetweenFades, bool forward) {
    (void)color, (void)durationIn, (void)durationOut, (void)delayBetweenFades, (void)forward;
    return nullptr;
}

const UIAudioData& IUISystem::audioData() const {
    // Static because the returned reference must outlive the call; every system without audio data
    // shares this one object.
    static const UIAudioData none;
    return none;
}

std::unique_ptr<IUISound> IUISystem::CreateSound(const std::string& definition) {
    (void)definition;
    return nullptr;
}

} // namespace Vellgate::UI::Core
