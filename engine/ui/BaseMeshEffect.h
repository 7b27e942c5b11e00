#pragma once
// Base of mesh effects: the graphic on its own object, whether the effect
// applies now (enabled and its object active), and a rebuild of that
// graphic's mesh whenever the effect is switched on or off.

#include "engine/scene/Behaviour.h"
#include "engine/ui/IMeshModifier.h"

namespace Engine {

class Graphic;

class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    Graphic* graphic() const;
    bool IsActive() const { return isActiveAndEnabled(); }

protected:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect& other) = default;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
