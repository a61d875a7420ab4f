// The PC speaker heard through SDL audio: a square wave at the tone the
// machine's speaker gives, silence while it gives none.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

namespace frontend {

class SpeakerAudio {
 public:
  // Null when SDL finds no audio device, with SDL's reason in `problem`:
  // the machine then plays silently.
  static std::unique_ptr<SpeakerAudio> open(std::string& problem);
  ~SpeakerAudio();
  SpeakerAudio(const SpeakerAudio&) = delete;
  SpeakerAudio& operator=(const SpeakerAudio&) = delete;

  // The speaker's tone now (0 for silence), from the machine's polls.
  void follow(double tone_hz) { tone_hz_.store(tone_hz, std::memory_order_relaxed); }

 private:
  SpeakerAudio() = default;
  // SDL's audio thread asks for the next samples.
  static void SDLCALL fill(void* self, Uint8* stream, int length_bytes);

  SDL_AudioDeviceID device_ = 0;
  int rate_hz_ = 0;
  std::atomic<double> tone_hz_{0};
  double phase_ = 0;  // of the square wave, in periods; audio thread only
};

}  // namespace frontend
