#pragma once
// The OpenGL entry points the renderer uses, loaded at run time from the context's driver.
// Only calls that exist in both OpenGL 3.3 core and OpenGL ES 3.0 are listed, so the same
// drawing code serves desktop, phone and web builds.
//
//   GlApi gl;
//   if (!gl.Load(SDL_GL_GetProcAddress, &missing)) ...   // after the context is current
//   gl.Clear(GL_COLOR_BUFFER_BIT);
#include <string>

#include <GL/glcorearb.h>

namespace engine {

#define ORRERY_GL_FUNCTIONS(X)                                      \
  X(PFNGLGETSTRINGPROC, GetString)                                  \
  X(PFNGLGETERRORPROC, GetError)                                    \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                              \
  X(PFNGLENABLEPROC, Enable)                                        \
  X(PFNGLDISABLEPROC, Disable)                                      \
  X(PFNGLISENABLEDPROC, IsEnabled)                                  \
  X(PFNGLVIEWPORTPROC, Viewport)                                    \
  X(PFNGLSCISSORPROC, Scissor)                                      \
  X(PFNGLCLEARPROC, Clear)                                          \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                  \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                  \
  X(PFNGLCOLORMASKPROC, ColorMask)                                  \
  X(PFNGLBLENDFUNCPROC, BlendFunc)                                  \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                  \
  X(PFNGLBLENDEQUATIONPROC, BlendEquation)                          \
  X(PFNGLCULLFACEPROC, CullFace)                                    \
  X(PFNGLFRONTFACEPROC, FrontFace)                                  \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                              \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                \
  X(PFNGLFINISHPROC, Finish)                                        \
  X(PFNGLFLUSHPROC, Flush)                                          \
  X(PFNGLFENCESYNCPROC, FenceSync)                                  \
  X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync)                        \
  X(PFNGLDELETESYNCPROC, DeleteSync)                                \
  X(PFNGLGENTEXTURESPROC, GenTextures)                              \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                        \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                              \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                          \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                          \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                          \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                        \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                          \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                \
  X(PFNGLBUFFERDATAPROC, BufferData)                                \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                          \
  X(PFNGLMAPBUFFERRANGEPROC, MapBufferRange)                        \
  X(PFNGLUNMAPBUFFERPROC, UnmapBuffer)                              \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                      \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                      \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)      \
  X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray)    \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)              \
  X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f)                        \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                            \
  X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)          \
  X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)              \
  X(PFNGLCREATESHADERPROC, CreateShader)                            \
  X(PFNGLDELETESHADERPROC, DeleteShader)                            \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                            \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                          \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                              \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                    \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                          \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                          \
  X(PFNGLATTACHSHADERPROC, AttachShader)                            \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                              \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                            \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                  \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                  \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                  \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                  \
  X(PFNGLUNIFORM3FPROC, Uniform3f)                                  \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                  \
  X(PFNGLUNIFORM3FVPROC, Uniform3fv)                                \
  X(PFNGLUNIFORM4FVPROC, Uniform4fv)                                \
  X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                    \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                    \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                      \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                      \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)            \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)      \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)        \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                    \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)              \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                    \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)              \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)

struct GlApi {
#define ORRERY_GL_DECLARE(type, name) type name = nullptr;
  ORRERY_GL_FUNCTIONS(ORRERY_GL_DECLARE)
#undef ORRERY_GL_DECLARE

  using ProcLoader = void* (*)(const char* name);
  // Resolves every entry point through `loader`; false with the first missing name otherwise.
  bool Load(ProcLoader loader, std::string* missing = nullptr);
  bool loaded() const { return Clear != nullptr; }
};

}  // namespace engine
