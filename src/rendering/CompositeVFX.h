#pragma once
// An effect made of other effects: Play plays every linked effect, Stop
// stops them, and it runs while any of them plays. It ends by itself when
// its last playing child stops. Linked are the effects on its direct
// children, in child order, unless _manuallyLinkEffects keeps the designer
// list; missing entries are skipped.

#include "engine/base/Event.h"
#include "rendering/VFX.h"

#include <vector>

namespace Vellgate::Rendering {

class CompositeVFX : public VFX {
public:
    CompositeVFX() = default;
    CompositeVFX(const CompositeVFX& other)
        : VFX(other), _manuallyLinkEffects(other._manuallyLinkEffects), _effects(other._effects) {}

    bool isEffectActive() const override;
    const std::vector<VFX*>& effects() const { return _effects; }

    bool _manuallyLinkEffects = false;
    std::vector<VFX*> _effects;

    static void Reflect(Engine::TypeBuilder<CompositeVFX>& t);

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnPlay() override;
    void OnStop() override;

private:
    void OnChildStopped();

    std::vector<Engine::Subscription> _childSubscriptions;
};

} // namespace Vellgate::Rendering
