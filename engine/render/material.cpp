#include "engine/render/material.h"

namespace engine {

std::shared_ptr<Material> Material::Clone() const {
  auto m = std::make_shared<Material>();
  m->set_name(name() + " (Instance)");
  m->color = color;
  m->mainTexture = mainTexture;
  m->mainTextureOffset = mainTextureOffset;
  m->mainTextureScale = mainTextureScale;
  m->emissionColor = emissionColor;
  m->blend = blend;
  m->lit = lit;
  m->doubleSided = doubleSided;
  m->renderQueue = renderQueue;
  return m;
}

}  // namespace engine
