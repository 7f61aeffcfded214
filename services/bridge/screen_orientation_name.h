#pragma once
// The orientation's enumeration name ("Portrait", "LandscapeLeft", ...), as the plugins' debug lines write it.
#include "engine/core/application.h"

const char* ScreenOrientationName(engine::ScreenOrientation o);
