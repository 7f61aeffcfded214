// Writes a 24 x 16 colour gradient as a JPEG to the path given: the image fuzz target's JPEG seed.
#include <cstdio>
#include <vector>

#include <jpeglib.h>

int main(int argc, char** argv) {
  if (argc != 2) return std::fprintf(stderr, "usage: fuzz_jpeg_seed OUT.jpg\n"), 2;
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) return std::perror(argv[1]), 1;
  const int w = 24, h = 16;
  std::vector<unsigned char> rgb(w * h * 3);
  for (int i = 0; i < w * h; ++i) {
    rgb[i * 3] = static_cast<unsigned char>(i % w * 10);
    rgb[i * 3 + 1] = static_cast<unsigned char>(i / w * 15);
    rgb[i * 3 + 2] = 128;
  }
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, f);
  c.image_width = w, c.image_height = h, c.input_components = 3, c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    JSAMPROW row = &rgb[c.next_scanline * w * 3];
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  return std::fclose(f) == 0 ? 0 : 1;
}
