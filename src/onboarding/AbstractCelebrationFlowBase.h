#pragma once
// The base of every celebration flow (a scene component made from a
// designer template, one instance per celebrated entry and showing): the
// colour of the white-out leading into it, its start and stinger sounds
// (UI sound definitions by name, made on the first activation, played by
// DoStart in that order; a missing one is silent) and the entry handed to
// Init. Reward kinds name a flow template by its root's flow.
//
// This base shows nothing: its Flow ends at once and it always shows;
// the flows of the celebrations module derive from it.

#include "engine/base/Color.h"
#include "onboarding/FlowBase.h"
#include "onboarding/PresentationObject.h"

#include <memory>
#include <string>

namespace Vellgate::UI::Core {
class IUISound;
}

namespace Vellgate::Onboarding {

class AbstractCelebrationFlowBase : public FlowBase<PresentationObject> {
public:
    AbstractCelebrationFlowBase();
    // A copy (an instantiated template) takes the designer data only.
    AbstractCelebrationFlowBase(const AbstractCelebrationFlowBase& other);
    ~AbstractCelebrationFlowBase() override;

    // Designer data.
    Engine::Color _baseColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::string _stingerAudio;
    std::string _startAudio;

    Engine::Color baseColor() const { return _baseColor; }
    const std::shared_ptr<PresentationObject>& payload() const { return _payload; }

    void Init(std::shared_ptr<PresentationObject> payload) override;
    void DoStart() override;
    void DoEnd() override {}
    bool ShouldShow(const PresentationObject&) override { return true; }
    Engine::Routine Flow() override;
    // What a tap on the flow's tap area does (the popup's scripted taps
    // come here too); nothing here.
    virtual void Tap() {}

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AbstractCelebrationFlowBase")
            .template Base<Engine::Behaviour>()
            .Field("_baseColor", &AbstractCelebrationFlowBase::_baseColor)
            .Field("_stingerAudio", &AbstractCelebrationFlowBase::_stingerAudio)
            .Field("_startAudio", &AbstractCelebrationFlowBase::_startAudio);
    }

protected:
    void OnEnable() override;
    // Once, when the flow's object is first activated.
    virtual void FirstActivation();
    // A UI sound by definition name; null for an empty name or without a
    // UI system (a flow made in a test), so the flow stays silent.
    static std::unique_ptr<UI::Core::IUISound> CreateSound(const std::string& definition);

    std::shared_ptr<PresentationObject> _payload;
    std::unique_ptr<UI::Core::IUISound> _stingerAudioInstance;
    std::unique_ptr<UI::Core::IUISound> _startAudioInstance;

private:
    bool _activated = false;
};

} // namespace Vellgate::Onboarding
