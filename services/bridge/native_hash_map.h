#pragma once
// A platform "java.util.HashMap" filled from a parameter map: one "java.lang.String" key and value
// per entry, put in the map's key order. Throws engine::NativeException when the platform classes are
// missing (as on desktop); the objects are released with the last handle.
#include "engine/native/native_object.h"
#include "services/bridge/string_map.h"

engine::NativeObjectRef MakeNativeHashMap(const StringMap& entries);
