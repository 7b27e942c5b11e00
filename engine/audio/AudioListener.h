#pragma once
// Where sound is heard from: 3D sources are attenuated by their distance
// to the first enabled listener the AudioEngine knows. Without a listener
// 3D sources play as if at distance 0.

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class AudioEngine;

class AudioListener : public Behaviour {
public:
    AudioListener();
    AudioListener(const AudioListener& other);
    AudioListener& operator=(const AudioListener&) = delete;
    ~AudioListener() override;

    static void Reflect(TypeBuilder<AudioListener>& t);

private:
    friend class AudioEngine;
    AudioEngine* _engine = nullptr;
};

} // namespace Engine
