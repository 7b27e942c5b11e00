#pragma once
// The main page's infinite-powerup sticker: shown while two or more
// powerups are infinite; a tap opens the infinite-powerup popup (the popup
// registry's infinitePowerupPopup).
//
// Shown, it keeps the second-largest time left of the open windows and
// counts it down by the frame time; when it runs out the sticker hides
// itself at once (fewer than two windows are left), without waiting for
// the page's next focus. Whenever fewer than two windows are open, its
// unlock animation counts as not played, so it plays the next time the
// sticker shows.
//
// The service comes from the class's source (InitializeType); without it
// no window is open.

#include "engine/base/TimeSpan.h"
#include "engine/reflect/Provider.h"
#include "ui/menu/MainMenuButtonBase.h"

namespace Vellgate::Interactables {
class IInfinitePowerupService;
}

namespace Vellgate::UI::Menu {

class InfinitePowerupStickerButton : public MainMenuButtonBase {
public:
    InfinitePowerupStickerButton() = default;
    InfinitePowerupStickerButton(const InfinitePowerupStickerButton& other) : MainMenuButtonBase(other) {}

    static void InitializeType(Engine::Provider<Interactables::IInfinitePowerupService> infinitePowerups);
    static void ResetTypeForTests();

    bool internalShouldShowButton() const override;
    void OnClicked() override;
    void SetActive(bool active) override;
    Engine::TimeSpan secondLargestTime() const { return _secondLargestTime; }

    void Update() override;
    static void Reflect(Engine::TypeBuilder<InfinitePowerupStickerButton>& t);

private:
    Engine::TimeSpan _secondLargestTime = Engine::TimeSpan::Zero;
};

} // namespace Vellgate::UI::Menu
