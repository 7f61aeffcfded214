#include <gtest/gtest.h>
#include "engine/core/game_object.h"
#include "engine/render/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame_fixture.h"
using namespace engine;
struct ScaleProbe : orrery_test::FrameTest { ScaleProbe() { width = 900; height = 240; } };
TEST_F(ScaleProbe, Look) {
  auto& f = rt.GetService<FontLibrary>();
  for (auto fam : {FontFamily::Japanese, FontFamily::SimplifiedChinese}) f.set_familyScale(fam, 1.45f);
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  const char* texts[][2] = {{"Arial", "Jupiter Юпитер Sao Mộc"}, {"Noto Sans CJK JP", "木星 Jupiter 太陽系"}, {"Noto Sans CJK SC", "木星和土星 Jupiter"}};
  for (int i = 0; i < 3; ++i) {
    GameObject* go = GameObject::CreateWith<RectTransform>("t");
    auto* r = AsRect(go); r->SetParent(root->transform(), false);
    r->anchorMin = {0, 1 - (i + 1) / 3.f}; r->anchorMax = {1, 1 - i / 3.f}; r->sizeDelta = {-20, 0};
    auto* t = go->AddComponent<Text>(); t->font = texts[i][0]; t->fontSize = 40; t->color = Color::White(); t->alignment = TextAnchor::MiddleLeft; t->text = texts[i][1];
  }
  rt.Step(1.0/60);
  Save("scale-probe.png");
}
