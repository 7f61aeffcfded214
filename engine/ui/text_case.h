#pragma once
// Upper and lower case of UTF-8 text for captions: ASCII, Latin-1 and Latin Extended-A letters, Greek
// and Cyrillic. Other characters (CJK, digits, marks) are left as they are.
//
//   caption->text = TextToUpper("Марс");          // "МАРС"
//   std::string t = TextCapitalizeFirst("МАРС");  // "Марс"
#include <string>
#include <string_view>

namespace engine {

std::string TextToUpper(std::string_view utf8);
std::string TextToLower(std::string_view utf8);
// Lower case, then the first character upper case; "" stays "".
std::string TextCapitalizeFirst(std::string_view utf8);

}  // namespace engine
