#pragma once
// Decoders from file bytes to clip samples. Each returns nullptr and fills *error with the reason
// when the bytes are not a readable file of its kind; headers are checked against audio_limits first.
// Damage found after some audio decoded keeps what decoded and says so in *warning.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/clip_data.h"

namespace engine {

// RIFF WAV in any format SDL reads (PCM 8/16/24/32-bit, float, ADPCM), converted to float.
std::shared_ptr<ClipData> DecodeWav(std::string_view bytes, std::string* error);
// Ogg Vorbis; kept compressed when longer than `streamAboveSeconds` (then damage shows while it plays).
std::shared_ptr<ClipData> DecodeOgg(std::string_view bytes, double streamAboveSeconds, std::string* error,
                                    std::string* warning = nullptr);

bool LooksLikeWav(std::string_view bytes);
bool LooksLikeOgg(std::string_view bytes);

}  // namespace engine
