#pragma once
// Culture-independent text of numbers, as the configuration files and the JSON codec write them.
// Formatting gives the shortest text that reads back to the same double: fixed notation for
// magnitudes from 1e-4 up to the digits shown (at least 15 places), otherwise "d.dddE+XX".
//
//   FormatInvariantNumber(2) == "2";  FormatInvariantNumber(0.95) == "0.95";  FormatInvariantNumber(1e15) == "1E+15"
//   int v; ParseInvariantInt(" 1024", &v);   // true, v == 1024
#include <string>
#include <string_view>

std::string FormatInvariantNumber(double value);
void AppendInvariantNumber(std::string& out, double value);
// An optionally signed run of digits within int32, blanks around it allowed.
bool ParseInvariantInt(std::string_view text, int* out);
// A decimal floating-point number ("0.95", "-1e3", "+.5"), blanks around it allowed.
bool ParseInvariantDouble(std::string_view text, double* out);
