#include "engine/audio/vorbis_errors.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

std::string VorbisErrorText(int code) {
  switch (code) {
    case VORBIS__no_error: return "no error reported";
    case VORBIS_outofmem: return "out of memory";
    case VORBIS_feature_not_supported: return "uses an unsupported feature (floor 0)";
    case VORBIS_too_many_channels: return "too many channels";
    case VORBIS_unexpected_eof: return "file is truncated";
    case VORBIS_seek_invalid: return "seek past the end";
    case VORBIS_invalid_setup: return "invalid setup header";
    case VORBIS_invalid_stream: return "invalid stream";
    case VORBIS_missing_capture_pattern: return "not an Ogg stream (no capture pattern)";
    case VORBIS_invalid_first_page: return "invalid first page";
    case VORBIS_bad_packet_type: return "bad packet type";
    case VORBIS_cant_find_last_page: return "cannot find the last page";
    case VORBIS_seek_failed: return "seek failed";
    case VORBIS_ogg_skeleton_not_supported: return "Ogg skeleton streams are not supported";
    default: return "decoder error " + std::to_string(code);
  }
}

}  // namespace engine
