#pragma once
// Tests that need a GL driver or a sound device skip where the machine has none, so they run on any
// developer's machine; CI sets ORRERY_REQUIRE_DEVICES=1 where it has installed software GL and SDL's
// disk audio, and there a skip would hide a picture or a sound that was never made, so it fails.
//
//   if (!display->Open(o)) ORRERY_SKIP_WITHOUT_DEVICE("no GL driver: " << display->lastError());
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace orrery_test {

inline bool DevicesRequired() {
  const char* v = std::getenv("ORRERY_REQUIRE_DEVICES");
  return v && std::strcmp(v, "0") != 0 && *v;
}

}  // namespace orrery_test

// Ends the test: as skipped on a machine without the device, as failed where devices are required.
// `message` is a stream expression: ORRERY_SKIP_WITHOUT_DEVICE("no GL driver: " << why).
#define ORRERY_SKIP_WITHOUT_DEVICE(message)                                                      \
  do {                                                                                            \
    if (::orrery_test::DevicesRequired()) {                                                       \
      GTEST_FAIL() << message << " (a device is required here: ORRERY_REQUIRE_DEVICES is set)";   \
    } else {                                                                                      \
      GTEST_SKIP() << message;                                                                    \
    }                                                                                             \
  } while (0)
