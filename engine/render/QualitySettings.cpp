/*
 * Keeps three process-wide display settings in one function-local static, which the getters read
 * and the setters write.
 */
#include "engine/render/QualitySettings.h"

#include "engine/base/Errors.h"

namespace Engine {

namespace {
struct QualityState {
    int vSyncCount = 1;
    int targetFrameRate = -1;
    int antiAliasing = 0;
};
QualityState& State() {
    static QualityState state;
    return state;
}
} // namespace

int QualitySettings::vSyncCount() { return State().vSyncCount; }

void QualitySettings::setVSyncCount(int value) {
    if (value < 0 || value > 4) throw ArgumentOutOfRangeError("value");
    State().vSyncCount = value;
}

int QualitySettings::targetFrameRate() { return State().targetFrameRate; }
void QualitySettings::setTargetFrameRate(int value) { State().targetFrameRate = value; }
int QualitySettings::antiAliasing() { return State().antiAliasing; }
void QualitySettings::setAntiAliasing(int value) {
    // Just the four listed counts pass: 4 is stored, while 1 or 3 throws and leaves the old value.
    if (value != 0 && value != 2 && value != 4 && value != 8) throw ArgumentOutOfRangeError("value");
    State().antiAliasing = value;
}
// A fresh QualityState brings back 1, -1 and 0 from the member initialisers.
void QualitySettings::ResetForTests() { State() = QualityState{}; }

} // namespace Engine
