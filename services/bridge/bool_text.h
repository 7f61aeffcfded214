#pragma once
// "True" / "False", as the plugins' debug lines write booleans.
inline const char* BoolText(bool b) { return b ? "True" : "False"; }
