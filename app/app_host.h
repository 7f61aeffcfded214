#pragma once
// Sets up the engine runtime from the command line and runs the application to its end.
#include "app/command_line.h"

namespace engine { struct AppInfo; }

// Device and application facts from the OS, then from the flags.
void ApplyFacts(const CommandLine& cl, engine::AppInfo& app);
// Runs the application; returns its exit status.
int RunApplication(const CommandLine& cl);
