// A WAV file of mixed sound, written as it is mixed: 16-bit PCM, little-endian. The header's
// sizes are brought up to date after every block, so the file is whole at any moment, also
// when the run that writes it stops abruptly.
//
//     WavWriter wav("run.wav", 48000, 1);
//     wav.write(block);  // -1..1, `channels` interleaved samples per frame
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>

namespace longshot {

// The file cannot be made or written, or it is full; the message names the file and why.
struct SoundFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class WavWriter {
public:
    // Creates the file, or empties the one there; throws SoundFileError when it cannot.
    WavWriter(const std::filesystem::path& file, int sampleRate, int channels);

    // Appends the samples (values beyond -1..1 are held at full scale); throws SoundFileError
    // when the disk refuses them or the file would outgrow what a WAV file can say it holds.
    void write(std::span<const float> samples);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::size_t framesWritten() const { return dataBytes_ / (2 * channels_); }
    const std::filesystem::path& file() const { return file_; }

private:
    void writeHeader();
    [[noreturn]] void fail(const char* what) const;

    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::filesystem::path file_;
    std::unique_ptr<std::FILE, CloseFile> out_;
    int sampleRate_;
    int channels_;
    std::uint64_t dataBytes_ = 0;
};

}  // namespace longshot
