#pragma once
// Keeps an effect source in the running render pipeline while its owner
// is enabled: the owner joins in OnEnable and leaves in OnDisable and its
// destructor. Without a running pipeline nothing happens.

namespace Engine {

class IEffectSource;

class EffectSourceLink {
public:
    void Join(IEffectSource& source);
    void Leave(IEffectSource& source);

private:
    bool _joined = false;
};

} // namespace Engine
