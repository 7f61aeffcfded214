#include "audio/sound_player.h"

#include <vector>

#include "audio/custom_audio_source.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "services/c_debug.h"
#include "shell/settings.h"

bool SoundPlayer::Enabled() { return Settings::SoundEnabled(); }

void SoundPlayer::Awake() {
  Instance = this;
  if (!sounds) LoadSounds();
}

void SoundPlayer::LoadSounds() {
  sounds.emplace();
  // Sorted by path, so of two clips with one name (in different subfolders) the first path wins.
  for (auto& clip : engine::Resources::LoadAll<engine::AudioClip>(SOUNDS_PATH))
    sounds->emplace(clip->name(), clip);
}

engine::AudioSource* SoundPlayer::OwnSource() {
  auto* s = GetComponent<engine::AudioSource>();
  if (s) return s;
  s = gameObject()->AddComponent<engine::AudioSource>();
  s->playOnAwake = false;
  return s;
}

void SoundPlayer::Play(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  if (!Enabled() || !clip) return;
  OwnSource()->PlayOneShot(clip, Settings::SoundVolume() * volume);
}

void SoundPlayer::Play(const std::string& name, float volume) {
  auto clip = FindClip(name);
  if (!clip) {
    CDebug::LogWarning("SoundPlayer: no sound named '" + name + "'", this);
    return;
  }
  if (Enabled()) CDebug::Log("SoundPlayer: '" + name + "' plays " + clip->name(), this);
  Play(clip, volume);
}

void SoundPlayer::PlayClick() { Play(CLICK, ClickVolume); }

std::shared_ptr<engine::AudioClip> SoundPlayer::FindClip(const std::string& name) {
  if (!sounds) return nullptr;
  auto it = sounds->find(name);
  if (it != sounds->end()) return it->second;
  return GetRandomClip(name);
}

std::shared_ptr<engine::AudioClip> SoundPlayer::GetRandomClip(const std::string& name) {
  if (!sounds) return nullptr;
  std::vector<const std::shared_ptr<engine::AudioClip>*> variants;
  for (auto& [key, clip] : *sounds)
    if (key.find(name) != std::string::npos) variants.push_back(&clip);
  if (variants.empty()) return nullptr;
  std::uniform_int_distribution<size_t> pick(0, variants.size() - 1);
  return *variants[pick(engine::Random::Engine())];
}

engine::AudioSource* SoundPlayer::Play3D(const std::string& name, const engine::Vec3& position, float volume,
                                         bool spatial) {
  if (!Enabled()) return nullptr;
  return Play3D(FindClip(name), position, volume, spatial);
}

engine::AudioSource* SoundPlayer::Play3D(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vec3& position,
                                         float, bool) {
  if (!Enabled()) return nullptr;
  if (!CustomSource) {
    CDebug::LogError("CustomSource not assigned!", this);
    return nullptr;
  }
  if (!clip) return nullptr;
  engine::GameObject* copy = engine::Instantiate(CustomSource, position, engine::Quat{1, 0, 0, 0});
  if (!copy) return nullptr;
  auto* source = copy->GetComponent<engine::AudioSource>();
  if (!source) {
    CDebug::LogError("SoundPlayer: CustomSource '" + copy->name() + "' has no AudioSource", this);
    engine::Destroy(copy);
    return nullptr;
  }
  source->clip = clip;
  source->playOnAwake = true;
  if (auto* custom = copy->GetComponent<CustomAudioSource>()) {
    custom->AutoPlay = true;
    custom->DestroyOnEnd = true;
  }
  return source;
}

void SoundPlayer::ResetForTests() {
  Instance.reset();
  sounds.reset();
}
