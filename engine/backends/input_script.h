#pragma once
// Scripted input for a run (the --input file): taps, drags, pinches, wheel turns, keys, typed text
// and screenshots at chosen frames, fed to the engine as a person's input would be. The format is
// described in docs/input-script.md; coordinates count from the top-left corner, like screenshots.
// tap-text and tap-object find their point when they play; one that finds nothing logs an error naming
// the line and the run goes on. Drags and pinches are one step each, worked out frame by frame as they
// play, so a long one costs no memory. Files over kMaxBytes or kMaxLines, frames past kMaxFrame and
// coordinates that are not finite or beyond kMaxCoordinate are refused.
//
//   auto& script = rt.GetService<engine::InputScript>();
//   std::string error;
//   if (!script.Load("demo.txt", &error)) { fprintf(stderr, "%s\n", error.c_str()); return 2; }
//   // load before the first frame; each frame's input is fed at the end of the frame before it
#include <string>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/runtime.h"

namespace engine {

class InputScript : public Service {
 public:
  static constexpr size_t kMaxBytes = 4 << 20;
  static constexpr int kMaxLines = 100000;
  static constexpr long kMaxFrame = 1000000000;  // about six months at 60 frames a second
  static constexpr float kMaxCoordinate = 1e6f;

  // Reads and checks the whole file; false with an error naming the file and line (nothing is played).
  bool Load(const std::string& path, std::string* error);
  bool Parse(std::string_view text, const std::string& name, std::string* error);

  // The last frame at which the script does anything (0 when empty).
  long lastFrame() const { return lastFrame_; }
  bool finished() const { return next_ >= steps_.size() && playing_.empty(); }
  int screenshotsTaken() const { return shots_; }

  void OnFrameEnd() override;

 private:
  struct Step {
    enum Kind { MouseMove, MouseButton, TapText, TapObject, Wheel, Key, Text, Drag, Pinch, Screenshot, Quit } kind;
    long frame = 0;
    long frames = 0;  // drag and pinch: the frames of movement, between the first and the last frame
    Vec2 pos{0, 0};   // top-left origin, as written; a drag's start, a pinch's centre
    Vec2 to{0, 0};    // a drag's end; a pinch's gap (from, to)
    bool down = false;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    float value = 0;
    std::string text;
    int line = 0;
    long lastFrame() const { return kind == Drag || kind == Pinch ? frame + frames + 1 : frame; }
  };
  bool ParseLine(std::string_view line, int number, const std::string& name, std::string* error);
  void Add(Step s);
  // Feeds the input of `frame` (screenshots excluded) and plays the steps before it.
  void FeedFrame(Runtime& rt, long frame);
  void FinishFrame(Runtime& rt, long frame);
  // Presses where a tap-text or tap-object finds its target, and releases there on the next frame.
  void FeedNamedTap(InputState& in, const Step& s);
  // Feeds frame `frame` of a drag or pinch that began on s.frame.
  void FeedGesture(Runtime& rt, const Step& s, long frame);
  void LogLineError(int line, const std::string& what) const;

  std::string name_;         // of the script, for messages
  std::vector<Step> steps_;  // by frame, then in file order
  std::map<int, Vec2> pressedAt_;  // named taps under way, by line: where they went down
  size_t next_ = 0;
  std::vector<size_t> playing_;  // drags and pinches begun and not yet ended, by index in steps_
  long lastFrame_ = 0;
  long fedThrough_ = 0;
  int shots_ = 0;
};

}  // namespace engine
