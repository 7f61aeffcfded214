#pragma once
// Sound effects by name for one scene. Every clip under "Sounds" is loaded once per run into a shared
// map; a name without a clip of its own plays a random clip whose name contains it ("win" → win_1,
// win_2 ...). Nothing plays while sound is switched off.
//
//   if (auto* p = SoundPlayer::Instance.get()) p->Play("win", 1.0f);
//   SoundPlayer::Instance->PlayClick();                          // bound to buttons
//   SoundPlayer::Instance->Play3D("whoosh", planet->position()); // a positioned copy of CustomSource
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class SoundPlayer : public engine::Component {
 public:
  using ClipMap = std::map<std::string, std::shared_ptr<engine::AudioClip>>;
  static constexpr const char* SOUNDS_PATH = "Sounds";
  static constexpr const char* CLICK = "click";

  inline static engine::Ref<SoundPlayer> Instance;  // the most recently created player
  inline static std::optional<ClipMap> sounds;      // filled by the first player of the run

  engine::TemplateRef CustomSource;  // carries an AudioSource and a CustomAudioSource
  float ClickVolume = 1;

  SoundPlayer() { wantsUpdate = false; }

  static bool Enabled();

  void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume);
  void Play(const std::string& name, float volume);
  void PlayClick();
  // A clip whose name contains `name`, drawn uniformly; nullptr when none does.
  std::shared_ptr<engine::AudioClip> GetRandomClip(const std::string& name);
  // The clip of exactly that name, else GetRandomClip(name).
  std::shared_ptr<engine::AudioClip> FindClip(const std::string& name);

  // The copy's audio source, or nullptr (sound off, no CustomSource, no clip). Volume and spatial are
  // accepted for callers' sake and change nothing.
  engine::AudioSource* Play3D(const std::string& name, const engine::Vec3& position, float volume = 1,
                              bool spatial = true);
  engine::AudioSource* Play3D(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vec3& position,
                              float volume = 1, bool spatial = true);

  void Awake() override;

  // Forgets the shared map and the instance.
  static void ResetForTests();

 private:
  static void LoadSounds();
  engine::AudioSource* OwnSource();

};
