#include "engine/render/render_programs.h"

namespace engine {

bool LitProgram::Build(GlApi& gl, GlslDialect dialect, std::string* error) {
  if (!program.Build(gl, ShaderSource(dialect, kLitVertexShader), ShaderSource(dialect, kLitFragmentShader), error))
    return false;
  viewProj = program.Uniform("uViewProj");
  texTransform = program.Uniform("uTexTransform");
  texture = program.Uniform("uTexture");
  color = program.Uniform("uColor");
  emission = program.Uniform("uEmission");
  ambient = program.Uniform("uAmbient");
  lit = program.Uniform("uLit");
  lightCount = program.Uniform("uLightCount");
  lightPosition = program.Uniform("uLightPosition[0]");
  lightColor = program.Uniform("uLightColor[0]");
  return true;
}

bool ColorProgram::Build(GlApi& gl, GlslDialect dialect, std::string* error) {
  if (!program.Build(gl, ShaderSource(dialect, kColorVertexShader), ShaderSource(dialect, kColorFragmentShader), error))
    return false;
  viewProj = program.Uniform("uViewProj");
  texture = program.Uniform("uTexture");
  return true;
}

bool StarProgram::Build(GlApi& gl, GlslDialect dialect, std::string* error) {
  if (!program.Build(gl, ShaderSource(dialect, kStarVertexShader), ShaderSource(dialect, kStarFragmentShader), error))
    return false;
  viewProj = program.Uniform("uViewProj");
  pixel = program.Uniform("uPixel");
  return true;
}

}  // namespace engine
