#pragma once
// Base of the components that draw something in the 3D world (meshes, trails, sprites).
// Materials are shared; material() gives this renderer a copy of its own first, so changes made
// through it (a scrolling texture, a fading colour) touch no other renderer.
//
//   r->sharedMaterials = {earthMaterial};
//   r->material()->mainTextureOffset += step;   // copy made on first use
//   Vec3 c = r->bounds().center;                // world-space box of what it draws
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Renderer : public Component {
 public:
  Renderer() { wantsUpdate = false; }

  std::vector<std::shared_ptr<Material>> sharedMaterials;
  int sortingOrder = 0;  // among sprites and transparent surfaces: higher draws later

  std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
  void set_sharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copy of its first material (a fresh white one when it has none).
  Material* material();

  // World-space box around what it draws; empty box at the object's position when it draws nothing.
  virtual Bounds bounds() const;
  // True when enabled on an active object.
  bool visible() const { return isActiveAndEnabled(); }

 private:
  bool ownsFirstMaterial_ = false;
};

}  // namespace engine
