#include "engine/render/shader_sources.h"

namespace engine {

const char* const kLitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;  // per instance
uniform mat4 uViewProj;
uniform vec4 uTexTransform;  // xy: scale, zw: offset
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUV;
#if !LIT_PLAIN
out vec4 vColor;
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
#if LIT_PLAIN
  // Turns and even scales only (see DrawProgram::LitPlain): the model's 3 x 3 is its own inverse transpose
  // up to a factor, which the fragments' normalising removes.
  vNormal = mat3(aModel) * aNormal;
#else
  // The cofactors of the model's 3 x 3 are its inverse transpose times its determinant; the fragments
  // normalise, so only the determinant's sign is kept (it turns mirrored objects' normals outwards).
  mat3 m = mat3(aModel);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vNormal = (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0) * (cofactors * aNormal);
#endif
  vUV = aUV * uTexTransform.xy + uTexTransform.zw;
#if !LIT_PLAIN
  vColor = aColor;
#endif
  gl_Position = uViewProj * world;
}
)";

const char* const kLitFragmentShader = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUV;
#if !LIT_PLAIN
in vec4 vColor;
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform int uLit;
uniform int uLightCount;
uniform vec4 uLightPosition[8];  // w = 0: direction towards the light; w = 1: position
uniform vec4 uLightColor[8];     // rgb: colour times intensity; w: range
out vec4 fragColor;
// Without branches: a directional light (w = 0) is a point light infinitely far, whose fall-off term is
// then zero. Software rasterizers run both sides of a branch on every pixel, so one path for both is
// cheaper than choosing.
vec3 LightFrom(int i, vec3 n) {
  vec4 at = uLightPosition[i];
  vec3 d = at.xyz - vWorldPos * at.w;
  float dist = max(length(d), 0.0001);
  float r = dist * at.w / max(uLightColor[i].w, 0.0001);
  float attenuation = clamp(1.0 - r * r, 0.0, 1.0);
  return uLightColor[i].rgb * (max(dot(n, d), 0.0) / dist * attenuation * attenuation);
}
void main() {
#if LIT_PLAIN
  vec4 base = uColor * texture(uTexture, vUV);
#else
  vec4 base = uColor * vColor * texture(uTexture, vUV);
#endif
  vec3 light = vec3(1.0);
  if (uLit != 0) {
    vec3 n = normalize(vNormal);
#if !LIT_PLAIN
    if (!gl_FrontFacing) n = -n;
#endif
    light = uAmbient;
    // Scenes are mostly lit by one sun: its light outside the loop, which then usually never runs.
    if (uLightCount > 0) light += LightFrom(0, n);
#if !LIT_PLAIN
    for (int i = 1; i < uLightCount; ++i) light += LightFrom(i, n);
#endif
  }
  fragColor = vec4(base.rgb * (light + uEmission), base.a);
}
)";

const char* const kColorVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kColorFragmentShader = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUV);
}
)";

// Each star is a small quad around its direction on the sky, a fixed number of pixels across whatever
// the view; the view has no translation, so stars follow the camera's turns but never come closer.
const char* const kStarVertexShader = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec3 aCorner;  // xy: corner of the quad (-1..1); z: radius in pixels
layout(location = 3) in vec4 aColor;   // rgb: tint; a: brightness
uniform mat4 uViewProj;                // rotation and projection only
uniform vec2 uPixel;                   // size of a pixel in clip units (2 / viewport)
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec4 clip = uViewProj * vec4(aDirection, 1.0);
  clip.xy += aCorner.xy * aCorner.z * uPixel * clip.w;
  clip.z = clip.w * 0.99999;  // on the far plane: behind everything, never clipped by it
  gl_Position = clip;
  vCorner = aCorner.xy;
  vColor = aColor;
}
)";

const char* const kStarFragmentShader = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r2 = dot(vCorner, vCorner);
  // A bright core with a soft halo, gone at the quad's edge; bright stars saturate at their centre.
  float glow = exp(-r2 * 3.0) * (1.0 - smoothstep(0.6, 1.0, r2));
  fragColor = vec4(vColor.rgb * min(1.0, vColor.a * glow * 1.8), 1.0);
}
)";

std::string ShaderSource(GlslDialect dialect, const char* body) {
  std::string head = dialect == GlslDialect::Desktop ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
  return head + body;
}

}  // namespace engine
