/*
 * Decides when the sticker shows, opens its popup and hides it again by a local countdown.
 * SetActive reads the times left from the service and stores the second largest; Update then only
 * subtracts frame time, so a window extended meanwhile is noticed at the next SetActive(true).
 */
#include "ui/menu/InfinitePowerupStickerButton.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "interactables/IInfinitePowerupService.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/InfinitePowerupSource.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Vellgate::UI::Menu {

namespace {
std::size_t OpenWindows() {
    const auto service = InfinitePowerupSource::Get();
    return service ? service->activeInfinitePowerups().size() : 0;
}
} // namespace

void InfinitePowerupStickerButton::InitializeType(
    Engine::Provider<Interactables::IInfinitePowerupService> infinitePowerups) {
    // The source is shared with the tooltip, so setting or clearing it through either class
    // affects both.
    InfinitePowerupSource::Provider() = std::move(infinitePowerups);
}

void InfinitePowerupStickerButton::ResetTypeForTests() { InfinitePowerupSource::Provider() = {}; }

bool InfinitePowerupStickerButton::internalShouldShowButton() const { return OpenWindows() >= 2; }

void InfinitePowerupStickerButton::OnClicked() {
    // The popup's class lies above the menu: whatever popup is bound there.
    if (!uiSystem()) return;
    // If the bound object is missing or is not a Popup, the cast gives null and the tap does
    // nothing.
    if (auto* popup = dynamic_cast<Core::Popup*>(uiSystem()->popups().TryGetBound("infinitePowerupPopup")))
        popup->Show();
}

void InfinitePowerupStickerButton::SetActive(bool active) {
    MainMenuButtonBase::SetActive(active);
    const auto service = InfinitePowerupSource::Get();
    std::vector<Engine::TimeSpan> left;
    if (service)
        for (const std::string& name : service->activeInfinitePowerups())
            left.push_back(service->GetTimeLeft(name));
    // This comes before the check of active, so that hiding the sticker also resets the animation
    // flag.
    if (left.size() < 2) {
        hasPlayedUnlockAnimation = false;
        return;
    }
    if (!active) return;
    std::sort(left.begin(), left.end(), std::greater<>());
    // With 10, 30 and 20 minutes left the order is 30, 20, 10 and 20 is kept: after 20 minutes
    // only the longest window is still open.
    _secondLargestTime = left[1];
}

void InfinitePowerupStickerButton::Update() {
    _secondLargestTime = _secondLargestTime - Engine::TimeSpan::FromSeconds(Engine::Time::deltaTime());
    // Going through SetActive rather than just hiding lets the window count be taken again and the
    // animation flag reset.
    if (_secondLargestTime <= Engine::TimeSpan::Zero) SetActive(false);
}

void InfinitePowerupStickerButton::Reflect(Engine::TypeBuilder<InfinitePowerupStickerButton>& t) {
    t.Name("InfinitePowerupStickerButton")
        .Base<MainMenuButtonBase>()
        .Method("InitializeType", &InfinitePowerupStickerButton::InitializeType);
}

} // namespace Vellgate::UI::Menu
