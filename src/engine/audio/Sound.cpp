/*
 * Turns the bytes of a WAV file into interleaved 16-bit samples and tells how long they last.
 * FromWav finds its chunks by tag, whatever their order, and throws before a Sound is made if they
 * do not fit.
 */
#include "engine/audio/Sound.h"

#include <stdexcept>

namespace Engine {
namespace {

constexpr size_t TAG_SIZE = 4;
constexpr size_t CHUNK_HEADER_SIZE = 8;

/// Little-endian; what lies beyond the end reads as 0.
uint32_t ReadNumber(std::string_view bytes, size_t offset, size_t size) {
  uint32_t number = 0;
  for (size_t i = 0; i < size && offset + i < bytes.size(); ++i) {
    // The cast keeps a byte of 0x80 or more from spreading its sign; 0x44 and 0xAC give 44100.
    number |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << 8 * i;
  }
  return number;
}

/// What the first chunk with this tag holds.
std::string_view FindChunk(std::string_view chunks, std::string_view tag) {
  while (chunks.size() >= CHUNK_HEADER_SIZE) {
    const size_t size = ReadNumber(chunks, TAG_SIZE, 4);
    if (chunks.starts_with(tag)) return chunks.substr(CHUNK_HEADER_SIZE, size);
    // A chunk of odd size is followed by a pad byte: size 5 takes 14 bytes in all. The minimum
    // keeps an overlong size from running past the end.
    chunks.remove_prefix(std::min(chunks.size(), CHUNK_HEADER_SIZE + size + size % 2));
  }
  return {};
}

}  // namespace

Sound::Sound(std::vector<int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

std::shared_ptr<Sound> Sound::FromWav(std::string_view bytes) {
  constexpr uint32_t PLAIN_SAMPLES = 1;

  const std::string_view file = FindChunk(bytes, "RIFF");
  if (!file.starts_with("WAVE")) throw std::runtime_error("not a WAV file");
  const std::string_view format = FindChunk(file.substr(TAG_SIZE), "fmt ");
  const std::string_view data = FindChunk(file.substr(TAG_SIZE), "data");

  const int channels = static_cast<int>(ReadNumber(format, 2, 2));
  const int sampleRate = static_cast<int>(ReadNumber(format, 4, 4));
  // A missing format chunk reads as zeros and is refused below.
  const bool is16Bit = ReadNumber(format, 0, 2) == PLAIN_SAMPLES && ReadNumber(format, 14, 2) == 16;
  if (!is16Bit || channels < 1 || channels > 2 || sampleRate <= 0) {
    throw std::runtime_error("a sound must be of 16-bit samples, mono or stereo");
  }

  // Keeps whole frames only: 10 bytes of stereo hold 5 samples, of which 4 stay.
  std::vector<int16_t> samples(data.size() / 2 / channels * channels);
  if (samples.empty()) throw std::runtime_error("the sound has no samples");
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(ReadNumber(data, 2 * i, 2));
  return std::make_shared<Sound>(std::move(samples), channels, sampleRate);
}

float Sound::Length() const {
  // 88200 stereo samples are 44100 frames, which last one second at a rate of 44100.
  return static_cast<float>(_samples.size() / _channels) / static_cast<float>(_sampleRate);
}

}  // namespace Engine
