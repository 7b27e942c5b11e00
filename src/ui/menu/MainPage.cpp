#include "ui/menu/MainPage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"

namespace Vellgate::UI::Menu {

void MainPage::OnCloned(const Engine::CloneMap& map) {
    Page::OnCloned(map);
    _playButton = map.Map(_playButton);
}

void MainPage::Reflect(Engine::TypeBuilder<MainPage>& t) {
    t.Name("MainPage").Base<Page>().Field("_playButton", &MainPage::_playButton);
}

} // namespace Vellgate::UI::Menu
