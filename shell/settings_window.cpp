// The settings component as the settings window: titles, switches and the graphics lists.
#include <algorithm>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "localization/localizator.h"
#include "shell/player_prefs_helper.h"
#include "shell/settings.h"

namespace {
constexpr const char* kResolution = "Resolution";
constexpr const char* kQuality = "Quality";
constexpr const char* kQualityKeys[Settings::QUALITY_ENTRIES] = {"Fastest", "Fast", "Simple",
                                                                 "Good",    "Beautiful", "Fantastic"};

void Translate(const engine::Ref<engine::Text>& control, const char* key) {
  if (control) control->text = Localizator::GetString(key);
}
}  // namespace

// Only a root object can be kept alive on its own: on a window inside the scene's interface, keeping it
// would carry the whole interface into every later scene, so there it lives and dies with the scene.
void Settings::Awake() {
  if (!Instance) {
    Instance = this;
  } else if (Instance.get() != this) {
    engine::Destroy(this);
  }
  if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
  gameObject()->set_name("Settings");
  isInited = true;
}

// Every opening of the window shows the switches as they are now.
void Settings::OnEnable() { ShowCurrentValues(); }

void Settings::Start() { TransleteText(); }

// The lists show the screen and quality in effect, and Back returns to them: a choice that was not
// applied is undone when the window closes.
void Settings::ShowCurrentValues() {
  if (SoundToggle) SoundToggle->SetIsOnWithoutNotify(soundEnabled);
  if (MusicToggle) MusicToggle->SetIsOnWithoutNotify(musicEnabled);
  if (GraphicsGroup && engine::Application::isMobilePlatform()) GraphicsGroup->SetActive(false);
  if (Resolutions && int(Resolutions->options.size()) > CURRENT_RESOLUTION_ENTRY) {
    engine::Resolution r = engine::Screen::currentResolution();
    Resolutions->options[CURRENT_RESOLUTION_ENTRY].text = std::to_string(r.width) + " × " + std::to_string(r.height);
    Resolutions->SetValueWithoutNotify(CURRENT_RESOLUTION_ENTRY);
    Resolutions->RefreshShownValue();
    resValPrev = CURRENT_RESOLUTION_ENTRY;
  }
  const int level = engine::QualitySettings::GetQualityLevel();
  if (QualitysD && level >= 0 && level < std::min<int>(QUALITY_ENTRIES, int(QualitysD->options.size()))) {
    QualitysD->SetValueWithoutNotify(level);
    quaValPrev = level;
  }
}

void Settings::TransleteText() {
  Translate(SettingTitle, "Settings");
  Translate(VolumeTitle, "Volume");
  Translate(MusicText, "Music");
  Translate(SoundText, "Sound");
  Translate(GraphicsTitle, "Graphics");
  Translate(ResolutionText, "Resolution");
  Translate(QualitysText, "Quality level");
  if (!QualitysD || !Localizator::isInited) return;
  const int n = std::min<int>(QUALITY_ENTRIES, int(QualitysD->options.size()));
  for (int i = 0; i < n; ++i) QualitysD->options[size_t(i)].text = Localizator::GetString(kQualityKeys[i]);
  QualitysD->RefreshShownValue();
}

void Settings::SelectResolution() {
  if (!Resolutions) return;
  const int entry = Resolutions->value;
  if (entry >= 0 && entry < CURRENT_RESOLUTION_ENTRY) {
    DefaultWidth = ResolutionTable[entry].width;
    DefaultHeight = ResolutionTable[entry].height;
  } else if (entry == CURRENT_RESOLUTION_ENTRY) {
    engine::Resolution r = engine::Screen::currentResolution();
    DefaultWidth = r.width;
    DefaultHeight = r.height;
  }
}

void Settings::SelectQuality() {
  if (!QualitysD) return;
  if (QualitysD->value >= 0 && QualitysD->value < QUALITY_ENTRIES) defQua = QualitysD->value;
}

void Settings::ApplySettings() {
  const bool resolutionChosen = DefaultWidth > 0 && DefaultHeight > 0;
  if (resolutionChosen && (engine::Screen::width() != DefaultWidth || engine::Screen::height() != DefaultHeight)) {
    if (Resolutions) PlayerPrefsHelper::SetInt(kResolution, Resolutions->value);
    engine::Screen::SetResolution(DefaultWidth, DefaultHeight, true);
  }
  const bool qualityChosen = defQua >= 0 && defQua < int(engine::QualitySettings::names().size());
  if (qualityChosen && engine::QualitySettings::GetQualityLevel() != defQua) {
    engine::QualitySettings::SetQualityLevel(defQua, true);
    PlayerPrefsHelper::SetInt(kQuality, defQua);
  }
}

void Settings::Back() {
  if (Resolutions && Resolutions->value != resValPrev) Resolutions->SetValue(resValPrev);
  if (QualitysD && QualitysD->value != quaValPrev) QualitysD->SetValue(quaValPrev);
}
