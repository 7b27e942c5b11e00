/*
 * Formats the remaining score into the localized text once, when SetRemainingScoreNeeded is
 * called; GetText returns that stored string, so a changed key or language shows only after
 * another call.
 */
#include "ui/menu/GameOverStoryBarToolTipText.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/StatusLabel.h"

namespace Vellgate::UI::Menu {

void GameOverStoryBarToolTipText::SetRemainingScoreNeeded(int remainingScoreNeeded) {
    _text = Engine::Format(TextOf(_toolTipTextFormat), StatusLabel::GetCurrencyFormatted(remainingScoreNeeded));
}

void GameOverStoryBarToolTipText::Reflect(Engine::TypeBuilder<GameOverStoryBarToolTipText>& t) {
    t.Name("GameOverStoryBarToolTipText")
        .Base<ToolTipText>()
        .Field("_toolTipTextFormat", &GameOverStoryBarToolTipText::_toolTipTextFormat);
}

} // namespace Vellgate::UI::Menu
