#pragma once
// The safe area of one table entry scaled to the screen it is made for: a
// portrait rectangle, and the same mirrored top to bottom for every other
// orientation (the notch is then at the bottom), both computed once.

#include "app/device/DeviceSafeArea.h"
#include "app/device/ISafeAreaProvider.h"

namespace Vellgate::App::Device {

class CustomSafeAreaProvider final : public ISafeAreaProvider {
public:
    CustomSafeAreaProvider(const DeviceSafeArea& entry, Engine::Vector2 screenSize);
    Engine::Rect safeArea() const override;
    Engine::Rect portrait() const { return _portrait; }
    Engine::Rect upsideDown() const { return _upsideDown; }

private:
    Engine::Rect _portrait;
    Engine::Rect _upsideDown;
};

} // namespace Vellgate::App::Device
