#include "engine/render/gl_api.h"

namespace engine {

bool GlApi::Load(ProcLoader loader, std::string* missing) {
  *this = GlApi{};
  GlApi next;
  bool ok = true;
#define ORRERY_GL_LOAD(type, name)                                   \
  next.name = reinterpret_cast<type>(loader("gl" #name));            \
  if (!next.name && ok) {                                            \
    ok = false;                                                      \
    if (missing) *missing = "gl" #name;                              \
  }
  ORRERY_GL_FUNCTIONS(ORRERY_GL_LOAD)
#undef ORRERY_GL_LOAD
  if (ok) *this = next;
  return ok;
}

}  // namespace engine
