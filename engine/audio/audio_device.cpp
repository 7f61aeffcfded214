#include "engine/audio/audio_device.h"

namespace engine {

bool ParseAudioDeviceKind(const std::string& text, AudioDeviceKind* out) {
  if (text == "silent") *out = AudioDeviceKind::Silent;
  else if (text == "sdl") *out = AudioDeviceKind::Sdl;
  else return false;
  return true;
}

const char* AudioDeviceKindName(AudioDeviceKind kind) { return kind == AudioDeviceKind::Sdl ? "sdl" : "silent"; }

}  // namespace engine
