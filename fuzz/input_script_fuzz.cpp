// The scripted-input reader on any text, and a few frames of what it accepted played into a runtime
// (no display: screenshots log an error; named taps find nothing and say so).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/backends/input_script.h"
#include "fuzz/fuzz_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Runtime& rt = FuzzRuntime();
  rt.app.quitRequested = false;
  auto& script = rt.GetService<engine::InputScript>();
  std::string error;
  if (script.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt", &error))
    rt.RunFrames(4);
  return 0;
}
