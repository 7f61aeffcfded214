#include "engine/ui/sprite.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/content/resources.h"
#include "engine/core/log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::string texturePath, float w, float h) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texturePath);
  s->rect = {0, 0, w, h};
  return s;
}

namespace {

// "<root>/Icons/mars.png" → "Icons/mars": the texture is named like every other resource.
std::string ResourcePathOf(const std::string& file) {
  std::string root = Resources::Root() + "/";
  std::string p = file.rfind(root, 0) == 0 ? file.substr(root.size()) : file;
  auto dot = p.find_last_of('.');
  auto slash = p.find_last_of('/');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) p.resize(dot);
  return p;
}

}  // namespace

std::shared_ptr<Sprite> LoadSpriteFromPicture(const std::string& file) {
  int w = 0, h = 0, channels = 0;
  if (!stbi_info(file.c_str(), &w, &h, &channels)) {
    Debug::LogError("Sprite: cannot read the picture '" + file + "': " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown format"));
    return nullptr;
  }
  return Sprite::Create(ResourcePathOf(file), float(w), float(h));
}

}  // namespace engine
