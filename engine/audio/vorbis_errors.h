#pragma once
// Readable text for the decoder's numeric error codes.
#include <string>

namespace engine {

std::string VorbisErrorText(int code);

}  // namespace engine
