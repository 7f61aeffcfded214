#include "engine/render/render_programs.h"

namespace engine {

bool LitProgram::Build(GlApi& gl, GlslDialect dialect, bool plainVariant, std::string* error) {
  const std::string define = plainVariant ? "#define LIT_PLAIN 1\n" : "#define LIT_PLAIN 0\n";
  const std::string vertex = define + kLitVertexShader, fragment = define + kLitFragmentShader;
  if (!program.Build(gl, ShaderSource(dialect, vertex.c_str()), ShaderSource(dialect, fragment.c_str()), error))
    return false;
  plain = plainVariant;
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
