#include "engine/render/shader_program.h"

#include <vector>

namespace engine {

GLuint ShaderProgram::Compile(GLenum stage, const std::string& text, std::string* error) {
  GLuint s = gl_->CreateShader(stage);
  const char* src = text.c_str();
  gl_->ShaderSource(s, 1, &src, nullptr);
  gl_->CompileShader(s);
  GLint ok = 0;
  gl_->GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  GLint len = 0;
  gl_->GetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
  std::vector<char> log(size_t(len > 0 ? len : 1), '\0');
  gl_->GetShaderInfoLog(s, GLsizei(log.size()), nullptr, log.data());
  if (error) *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
  gl_->DeleteShader(s);
  return 0;
}

bool ShaderProgram::Build(GlApi& gl, const std::string& vertex, const std::string& fragment, std::string* error) {
  Release();
  gl_ = &gl;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    gl.DeleteShader(vs);
    return false;
  }
  program_ = gl.CreateProgram();
  gl.AttachShader(program_, vs);
  gl.AttachShader(program_, fs);
  gl.LinkProgram(program_);
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  GLint len = 0;
  gl.GetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
  std::vector<char> log(size_t(len > 0 ? len : 1), '\0');
  gl.GetProgramInfoLog(program_, GLsizei(log.size()), nullptr, log.data());
  if (error) *error = std::string("link: ") + log.data();
  Release();
  return false;
}

void ShaderProgram::Release() {
  if (program_ && gl_) gl_->DeleteProgram(program_);
  program_ = 0;
  uniforms_.clear();
}

GLint ShaderProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  GLint loc = gl_->GetUniformLocation(program_, name);
  uniforms_.emplace(name, loc);
  return loc;
}

}  // namespace engine
