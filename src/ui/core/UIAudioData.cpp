/*
 * Exposes the popup sound name and the volume snapshot to reflection; the snapshot stays null
 * until assigned, the name empty.
 */
#include "ui/core/UIAudioData.h"

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void UIAudioData::Reflect(Engine::TypeBuilder<UIAudioData>& t) {
    t.Name("UIAudioData")
        .Field("_openedPopupAudio", &UIAudioData::_openedPopupAudio)
        .Field("_lowerVolumeSnapshot", &UIAudioData::_lowerVolumeSnapshot);
}

} // namespace Vellgate::UI::Core
