/*
 * Feeds mixed blocks to an SDL playback queue, discarding a backlog that has grown too long. A
 * nonzero device id marks the device as open; closing resets it, after which submitting and
 * pausing do nothing and the queue reads as empty. The audio subsystem is started once per object
 * and released once, on a failed open or on close.
 */
#include "engine/audio/sdl/SdlAudioDevice.h"

#include "engine/base/Errors.h"

#include <SDL.h>

namespace Engine {

namespace {
constexpr int BytesPerFrame = 2 * static_cast<int>(sizeof(float));
}

SdlAudioDevice::SdlAudioDevice(int sampleRate, float maxLatencySeconds, bool startPaused)
    : _sampleRate(sampleRate), _maxLatency(maxLatencySeconds > 0.0f ? maxLatencySeconds : 0.0f) {
    if (sampleRate <= 0) throw ArgumentOutOfRangeError("sampleRate");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw IOError(std::string("Could not open the audio device: ") + SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the hardware wants another format,
    // so what we queue is always float stereo at our rate.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // The destructor doesn't run when a constructor throws, so the subsystem is released here. The
    // reason is copied first because later SDL calls may change the error text.
    if (_device == 0) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw IOError("Could not open the audio device: " + reason);
    }
    if (const char* name = SDL_GetCurrentAudioDriver()) _driver = name;
    // SDL opens devices paused, so playback needs this call even when no pause was asked for.
    SDL_PauseAudioDevice(_device, startPaused ? 1 : 0);
}

SdlAudioDevice::~SdlAudioDevice() { Close(); }

void SdlAudioDevice::Close() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    _device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Submit(std::span<const float> frames) {
    if (_device == 0 || frames.empty()) return;
    if (_maxLatency > 0.0f) {
        // With the defaults, 0.25 s at 48000 Hz allows 12000 waiting frames; 12001 clears the
        // whole queue.
        const auto limit = static_cast<std::int64_t>(_maxLatency * static_cast<float>(_sampleRate));
        const std::int64_t queued = queuedFrames();
        if (queued > limit) {
            SDL_ClearQueuedAudio(_device);
            _dropped += queued;
        }
    }
    // SDL copies the samples, so the caller may reuse its buffer at once.
    SDL_QueueAudio(_device, frames.data(), static_cast<Uint32>(frames.size() * sizeof(float)));
}

void SdlAudioDevice::setPaused(bool paused) {
    if (_device != 0) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

std::int64_t SdlAudioDevice::queuedFrames() const {
    if (_device == 0) return 0;
    return static_cast<std::int64_t>(SDL_GetQueuedAudioSize(_device)) / BytesPerFrame;
}

} // namespace Engine
