#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/clip_decoding.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string_view bytes, const std::string& name, std::string* error,
                                                std::string* warning) {
  return Decode(bytes, name, name, error, warning);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, const std::string& name,
                                             const std::string& source, std::string* error, std::string* warning) {
  std::string reason, damage;
  std::shared_ptr<ClipData> data;
  if (LooksLikeWav(bytes))
    data = DecodeWav(bytes, &reason);
  else if (LooksLikeOgg(bytes))
    data = DecodeOgg(bytes, kStreamAboveSeconds, &reason, &damage);
  else
    reason = bytes.empty() ? "the file is empty" : "neither a WAV nor an Ogg Vorbis file";
  if (!data) {
    if (error) *error = reason;
    return nullptr;
  }
  if (warning) *warning = damage;
  data->source = source;
  auto clip = std::make_shared<AudioClip>(std::move(data));
  clip->set_name(name);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  auto clip = Resources::Load<AudioClip>(path);
  // An unreadable file was reported by the loader already; only a miss is left to tell.
  if (!clip && !Resources::Exists(path))
    Debug::LogError("AudioClip: no clip at resource path '" + path + "' (no .ogg or .wav file under " +
                    Resources::Root() + ")");
  return clip;
}

// A damaged clip is a warning: the application goes on without it (or with what decoded) in silence.
std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Debug::LogWarning("AudioClip: cannot open '" + file + "'");
    return nullptr;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error, damage;
  auto clip = Decode(bytes, std::filesystem::path(file).stem().string(), file, &error, &damage);
  if (!clip)
    Debug::LogWarning("AudioClip: cannot decode '" + file + "': " + error + "; it stays silent");
  else if (!damage.empty())
    Debug::LogWarning("AudioClip '" + file + "': " + damage);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, std::vector<float> interleaved, int channels,
                                             int frequency) {
  auto data = std::make_shared<ClipData>();
  data->channels = channels > 0 ? channels : 1;
  data->frequency = frequency > 0 ? frequency : 44100;
  data->frames = int64_t(interleaved.size() / size_t(data->channels));
  interleaved.resize(size_t(data->frames) * size_t(data->channels));
  data->pcm = std::move(interleaved);
  auto clip = std::make_shared<AudioClip>(std::move(data));
  clip->set_name(name);
  return clip;
}

}  // namespace engine
