// Cost of mixing one 60 Hz frame with 32 looping sources, as a full pool
// plays in a busy run. The "allocs/frame" counter must stay 0: the mix
// buffer reaches its size on the first frame and is reused.
#include "allocation/AllocationCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWaveform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

void BM_Mix32Sources(benchmark::State& state) {
    Runtime runtime;
    AudioEngine audio;
    std::vector<std::shared_ptr<AudioClip>> clips;
    SceneObject::Create("Listener")->AddComponent<AudioListener>();
    for (int i = 0; i < 32; ++i) {
        clips.push_back(AudioClip::Generate("tone" + std::to_string(i), AudioWaveform::Sine,
                                            220.0f + 10.0f * static_cast<float>(i), 0.5f, 0.25f, 48000));
        AudioSource* source = SceneObject::Create("Source")->AddComponent<AudioSource>();
        source->setClip(clips.back().get());
        source->setLoop(true);
        source->Play();
    }
    const float frame = 1.0f / 60.0f;
    for (int i = 0; i < 10; ++i)
        audio.Advance(frame);

    const long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state) {
        audio.Advance(frame);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(Vellgate::Testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mix32Sources);

} // namespace
