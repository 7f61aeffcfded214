// Reading PNG and JPEG pictures for textures and sprites, and refusing everything else safely.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <jpeglib.h>
#include <zlib.h>

#include "engine/content/image_decoding.h"
#include "engine/content/type_registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_types.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kDir = std::string(ORRERY_BINARY_DIR) + "/test-data/image-decoding";

Bytes ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& file, const Bytes& bytes) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// 4 x 2 RGBA: the top row red, green, blue, half-transparent white; the bottom row black.
Bytes Pixels4x2() {
  Bytes px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
  px.resize(4 * 2 * 4, 0);
  for (size_t i = 16 + 3; i < px.size(); i += 4) px[i] = 255;
  return px;
}

Bytes Png4x2() {
  std::string error;
  EXPECT_TRUE(WritePng(kDir + "/valid.png", 4, 2, 4, Pixels4x2(), &error)) << error;
  return ReadFile(kDir + "/valid.png");
}

// A 16 x 8 JPEG, top half red and bottom half blue, from libjpeg's encoder.
Bytes Jpeg16x8() {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = 16;
  cinfo.image_height = 8;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  Bytes row(16 * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    bool top = cinfo.next_scanline < 4;
    for (size_t x = 0; x < 16; ++x) row[x * 3] = top ? 255 : 0, row[x * 3 + 1] = 0, row[x * 3 + 2] = top ? 0 : 255;
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  Bytes bytes(out, out + size);
  jpeg_destroy_compress(&cinfo);
  std::free(out);
  return bytes;
}

void PutBigEndian(Bytes& b, size_t at, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * (n - 1 - i)));
}

// The PNG with another size in its header, the header's checksum made to match.
Bytes PngClaiming(uint32_t width, uint32_t height) {
  Bytes b = Png4x2();
  PutBigEndian(b, 16, width, 4);
  PutBigEndian(b, 20, height, 4);
  PutBigEndian(b, 29, uint32_t(crc32(0, b.data() + 12, 17)), 4);
  return b;
}

uint32_t GetBigEndian(const Bytes& b, size_t at) {
  return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// The pixel data intact, its chunk's stored checksum wrong.
Bytes PngWithBadDataChecksum() {
  Bytes b = Png4x2();
  size_t chunk = 8;
  while (std::string(b.begin() + long(chunk) + 4, b.begin() + long(chunk) + 8) != "IDAT") chunk += 12 + GetBigEndian(b, chunk);
  b[chunk + 8 + GetBigEndian(b, chunk)] ^= 0x01;
  return b;
}

Bytes JpegClaiming(uint16_t width, uint16_t height) {
  Bytes b = Jpeg16x8();
  for (size_t i = 2; i + 9 < b.size(); ++i) {
    if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {  // frame header: length, precision, height, width
      PutBigEndian(b, i + 5, height, 2);
      PutBigEndian(b, i + 7, width, 2);
      break;
    }
  }
  return b;
}

Bytes Prefix(Bytes b, size_t n) {
  b.resize(n);
  return b;
}

// Cut a few bytes into the compressed pixels, the headers whole.
Bytes TruncatedJpeg() {
  Bytes b = Jpeg16x8();
  for (size_t i = 2; i + 3 < b.size(); ++i) {
    if (b[i] == 0xFF && b[i + 1] == 0xDA) {
      b.resize(i + 2 + ((size_t(b[i + 2]) << 8) | b[i + 3]) + 4);
      break;
    }
  }
  return b;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(ImageDecoding, PngAndJpegGiveRgbaTopRowFirst) {
  DecodedImage png;
  std::string error;
  Bytes bytes = Png4x2();
  ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), &png, &error)) << error;
  EXPECT_EQ(png.width, 4);
  EXPECT_EQ(png.height, 2);
  EXPECT_EQ(png.rgba, Pixels4x2()) << "lossless, alpha kept, top row first";

  DecodedImage jpeg;
  bytes = Jpeg16x8();
  ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), &jpeg, &error)) << error;
  ASSERT_EQ(jpeg.width, 16);
  ASSERT_EQ(jpeg.height, 8);
  const uint8_t* top = &jpeg.rgba[(1 * 16 + 8) * 4];
  const uint8_t* bottom = &jpeg.rgba[(6 * 16 + 8) * 4];
  EXPECT_GT(top[0], 200);
  EXPECT_LT(top[2], 60);
  EXPECT_GT(bottom[2], 200);
  EXPECT_LT(bottom[0], 60);
  EXPECT_EQ(top[3], 255) << "JPEG pixels are opaque";

  int w = 0, h = 0;
  ASSERT_TRUE(ReadImageSize(bytes.data(), bytes.size(), &w, &h, &error)) << error;
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 8);
}

