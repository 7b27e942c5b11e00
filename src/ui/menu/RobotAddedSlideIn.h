#pragma once
// The slide-in of a robot just added to the crew: "RobotSlideInDescription"
// formatted with the robot's display name. Its rendered image is cleared
// once it has hidden, so a robot model lives only while the notice shows.

#include "ui/core/SlideIn.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class RobotParameters;
}

namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::UI::Menu {

struct RobotAddedSlideInPayload {
    Crew::RobotParameters* robotParameter = nullptr;
};

class RobotAddedSlideIn : public Core::SlideInOf<RobotAddedSlideInPayload> {
public:
    using Payload = RobotAddedSlideInPayload;
    static constexpr const char* Name = "robotAddedRewardSlideIn";

    Engine::Label* _robotNameLabel = nullptr;
    Presentation::RenderedImage* _robotRender = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RobotAddedSlideIn>& t);

protected:
    void Showing() override;
    void Hid() override;
};

} // namespace Vellgate::UI::Menu
