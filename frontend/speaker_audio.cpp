// The PC speaker through an SDL audio device: 16-bit mono samples of a
// square wave that follows the machine's speaker.
#include "frontend/speaker_audio.h"

#include <cmath>

#include "frontend/quiet_libraries.h"

namespace frontend {
namespace {

constexpr int kRateHz = 44100;
constexpr Uint16 kBufferSamples = 512;  // about 12 ms, so the tone starts and stops on time
constexpr Sint16 kAmplitude = 4000;     // a speaker's beep, not a blast

}  // namespace

std::unique_ptr<SpeakerAudio> SpeakerAudio::open(std::string& problem) {
  const QuietLibraries quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SpeakerAudio> audio(new SpeakerAudio());
  SDL_AudioSpec want{};
  want.freq = kRateHz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &SpeakerAudio::fill;
  want.userdata = audio.get();
  SDL_AudioSpec have{};
  // SDL converts to whatever the device takes, so the samples stay as wanted.
  audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio->device_ == 0) {
    problem = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  audio->rate_hz_ = have.freq;
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

SpeakerAudio::~SpeakerAudio() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SpeakerAudio::fill(void* self, Uint8* stream, int length_bytes) {
  auto& audio = *static_cast<SpeakerAudio*>(self);
  auto* samples = reinterpret_cast<Sint16*>(stream);
  const int count = length_bytes / static_cast<int>(sizeof(Sint16));
  const double tone_hz = audio.tone_hz_.load(std::memory_order_relaxed);
  const double step = tone_hz / audio.rate_hz_;
  for (int i = 0; i < count; ++i) {
    if (step <= 0) {
      samples[i] = 0;
      continue;
    }
    samples[i] = audio.phase_ < 0.5 ? kAmplitude : static_cast<Sint16>(-kAmplitude);
    audio.phase_ += step;
    audio.phase_ -= std::floor(audio.phase_);
  }
  if (step <= 0) audio.phase_ = 0;
}

}  // namespace frontend
