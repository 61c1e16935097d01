// The mix a run wrote to its WAV file, read back, and its levels as a listener judges them:
// the loudest sample and the RMS of a stretch of time, in dBFS. Levels, not sample values, so
// that a test stays true when the clips are retuned.
//
//     const RecordedMix mix = readRecordedMix(folder / "mix.wav");
//     EXPECT_GT(mixLevel(mix, shot, shot + 0.1).rms, mixLevel(mix, shot - 0.1, shot).rms + 3);
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace longshot {

struct RecordedMix {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, -1..1

    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0;
    }
};

// Silence, in dBFS: below anything 16 bits can hold.
inline constexpr double kSilenceDb = -120.0;
// The loudest a 16-bit sample can be.
inline constexpr float kFullScale = 32767.0f / 32768.0f;

inline double decibels(double level) {
    return level > 0.0 ? std::max(kSilenceDb, 20.0 * std::log10(level)) : kSilenceDb;
}

// Reads a 16-bit PCM WAV file; throws std::runtime_error when it is none.
inline RecordedMix readRecordedMix(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    auto at16 = [&](std::size_t i) { return static_cast<unsigned>(bytes[i] | bytes[i + 1] << 8); };
    auto at32 = [&](std::size_t i) { return at16(i) | at16(i + 2) << 16; };
    auto tag = [&](std::size_t i, const char* name) {
        return std::equal(name, name + 4, bytes.begin() + static_cast<std::ptrdiff_t>(i));
    };
    if (bytes.size() < 12 || !tag(0, "RIFF") || !tag(8, "WAVE"))
        throw std::runtime_error(file.string() + " is no WAV file");
    RecordedMix mix;
    for (std::size_t chunk = 12; chunk + 8 <= bytes.size();) {
        const std::size_t size = at32(chunk + 4), body = chunk + 8;
        if (body + size > bytes.size()) throw std::runtime_error(file.string() + " is cut short");
        if (tag(chunk, "fmt ")) {
            if (size < 16 || at16(body) != 1 || at16(body + 14) != 16)
                throw std::runtime_error(file.string() + " holds no 16-bit PCM");
            mix.channels = static_cast<int>(at16(body + 2));
            mix.sampleRate = static_cast<int>(at32(body + 4));
        } else if (tag(chunk, "data")) {
            if (mix.channels == 0) throw std::runtime_error(file.string() + " has no format");
            for (std::size_t i = body; i + 1 < body + size; i += 2)
                mix.samples.push_back(static_cast<std::int16_t>(at16(i)) / 32768.0f);
            return mix;
        }
        chunk = body + size + size % 2;
    }
    throw std::runtime_error(file.string() + " holds no sound");
}

struct MixLevel {
    double peak = kSilenceDb;  // dBFS
    double rms = kSilenceDb;   // dBFS
};

// The level of the seconds from `from` to `to` (clipped to the recording).
inline MixLevel mixLevel(const RecordedMix& mix, double from, double to) {
    const auto frameAt = [&](double seconds) {
        return static_cast<std::size_t>(std::clamp(seconds, 0.0, mix.seconds()) * mix.sampleRate);
    };
    const std::size_t first = frameAt(from) * mix.channels, last = frameAt(to) * mix.channels;
    if (last <= first) return {};
    double loudest = 0.0, squares = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        loudest = std::max(loudest, static_cast<double>(std::abs(mix.samples[i])));
        squares += static_cast<double>(mix.samples[i]) * mix.samples[i];
    }
    return {decibels(loudest), decibels(std::sqrt(squares / static_cast<double>(last - first)))};
}

}  // namespace longshot
