#pragma once
// How a surface looks: colour, optional picture with offset and scale, emission (self-lit, such as
// the Sun), transparency and lighting. Shared by every renderer that names it; a renderer's
// material() makes it a copy of its own before changes.
//
//   auto m = std::make_shared<Material>();
//   m->mainTexture = Texture::Load("Textures/sun");
//   m->emissionColor = Color::White();         // the Sun shows its picture at full brightness
//   renderer->material()->mainTextureOffset += Vec2(0.01f, 0);   // scrolls only this renderer
#include <memory>

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

enum class MaterialBlend { Opaque, Transparent, Additive };

class Material : public Asset {
 public:
  Color color = Color::White();
  std::shared_ptr<Texture> mainTexture;
  Vec2 mainTextureOffset{0, 0};
  Vec2 mainTextureScale{1, 1};
  Color emissionColor = Color::Black();  // added light, tinted by colour and picture
  MaterialBlend blend = MaterialBlend::Opaque;
  bool lit = true;          // false: colour and emission only, no lights
  bool doubleSided = false; // draw back faces too
  int renderQueue = 0;      // order among transparent surfaces at equal distance; higher later

  // A separate material with the same settings (the picture is shared).
  std::shared_ptr<Material> Clone() const;
  bool transparent() const { return blend != MaterialBlend::Opaque || color.a < 1; }
};

}  // namespace engine