TEST(ImageDecoding, TexturesKeepTheBottomRowFirst) {
  Texture t;
  std::string error;
  ASSERT_TRUE(t.LoadImage(Png4x2(), &error)) << error;
  EXPECT_EQ(t.GetPixel(0, 1), (Color{1, 0, 0, 1})) << "the file's top row is the texture's upper row";
  EXPECT_EQ(t.GetPixel(0, 0), Color::Black());
}

TEST(ImageDecoding, DamagedOrForeignPicturesAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;
    bool headerDamaged;  // ReadImageSize refuses it too
  };
  const Case cases[] = {
      {"empty", {}, "no picture data", true},
      {"truncated PNG", Prefix(Png4x2(), Png4x2().size() - 20), "damaged PNG", false},
      {"PNG signature only", Prefix(Png4x2(), 8), "damaged PNG", true},
      {"PNG data checksum", PngWithBadDataChecksum(), "damaged PNG: IDAT: CRC error", false},
      {"PNG zero width", PngClaiming(0, 2), "damaged PNG", true},
      {"PNG claiming 20000 x 20000", PngClaiming(20000, 20000), "claims 20000x20000 pixels", true},
      {"PNG claiming 12000 x 12000", PngClaiming(12000, 12000), "claims 12000x12000 pixels", true},
      {"truncated JPEG", TruncatedJpeg(), "damaged JPEG", false},
      {"JPEG claiming 20000 x 8", JpegClaiming(20000, 8), "claims 20000x8 pixels", true},
      {"JPEG zero height", JpegClaiming(16, 0), "damaged JPEG", true},
      {"PPM", Text("P6\n2 1\n255\n\xff\0\0\0\xff\0"), "PPM/PGM/PBM picture: only PNG and JPEG", true},
      {"GIF", Text("GIF89a\x01\0\x01\0\0\0\0;"), "GIF picture: only PNG and JPEG", true},
      {"text", Text("not a png"), "not a readable PNG or JPEG picture", true},
  };
  for (const Case& c : cases) {
    DecodedImage img;
    img.width = 7;
    std::string error;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size(), &img, &error)) << c.name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name << ": the decoders print nothing";
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(img.width, 7) << c.name << ": a failed decode leaves the image as it was";

    int w = -1, h = -1;
    std::string sizeError;
    EXPECT_EQ(ReadImageSize(c.bytes.data(), c.bytes.size(), &w, &h, &sizeError), !c.headerDamaged) << c.name;
    if (c.headerDamaged) {
      EXPECT_EQ(sizeError, error) << c.name;
    }
  }
}

TEST(ImageDecoding, UnreadablePictureFilesLogOneWarningNamingTheFile) {
  Runtime rt;
  rt.log.set_echo(false);
  std::vector<std::string> warnings;
  rt.log.messageReceived.Add([&warnings](const std::string& m, const std::string&, LogType t) {
    if (t == LogType::Warning || t == LogType::Error) warnings.push_back(m);
  });
  const std::string file = kDir + "/broken.png";
  WriteFile(file, PngClaiming(0, 2));

  EXPECT_FALSE(Texture::FromFile(file));
  EXPECT_FALSE(LoadSpriteFromPicture(file));
  EXPECT_FALSE(LoadSpriteFromPicture(kDir + "/absent.png"));
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("'" + file + "': damaged PNG"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("'" + file + "'"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find("absent.png"), std::string::npos) << warnings[2];

  WriteFile(kDir + "/fine.jpg", Jpeg16x8());
  auto sprite = LoadSpriteFromPicture(kDir + "/fine.jpg");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->width(), 16);
  EXPECT_EQ(sprite->height(), 8);
}

// Through the resources: a damaged picture is reported once, by the loader with its reason, however often
// it is asked for; only a picture that is not there is reported as missing.
TEST(ImageDecoding, DamagedPictureInTheResourcesLogsOneWarning) {
  Runtime rt;
  rt.log.set_echo(false);
  rt.app.dataPath = kDir + "/resource-data";
  RegisterRenderTypes(Types());
  std::vector<std::string> warnings;
  rt.log.messageReceived.Add([&warnings](const std::string& m, const std::string&, LogType t) {
    if (t == LogType::Warning || t == LogType::Error) warnings.push_back(m);
  });
  std::filesystem::create_directories(rt.app.dataPath + "/resources/Textures");
  WriteFile(rt.app.dataPath + "/resources/Textures/broken.png", PngClaiming(0, 2));

  EXPECT_FALSE(Texture::Load("Textures/broken"));
  EXPECT_FALSE(Texture::Load("Textures/broken"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("broken.png"), std::string::npos) << warnings[0];

  EXPECT_FALSE(Texture::Load("Textures/absent"));
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[1], "Texture not found: 'Textures/absent'");
}

}  // namespace
