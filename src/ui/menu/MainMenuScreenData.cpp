/*
 * Registers the fields of a main screen page entry under their member names, so that the
 * reflection system can reach them.
 */
#include "ui/menu/MainMenuScreenData.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/Page.h"

namespace Vellgate::UI::Menu {

void MainMenuScreenData::Reflect(Engine::TypeBuilder<MainMenuScreenData>& t) {
    t.Name("MainMenuScreenData")
        .Field("_pageTemplate", &MainMenuScreenData::_pageTemplate)
        .Field("_buttonContent", &MainMenuScreenData::_buttonContent)
        .Field("_statusBarMode", &MainMenuScreenData::_statusBarMode);
}

} // namespace Vellgate::UI::Menu
