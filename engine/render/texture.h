#pragma once
// A picture: RGBA pixels in memory, uploaded to the GPU by the renderer when it changes.
// Rows are stored bottom row first, so texture coordinate (0, 0) is the picture's lower-left corner.
//
//   auto tex = Texture::Load("Textures/earth");          // resources/Textures/earth.png (or .jpg), cached
//   std::string error;
//   auto pic = std::make_shared<Texture>(200, 200);
//   if (!pic->LoadImage(bytes, &error)) ...             // PNG or JPEG; takes the picture's size
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture : public Asset {
 public:
  Texture() = default;
  Texture(int width, int height, Color fill = Color::White());

  // The cached picture at a resource path; nullptr (with a warning naming the path) when it is
  // missing or cannot be decoded. Needs the render types registered (RegisterRenderTypes).
  static std::shared_ptr<Texture> Load(const std::string& path);
  // A picture file on disk, not cached; nullptr with a warning naming the file.
  static std::shared_ptr<Texture> FromFile(const std::string& file);
  // Decodes PNG or JPEG bytes, replacing size and pixels; false with `error` set when malformed.
  bool LoadImage(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  bool LoadImage(const uint8_t* bytes, size_t size, std::string* error = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // RGBA, bottom row first
  void SetPixels(int width, int height, std::vector<uint8_t> rgba);
  Color GetPixel(int x, int y) const;  // clamped to the picture

  FilterMode filterMode = FilterMode::Trilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  uint64_t version() const { return version_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
};

}  // namespace engine
