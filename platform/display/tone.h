// The speaker: a square wave through the sound device while the machine sounds a tone.
#pragma once

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdint>

struct Speaker {
    SDL_AudioDeviceID device = 0;
    bool unavailable = false;  // no sound device: tones stay silent
    std::atomic<uint32_t> hz{0};
    uint32_t sample_rate = 0;
    uint64_t phase = 0;           // samples since the device opened (the callback's own)
    uint64_t quiet_since_ms = 0;  // when the last tone ended
};

// Follows the machine's tone: opens the device when a tone starts and closes it once it has been quiet a while, so
// a silent machine keeps no sound thread busy.
void speaker_follow(Speaker& speaker, uint32_t hz, uint64_t now_ms);
void speaker_close(Speaker& speaker);
