#pragma once
// The piggy bank's notice: full ("PiggyBankFull", _fullWidth wide) or
// ready to open ("PiggyBankReadyToOpen", _readyWidth wide), the width set
// along the horizontal axis with the current anchors. Shown over the run's
// screen it forces the UI layer cameras on while it shows and releases the
// override once it has hidden.

#include "ui/core/SlideIn.h"
#include "ui/menu/SlideInRegistry.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class PiggyBankNoticeSlideIn : public Core::SlideInOf<PiggyBankNoticeSlideInPayload> {
public:
    using Payload = PiggyBankNoticeSlideInPayload;

    Engine::Label* _description = nullptr;
    float _readyWidth = 400.0f;
    float _fullWidth = 500.0f;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankNoticeSlideIn>& t);

protected:
    void Showing() override;
    void Hid() override;

private:
    bool _overridingCameras = false;
};

} // namespace Vellgate::UI::Menu
