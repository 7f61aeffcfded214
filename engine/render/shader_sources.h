#pragma once
// GLSL of the renderer, written once in the subset shared by "#version 330 core" and
// "#version 300 es"; only the first lines differ between desktop and phone/web builds.
//
//   std::string vs = ShaderSource(GlslDialect::Desktop, kLitVertexShader);
#include <string>

namespace engine {

enum class GlslDialect { Desktop, Es };

// Vertex attribute slots shared by every program. The lit program's model matrix (four slots) comes
// per instance.
enum VertexSlot { kSlotPosition = 0, kSlotNormal = 1, kSlotUV = 2, kSlotColor = 3, kSlotInstanceModel = 4 };
// Lights a lit draw takes into account (the brightest first).
inline constexpr int kMaxLights = 8;

// Lit meshes. Built twice: with LIT_PLAIN 0 the full program, with LIT_PLAIN 1 a lighter one for the
// common case of white vertices, front faces only, turns and even scales, and at most one light
// (software rasterizers pay for every step of the full one on every vertex and pixel, whether it
// changes the colour or not).
extern const char* const kLitVertexShader;
extern const char* const kLitFragmentShader;
extern const char* const kColorVertexShader;    // trails, sprites, UI, text
extern const char* const kColorFragmentShader;
extern const char* const kStarVertexShader;     // the sky of a skybox camera
extern const char* const kStarFragmentShader;

// The version line (and default precision for ES) followed by `body`.
std::string ShaderSource(GlslDialect dialect, const char* body);

}  // namespace engine
