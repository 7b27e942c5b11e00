/*
 * Gives a screen the loading background when it loads, and after cloning points it at the clone's
 * own image.
 */
#include "shop/ATTScreen.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "shop/LoadingBackgroundImage.h"

namespace Vellgate::Shop {

void ATTScreen::Loaded() {
    UI::Core::Screen::Loaded();
    ApplyLoadingBackground(_backgroundImage);
}

void ATTScreen::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Screen::OnCloned(map);
    // The copied pointer still refers to the template's image until it is mapped.
    _backgroundImage = map.Map(_backgroundImage);
}

void ATTScreen::Reflect(Engine::TypeBuilder<ATTScreen>& t) {
    t.Name("ATTScreen").Base<UI::Core::Screen>().Field("_backgroundImage", &ATTScreen::_backgroundImage);
}

} // namespace Vellgate::Shop
