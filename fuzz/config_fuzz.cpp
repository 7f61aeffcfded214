// One of the two configuration readers (ORRERY_FUZZ_PROJECT_FILE picks kiv_project.txt's) on any text:
// it either fills its holder or logs an error and asks to quit, never more.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_runtime.h"
#include "services/kiv_parse_json_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Runtime& rt = FuzzRuntime();
  KivParseJsonConfig::ResetForTests();
  rt.app.quitRequested = false;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
#ifdef ORRERY_FUZZ_PROJECT_FILE
  (void)KivParseJsonConfig::ParseProjectInfo(text);
#else
  (void)KivParseJsonConfig::ParseBuildParams(text);
#endif
  return 0;
}
