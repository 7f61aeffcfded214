#pragma once
// The renderer's two GPU programs with their uniform locations: lit meshes, and coloured textured
// triangles (trails, sprites, UI, text).
#include <string>

#include "engine/render/shader_program.h"
#include "engine/render/shader_sources.h"

namespace engine {

struct LitProgram {
  ShaderProgram program;
  GLint model = -1, viewProj = -1, normalMatrix = -1, texTransform = -1, texture = -1, color = -1, emission = -1,
        ambient = -1, lit = -1, lightCount = -1, lightPosition = -1, lightColor = -1;
  bool Build(GlApi& gl, GlslDialect dialect, std::string* error);
};

struct ColorProgram {
  ShaderProgram program;
  GLint viewProj = -1, texture = -1;
  bool Build(GlApi& gl, GlslDialect dialect, std::string* error);
};

}  // namespace engine
