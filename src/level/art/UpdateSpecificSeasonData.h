#pragma once
// The season-pass artwork of a release: two backgrounds (sprites by asset
// path), the header's fade colour (a colour asset's name) and the intro
// text's key; seasonIntroTextKey is none when no key is set.

#include "engine/reflect/TypeBuilder.h"

#include <optional>
#include <string>

namespace Vellgate::Level::Art {

struct UpdateSpecificSeasonData {
    std::string _seasonBackgroundImage;
    std::string _seasonBackgroundImageNarrow;
    std::string _seasonHeaderBackgroundFadeColor;
    std::string _seasonIntroText;

    const std::string& seasonBackgroundImage() const { return _seasonBackgroundImage; }
    const std::string& seasonBackgroundImageNarrow() const { return _seasonBackgroundImageNarrow; }
    const std::string& seasonHeaderBackgroundFadeColor() const { return _seasonHeaderBackgroundFadeColor; }
    std::optional<std::string> seasonIntroTextKey() const {
        return _seasonIntroText.empty() ? std::nullopt : std::optional<std::string>(_seasonIntroText);
    }

    static void Reflect(Engine::TypeBuilder<UpdateSpecificSeasonData>& t) {
        t.Name("UpdateSpecificSeasonData")
            .Field("_seasonBackgroundImage", &UpdateSpecificSeasonData::_seasonBackgroundImage)
            .Field("_seasonBackgroundImageNarrow", &UpdateSpecificSeasonData::_seasonBackgroundImageNarrow)
            .Field("_seasonHeaderBackgroundFadeColor", &UpdateSpecificSeasonData::_seasonHeaderBackgroundFadeColor)
            .Field("_seasonIntroText", &UpdateSpecificSeasonData::_seasonIntroText);
    }
};

} // namespace Vellgate::Level::Art
