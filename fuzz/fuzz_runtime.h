#pragma once
// A quiet runtime shared by every input of a fuzz target: built once, log echo off, so the target's
// speed goes into the reader under test. ORRERY_FUZZ_VERBOSE=1 prints the log, to see why an input fails.
#include <cstdlib>

#include "engine/core/runtime.h"

inline engine::Runtime& FuzzRuntime() {
  static engine::Runtime* rt = [] {
    auto* r = new engine::Runtime();  // never destroyed: libFuzzer ends the process with exit()
    r->log.set_echo(std::getenv("ORRERY_FUZZ_VERBOSE") != nullptr);
    return r;
  }();
  return *rt;
}
