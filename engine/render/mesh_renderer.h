#pragma once
// Draws the MeshFilter's mesh of its object: sub-mesh i with material i (the last one when there are
// fewer materials; cut faces of a cutaway sphere fall back to their vertex colours).
//
//   auto* f = go->AddComponent<MeshFilter>(); f->mesh = Mesh::FromShape(MeshShape::Sphere);
//   go->AddComponent<MeshRenderer>()->sharedMaterials = {planet};
#include "engine/render/renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Renderer {
 public:
  // The mesh it draws (from the MeshFilter on its object), or nullptr.
  const Mesh* mesh() const;
  Bounds bounds() const override;
};

}  // namespace engine
