// Writing the WAV file: the 44-byte RIFF header of one PCM format and one data chunk, then
// the samples; the two size fields are rewritten after each block.
#include "platform/audio/wav_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace longshot {

namespace {

// RIFF's size field leaves out its own tag and itself, 8 bytes together, which is why
// `kHeaderBytes - 8` recurs below.
constexpr std::uint32_t kHeaderBytes = 44;
// The RIFF size field counts 32 bits; the data may take all of it but the header.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - (kHeaderBytes - 8);

// Stores the low byte first whatever the host's byte order, and moves the caller's pointer on, so
// successive puts lay fields end to end.
void put16(std::uint8_t*& at, std::uint16_t value) {
    *at++ = static_cast<std::uint8_t>(value);
    *at++ = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::uint8_t*& at, std::uint32_t value) {
    put16(at, static_cast<std::uint16_t>(value));
    put16(at, static_cast<std::uint16_t>(value >> 16));
}

// The array type admits only four-letter literals; their terminator is not copied.
void putTag(std::uint8_t*& at, const char (&tag)[5]) {
    std::memcpy(at, tag, 4);
    at += 4;
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int sampleRate, int channels)
    : file_(file), sampleRate_(sampleRate), channels_(channels) {
    // Eight channels at most also keeps the block size, 2 bytes per channel, well inside its
    // 16-bit field.
    if (sampleRate < 1 || channels < 1 || channels > 8)
        throw SoundFileError("cannot write " + file.string() + ": no sound format of " +
                             std::to_string(channels) + " channels at " +
                             std::to_string(sampleRate) + " Hz");
    out_.reset(std::fopen(file.c_str(), "wb"));
    if (!out_) fail("cannot write");
    // With no data yet this writes a data size of 0, so a file that never gets a block is still a
    // readable WAV.
    writeHeader();
}

// The reason comes from errno, so call this straight after the failing call, or set errno first as
// write() does for a full file.
void WavWriter::fail(const char* what) const {
    throw SoundFileError(std::string(what) + " " + file_.string() + ": " + std::strerror(errno));
}

void WavWriter::writeHeader() {
    // The cast loses nothing, because write() refuses blocks that would pass kMaxDataBytes.
    const auto data = static_cast<std::uint32_t>(dataBytes_);
    const auto blockAlign = static_cast<std::uint16_t>(2 * channels_);
    std::array<std::uint8_t, kHeaderBytes> header;
    std::uint8_t* at = header.data();
    putTag(at, "RIFF");
    put32(at, kHeaderBytes - 8 + data);
    putTag(at, "WAVE");
    putTag(at, "fmt ");
    put32(at, 16);  // the size of the PCM format block
    put16(at, 1);   // PCM
    put16(at, static_cast<std::uint16_t>(channels_));
    put32(at, static_cast<std::uint32_t>(sampleRate_));
    // Bytes per second: 48000 Hz in mono has 2-byte frames and gives 96000.
    put32(at, static_cast<std::uint32_t>(sampleRate_) * blockAlign);
    put16(at, blockAlign);
    put16(at, 16);  // bits per sample
    putTag(at, "data");
    put32(at, data);
    // The header overwrites the start of the file, then the position returns to the end, where the
    // next block must be appended. The flush hands block and sizes to the system together.
    if (std::fseek(out_.get(), 0, SEEK_SET) != 0 ||
        std::fwrite(header.data(), 1, header.size(), out_.get()) != header.size() ||
        std::fseek(out_.get(), 0, SEEK_END) != 0 || std::fflush(out_.get()) != 0)
        fail("cannot write");
}

void WavWriter::write(std::span<const float> samples) {
    if (samples.empty()) return;
    const std::uint64_t bytes = 2 * samples.size();
    if (dataBytes_ + bytes > kMaxDataBytes) {
        errno = EFBIG;
        fail("no more sound fits in");
    }
    std::vector<std::uint8_t> pcm(bytes);
    std::uint8_t* at = pcm.data();
    for (float sample : samples) {
        const float held = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
        // Full scale is 32767 both ways, so -1 becomes -32767 and -32768 is never written. The
        // unsigned cast keeps the bit pattern: -32767 is stored as the bytes 01 80.
        put16(at, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(held * 32767))));
    }
    if (std::fwrite(pcm.data(), 1, pcm.size(), out_.get()) != pcm.size()) fail("cannot write");
    // Counted only once the whole block is written, so the header does not claim samples that were
    // refused.
    dataBytes_ += bytes;
    writeHeader();
}

}  // namespace longshot
