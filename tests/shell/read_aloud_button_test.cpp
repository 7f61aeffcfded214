// The speaker button of the panels, on the null speech backend: what it reads and in which voice, that the
// frame never waits for the synthesis, that reading stops with the panel or a new selection, and when the
// button hides.
#include <chrono>
#include <memory>
#include <thread>

#include "shell_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/speech/null_speech_synthesizer.h"
#include "engine/speech/speech_service.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "localization/localizator.h"
#include "shell/learning_settings.h"
#include "shell/read_aloud_button.h"

namespace shell_test {
namespace {

struct ReadAloudTest : ShellTest {
  NullSpeechSynthesizer* synth = nullptr;
  GameObject* panel = nullptr;
  GameObject* speaker = nullptr;
  Text* title = nullptr;
  Text* body = nullptr;
  ReadAloudButton* reader = nullptr;

  ReadAloudTest() {
    LearningSettings::ResetForTests();
    Settings::soundEnabled = true;
    Settings::soundVolume = 1;
    Localizator::defaultLanguage = LanguageId::German;
    auto null = std::make_unique<NullSpeechSynthesizer>();
    synth = null.get();
    rt.GetService<SpeechService>().Use(std::move(null));
  }
  ~ReadAloudTest() override {
    if (synth) synth->Open();  // a held synthesis must not keep the worker from ending
    LearningSettings::ResetForTests();
    Localizator::defaultLanguage = LanguageId::English;
  }

  void MakePanel() {
    panel = GameObject::CreateWith<RectTransform>("Panel");
    title = GameObject::CreateWith<RectTransform>("Title")->AddComponent<Text>();
    body = GameObject::CreateWith<RectTransform>("Body")->AddComponent<Text>();
    speaker = GameObject::CreateWith<RectTransform>("Speaker");
    for (GameObject* child : {title->gameObject(), body->gameObject(), speaker}) child->transform()->SetParent(panel->transform());
    title->text = "Erde";
    body->text = "<b>Masse</b> : 1 × Erde;";
    reader = panel->AddComponent<ReadAloudButton>();
    reader->texts = {title, body};
    reader->speaker = speaker;
  }

  AudioSource* Source() { return speaker->GetComponent<AudioSource>(); }

  // Frames until `done`, a few milliseconds apart for the worker; false after a generous bound.
  bool FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  bool VoicesKnown() {
    return FramesUntil([&] { return rt.GetService<SpeechService>().voices() != SpeechVoices::Unknown; });
  }
};

TEST_F(ReadAloudTest, ReadsThePlainTextsInTheInterfaceLanguageOffTheFrameThenPlaysThem) {
  synth->holdUntilOpened = true;
  MakePanel();
  ASSERT_TRUE(VoicesKnown());
  Frames(1);
  EXPECT_TRUE(speaker->activeSelf());

  reader->ReadAloud();
  ASSERT_TRUE(FramesUntil([&] { return !synth->texts().empty(); }));
  Frames(3);  // frames go on while the backend is held inside its synthesis
  EXPECT_EQ(synth->finished(), 0);
  EXPECT_NE(synth->lastThread(), std::this_thread::get_id());
  EXPECT_TRUE(reader->reading());
  EXPECT_EQ(synth->texts(), std::vector<std::string>{"de: Erde.\nMasse : 1 × Erde;"});

  synth->Open();
  ASSERT_TRUE(FramesUntil([&] { return Source() && Source()->isPlaying(); }));
  EXPECT_FLOAT_EQ(Source()->clip->length(), synth->seconds);

  reader->ReadAloud();  // a second press stops
  EXPECT_FALSE(reader->reading());
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(ReadAloudTest, ReadingStopsWhenThePanelClosesOrTheSelectionChanges) {
  MakePanel();
  ASSERT_TRUE(VoicesKnown());
  reader->ReadAloud();
  ASSERT_TRUE(FramesUntil([&] { return Source() && Source()->isPlaying(); }));
  panel->SetActive(false);
  EXPECT_FALSE(Source()->isPlaying());
  panel->SetActive(true);
  Frames(2);
  EXPECT_FALSE(reader->reading()) << "reopening does not resume";

  reader->ReadAloud();
  ASSERT_TRUE(FramesUntil([&] { return Source()->isPlaying(); }));
  body->text = "<b>Masse</b> : 0,107 × Erde;";  // Mars was selected
  Frames(1);
  EXPECT_FALSE(reader->reading());

  // A new selection while still synthesizing: the text is dropped and never played.
  synth->holdUntilOpened = true;
  reader->ReadAloud();
  ASSERT_TRUE(FramesUntil([&] { return synth->texts().size() == 3; }));
  title->text = "Mond";
  Frames(1);
  EXPECT_FALSE(reader->reading());
  synth->Open();
  ASSERT_TRUE(FramesUntil([&] { return synth->finished() == 3; }));
  Frames(3);
  EXPECT_FALSE(Source()->isPlaying());
}

TEST_F(ReadAloudTest, TheSpeakerHidesWhileReadAloudIsSwitchedOffAndStopsReading) {
  MakePanel();
  ASSERT_TRUE(VoicesKnown());
  reader->ReadAloud();
  ASSERT_TRUE(FramesUntil([&] { return Source() && Source()->isPlaying(); }));
  LearningSettings::SetReadAloudEnabled(false);
  Frames(1);
  EXPECT_FALSE(speaker->activeSelf());
  EXPECT_FALSE(reader->reading());
  LearningSettings::SetReadAloudEnabled(true);
  Frames(1);
  EXPECT_TRUE(speaker->activeSelf());
}

TEST_F(ReadAloudTest, WithoutVoicesEverySpeakerHidesAndOneInfoLineSaysSo) {
  auto none = std::make_unique<NullSpeechSynthesizer>();
  none->hasVoices = false;
  synth = nullptr;
  rt.GetService<SpeechService>().Use(std::move(none));
  MakePanel();
  ReadAloudButton* second = GameObject::Create("OtherPanel")->AddComponent<ReadAloudButton>();
  second->speaker = GameObject::Create("OtherSpeaker");
  ASSERT_TRUE(VoicesKnown());
  Frames(5);
  EXPECT_FALSE(speaker->activeSelf());
  EXPECT_FALSE(second->speaker->activeSelf());
  EXPECT_EQ(std::count(infos.begin(), infos.end(), "Speech: no voices are installed, so texts are not read aloud"), 1)
      << ::testing::PrintToString(infos);
}

}  // namespace
}  // namespace shell_test
