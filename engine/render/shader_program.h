#pragma once
// A linked GLSL program with its uniform locations looked up once.
//
//   ShaderProgram p;
//   if (!p.Build(gl, vsText, fsText, &error)) ...
//   p.Use(); gl.Uniform4f(p.Uniform("uColor"), 1, 1, 1, 1);
#include <string>
#include <unordered_map>

#include "engine/render/gl_api.h"

namespace engine {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram() { Release(); }

  // Compiles and links; false with the driver's message in `error` (naming the stage that failed).
  bool Build(GlApi& gl, const std::string& vertex, const std::string& fragment, std::string* error);
  void Release();
  void Use() const { gl_->UseProgram(program_); }
  GLint Uniform(const char* name);  // -1 when the program has no such uniform
  GLuint id() const { return program_; }

 private:
  GLuint Compile(GLenum stage, const std::string& text, std::string* error);
  GlApi* gl_ = nullptr;
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine
