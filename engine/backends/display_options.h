#pragma once
// How the display opens: a real window, or headless (SDL's offscreen video driver: frames are drawn
// and can be saved as pictures, but nothing is shown).
#include <string>

namespace engine {

struct DisplayOptions {
  bool headless = false;
  int width = 1280;         // window size in screen points (pixels when headless)
  int height = 720;
  std::string title = "orrery";
  bool fullscreen = false;
  bool vsync = true;        // ignored when headless
  std::string videoDriver;  // an SDL video driver to use instead ("offscreen" when headless, else SDL's choice)
};

}  // namespace engine
