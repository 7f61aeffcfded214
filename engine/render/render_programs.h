#pragma once
// The renderer's GPU programs with their uniform locations: lit meshes (drawn instanced), coloured
// textured triangles (trails, sprites, UI, text), and the stars of the sky.
#include <string>

#include "engine/render/shader_program.h"
#include "engine/render/shader_sources.h"

namespace engine {

struct LitProgram {
  ShaderProgram program;
  GLint viewProj = -1, texTransform = -1, texture = -1, color = -1, emission = -1,
        ambient = -1, lit = -1, lightCount = -1, lightPosition = -1, lightColor = -1;
  bool plain = false;  // the variant for white vertices, front faces and at most one light
  bool Build(GlApi& gl, GlslDialect dialect, bool plainVariant, std::string* error);
};

struct StarProgram {
  ShaderProgram program;
  GLint viewProj = -1, pixel = -1;
  bool Build(GlApi& gl, GlslDialect dialect, std::string* error);
};

struct ColorProgram {
  ShaderProgram program;
  GLint viewProj = -1, texture = -1;
  bool Build(GlApi& gl, GlslDialect dialect, std::string* error);
};

}  // namespace engine
