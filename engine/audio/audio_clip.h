#pragma once
// A sound asset: samples decoded from a WAV or Ogg Vorbis file, with its name and length.
// Long Ogg files stay compressed in memory and are decoded while they play. Clips are resources
// once RegisterAudioTypes has run ("Music/Menu/track1" is resources/Music/Menu/track1.ogg or .wav):
//
//   auto click = engine::AudioClip::Load("Sounds/click");   // Resources::Load<AudioClip>, logging a miss
//   auto menu = engine::Resources::LoadAll<engine::AudioClip>("Music/Menu");  // and subfolders, by path
//   std::string error;
//   auto clip = engine::AudioClip::FromBytes(bytes, "click", &error);   // nullptr + error when malformed
//   auto cut = engine::AudioClip::FromBytes(bytes, "cut", &error, &warning);  // warning: damage after some audio
//   float seconds = clip->length();
//   auto tone = engine::AudioClip::Create("beep", samples, 1, 44100);  // from interleaved floats
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip_data.h"
#include "engine/content/asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  // Ogg files longer than this are decoded while playing instead of at load.
  static constexpr double kStreamAboveSeconds = 10.0;

  // Decodes RIFF WAV or Ogg Vorbis bytes (told apart by their signature). Damage after some audio
  // decoded keeps the audio before it and leaves the reason in *warning.
  static std::shared_ptr<AudioClip> FromBytes(std::string_view bytes, const std::string& name, std::string* error,
                                              std::string* warning = nullptr);
  // The clip at a resource path; nullptr with an error logged when there is none, a warning when it is unreadable.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // Reads and decodes a file; nullptr with one warning naming the file and the cause when it cannot.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& file);
  static std::shared_ptr<AudioClip> Create(const std::string& name, std::vector<float> interleaved, int channels,
                                           int frequency);

  float length() const { return float(data_->length()); }
  int samples() const { return int(data_->frames); }
  int channels() const { return data_->channels; }
  int frequency() const { return data_->frequency; }
  bool streamed() const { return data_->streamed(); }

  const std::shared_ptr<const ClipData>& data() const { return data_; }

  explicit AudioClip(std::shared_ptr<const ClipData> data) : data_(std::move(data)) {}

 private:
  static std::shared_ptr<AudioClip> Decode(std::string_view bytes, const std::string& name, const std::string& source,
                                           std::string* error, std::string* warning);
  std::shared_ptr<const ClipData> data_;
};

}  // namespace engine
