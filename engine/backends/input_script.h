#pragma once
// Scripted input for a run (the --input file): taps, drags, pinches, wheel turns, keys, typed text
// and screenshots at chosen frames, fed to the engine as a person's input would be. The format is
// described in docs/input-script.md; coordinates count from the top-left corner, like screenshots.
//
//   auto& script = rt.GetService<engine::InputScript>();
//   std::string error;
//   if (!script.Load("demo.txt", &error)) { fprintf(stderr, "%s\n", error.c_str()); return 2; }
//   // load before the first frame; each frame's input is fed at the end of the frame before it
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/runtime.h"

namespace engine {

class InputScript : public Service {
 public:
  // Reads and checks the whole file; false with an error naming the file and line (nothing is played).
  bool Load(const std::string& path, std::string* error);
  bool Parse(std::string_view text, const std::string& name, std::string* error);

  // The last frame at which the script does anything (0 when empty).
  long lastFrame() const { return steps_.empty() ? 0 : steps_.back().frame; }
  bool finished() const { return next_ >= steps_.size(); }
  int screenshotsTaken() const { return shots_; }

  void OnFrameEnd() override;

 private:
  struct Step {
    enum Kind { MouseMove, MouseButton, Wheel, Key, Text, Touch, Screenshot, Quit } kind;
    long frame = 0;
    Vec2 pos{0, 0};  // top-left origin, as written
    bool down = false;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    float value = 0;
    std::string text;
    int line = 0;
  };
  bool ParseLine(std::string_view line, int number, const std::string& name, std::string* error);
  void Add(Step s);
  // Feeds the input of `frame` (screenshots excluded) and plays the steps before it.
  void FeedFrame(Runtime& rt, long frame);
  void FinishFrame(Runtime& rt, long frame);

  std::vector<Step> steps_;  // by frame, then in file order
  size_t next_ = 0;
  long fedThrough_ = 0;
  int shots_ = 0;
};

}  // namespace engine
