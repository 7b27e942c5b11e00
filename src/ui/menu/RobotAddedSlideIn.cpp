/*
 * Writes the new robot's display name into the localized sentence when the slide-in shows, and
 * empties the rendered image once it has hidden.
 */
#include "ui/menu/RobotAddedSlideIn.h"

#include "crew/RobotParameters.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::UI::Menu {

void RobotAddedSlideIn::Showing() {
    // A payload without a robot gives an empty name; the sentence is still set.
    const std::string name = payload().robotParameter ? payload().robotParameter->displayName() : std::string();
    // If the string is missing, the fallback "{0}" leaves the bare name.
    if (_robotNameLabel)
        _robotNameLabel->setText(
            Engine::Format(strings().Get("RobotSlideInDescription").value_or(std::string("{0}")), name));
}

void RobotAddedSlideIn::Hid() {
    if (_robotRender) _robotRender->Clear();
}

void RobotAddedSlideIn::OnCloned(const Engine::CloneMap& map) {
    // The base maps its own references first; these two follow.
    SlideInOf::OnCloned(map);
    _robotNameLabel = map.Map(_robotNameLabel);
    _robotRender = map.Map(_robotRender);
}

void RobotAddedSlideIn::Reflect(Engine::TypeBuilder<RobotAddedSlideIn>& t) {
    t.Name("RobotAddedSlideIn")
        .Base<Core::SlideInBase>()
        .Field("_robotNameLabel", &RobotAddedSlideIn::_robotNameLabel)
        .Field("_robotRender", &RobotAddedSlideIn::_robotRender);
}

} // namespace Vellgate::UI::Menu
