/*
 * Dresses a medal group's header row from its designer record. The popup instantiates the row,
 * which remaps its pointers to the clone's own parts, and then calls Setup once with the record of
 * the new tier.
 */
#include "liveops/progressionviews/SinglePlayerLeaderboardSpacer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardSpacerData.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::LiveOps::ProgressionViews {

void SinglePlayerLeaderboardSpacer::Setup(const SinglePlayerLeaderboardSpacerData& data,
                                          const Localization::IStrings& strings) {
    // Each part is optional. A record without a colour asset leaves the background in the colour
    // it already has, while the icon and name are still set.
    if (_background && data.color) _background->setColor(data.color->value());
    if (_tierImage) _tierImage->setSprite(data.icon);
    if (_tierLabel) _tierLabel->setText(UI::Core::LocalizedText::Of(strings, data.nameKey.key()));
}

void SinglePlayerLeaderboardSpacer::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _background = map.Map(_background);
    _tierImage = map.Map(_tierImage);
    _tierLabel = map.Map(_tierLabel);
}

void SinglePlayerLeaderboardSpacer::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardSpacer>& t) {
    using C = SinglePlayerLeaderboardSpacer;
    t.Name("SinglePlayerLeaderboardSpacer")
        .Base<Engine::Behaviour>()
        .Field("_background", &C::_background)
        .Field("_tierImage", &C::_tierImage)
        .Field("_tierLabel", &C::_tierLabel);
}

} // namespace Vellgate::LiveOps::ProgressionViews
