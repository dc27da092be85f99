// The speaker's square wave. Any failure to reach a sound device leaves the machine silent, never stopped.
#include "platform/display/tone.h"

namespace {

// SDL's audio thread generates the wave in fill, while speaker_follow, called repeatedly with the
// current pitch, decides when the device is open. The pitch crosses between the threads through
// the atomic hz.
constexpr uint64_t close_after_ms = 1500;
constexpr int16_t amplitude = 6000;

void fill(void* user, Uint8* stream, int length) {
    auto& s = *static_cast<Speaker*>(user);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int samples = length / 2;
    const uint32_t hz = s.hz.load(std::memory_order_relaxed);
    for (int i = 0; i < samples; ++i, ++s.phase) {
        if (!hz || !s.sample_rate) {
            // Silence is written out, because SDL plays whatever the buffer holds.
            out[i] = 0;
            continue;
        }
        // High for the first half of each period.
        const uint64_t t = s.phase * hz * 2 / s.sample_rate;
        out[i] = (t & 1) ? static_cast<int16_t>(-amplitude) : amplitude;
    }
}

bool open_device(Speaker& s) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = fill;
    want.userdata = &s;
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!s.device) return false;
    s.sample_rate = static_cast<uint32_t>(have.freq);
    s.phase = 0;
    // The device opens paused, so the sample rate and phase are set before fill needs them.
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

}  // namespace

void speaker_follow(Speaker& s, uint32_t hz, uint64_t now_ms) {
    s.hz.store(hz, std::memory_order_relaxed);
    if (hz) {
        s.quiet_since_ms = 0;
        // One failed open is remembered, so later tones don't try again.
        if (!s.device && !s.unavailable && !open_device(s)) s.unavailable = true;
        return;
    }
    if (!s.device) return;
    // Zero means that no quiet spell has begun. With silence first seen at 5000 ms, the device
    // closes at the first call from 6500 ms on; a tone in between restarts the wait.
    if (!s.quiet_since_ms) s.quiet_since_ms = now_ms;
    if (now_ms - s.quiet_since_ms >= close_after_ms) speaker_close(s);
}

void speaker_close(Speaker& s) {
    if (s.device) SDL_CloseAudioDevice(s.device);
    s.device = 0;
}
