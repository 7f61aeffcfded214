/*
 * Translates SDL events into the engine's InputState, focus and quit request. Handle picks the
 * feed call by event type, converting positions to pixels counted from the bottom, keys to
 * lower-case names through KeyNameOf, and SDL's finger ids to small indexes through FingerIndex.
 * fingers_ is the only state kept between events: a finger enters it on touching down and leaves
 * it on lifting.
 */
#include "engine/backends/sdl_input.h"

#include <cctype>
#include <set>

namespace engine {

namespace {

const std::map<SDL_Keycode, const char*>& SpecialKeys() {
  static const std::map<SDL_Keycode, const char*> keys = {
      {SDLK_SPACE, "space"},        {SDLK_RETURN, "return"},        {SDLK_ESCAPE, "escape"},
      {SDLK_BACKSPACE, "backspace"}, {SDLK_TAB, "tab"},             {SDLK_DELETE, "delete"},
      {SDLK_UP, "up"},              {SDLK_DOWN, "down"},            {SDLK_LEFT, "left"},
      {SDLK_RIGHT, "right"},        {SDLK_LSHIFT, "left shift"},    {SDLK_RSHIFT, "right shift"},
      {SDLK_LCTRL, "left ctrl"},    {SDLK_RCTRL, "right ctrl"},     {SDLK_LALT, "left alt"},
      {SDLK_RALT, "right alt"},     {SDLK_PAGEUP, "page up"},       {SDLK_PAGEDOWN, "page down"},
      {SDLK_HOME, "home"},          {SDLK_END, "end"},              {SDLK_INSERT, "insert"},
      {SDLK_KP_ENTER, "enter"},     {SDLK_AC_BACK, "escape"},       {SDLK_KP_0, "[0]"},
      {SDLK_KP_1, "[1]"},           {SDLK_KP_2, "[2]"},             {SDLK_KP_3, "[3]"},
      {SDLK_KP_4, "[4]"},           {SDLK_KP_5, "[5]"},             {SDLK_KP_6, "[6]"},
      {SDLK_KP_7, "[7]"},           {SDLK_KP_8, "[8]"},             {SDLK_KP_9, "[9]"},
  };
  return keys;
}

}  // namespace

std::string KeyNameOf(SDL_Keycode key) {
  // The table comes first because several keys share a name or need one of their own: the Android
  // back key acts as "escape", and the keypad digits become "[0]" to "[9]".
  if (auto it = SpecialKeys().find(key); it != SpecialKeys().end()) return it->second;
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Gives a new finger the lowest free index. With 0 and 1 down, lifting 0 frees it, and the next
// finger gets 0 while the other remains 1. Without `create`, an unknown id gives -1.
int SdlInput::FingerIndex(SDL_FingerID id, bool create) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  if (!create) return -1;
  std::set<int> used;
  for (auto& [k, v] : fingers_) used.insert(v);
  int n = 0;
  while (used.count(n)) ++n;
  fingers_[id] = n;
  return n;
}

// Returns whether the event was used. With 2 pixels per point and a height of 1440, a mouse y of
// 100 becomes 1440 - 1 - 200 = 1239.
bool SdlInput::Handle(const SDL_Event& e, Runtime& rt, float ppp, int dw, int dh) {
  InputState& in = rt.input;
  // SDL counts y downwards from the top in window points; the engine upwards from the bottom in pixels.
  auto fromWindow = [&](float x, float y) { return Vec2(x * ppp, float(dh) - 1 - y * ppp); };
  // SDL gives touch positions as fractions of the window, so they are scaled by the pixel size and
  // not by ppp.
  auto fromTouch = [&](float x, float y) { return Vec2(x * float(dw), float(dh) - 1 - y * float(dh)); };
  switch (e.type) {
    case SDL_MOUSEMOTION: in.FeedMouseMove(fromWindow(float(e.motion.x), float(e.motion.y))); return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
              : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (b < 0) return false;
      in.FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, fromWindow(float(e.button.x), float(e.button.y)));
      return true;
    }
    case SDL_MOUSEWHEEL: {
      float dy = e.wheel.preciseY;
      // A flipped wheel reports the opposite sign, so it is turned back to the usual direction.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      in.FeedWheel(dy);
      return true;
    }
    case SDL_FINGERDOWN:
      in.FeedTouch(FingerIndex(e.tfinger.fingerId, true), TouchPhase::Began, fromTouch(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION: {
      int id = FingerIndex(e.tfinger.fingerId, false);
      // Motion of a finger whose touch-down was not seen is ignored, so no touch moves without
      // having begun.
      if (id < 0) return false;
      in.FeedTouch(id, TouchPhase::Moved, fromTouch(e.tfinger.x, e.tfinger.y));
      return true;
    }
    case SDL_FINGERUP: {
      int id = FingerIndex(e.tfinger.fingerId, false);
      if (id < 0) return false;
      in.FeedTouch(id, TouchPhase::Ended, fromTouch(e.tfinger.x, e.tfinger.y));
      // Forgotten only after the end was fed, since the index is needed for that call.
      fingers_.erase(e.tfinger.fingerId);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats from a held key count as handled but are not fed, so one hold gives one press.
      if (e.key.repeat) return true;
      in.FeedKey(KeyNameOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      return true;
    case SDL_TEXTINPUT: in.FeedText(e.text.text); return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) rt.SetFocus(true);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) rt.SetFocus(false);
      else return false;
      return true;
    case SDL_QUIT:
      rt.app.quitRequested = true;
      return true;
    default: return false;
  }
}

}  // namespace engine
