#pragma once
// A file-name part made from text that comes from outside (the product name): it can only name a
// file inside the folder it is joined to.
//
//   std::string name = SafeFileNamePart(Application::productName()) + "12.5.txt";
#include <string>
#include <string_view>

// `text` without path separators, control characters, leading dots and ".." runs (dots that would
// follow one another); "log" when nothing is left. Other characters, UTF-8 included, are kept.
std::string SafeFileNamePart(std::string_view text);
