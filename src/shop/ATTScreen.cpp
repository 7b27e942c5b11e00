#include "shop/ATTScreen.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Shop {

void ATTScreen::Reflect(Engine::TypeBuilder<ATTScreen>& t) { t.Name("ATTScreen").Base<UI::Core::Screen>(); }

} // namespace Vellgate::Shop
