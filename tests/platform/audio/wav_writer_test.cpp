// The WAV file of a recorded mix: a header that tells what the file holds after every block
// (so a run that stops abruptly leaves a whole file), 16-bit samples held at full scale, and a
// clear error for a file that cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/audio/wav_writer.h"
#include "platform/store/data_folder.h"
#include "support/recorded_mix.h"

namespace longshot {
namespace {

// Writes small WAV files with WavWriter and checks them byte by byte or through readRecordedMix.
// The helpers below pick little-endian numbers and four-letter tags out of the raw bytes, and the
// caller must keep the offsets inside the file. The tests cover the header after each block, the
// conversion from float to 16 bits, and the error for files or formats that cannot be written.
std::vector<unsigned char> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The low byte comes first: 0x44 followed by 0xAC gives 0xAC44, which is 44100.
unsigned at16(const std::vector<unsigned char>& b, std::size_t i) {
    return b[i] | b[i + 1] << 8;
}
// The upper half is already unsigned when it is shifted, so a set top bit does not run into a
// sign.
unsigned at32(const std::vector<unsigned char>& b, std::size_t i) {
    return at16(b, i) | at16(b, i + 2) << 16;
}
std::string tagAt(const std::vector<unsigned char>& b, std::size_t i) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(i),
                       b.begin() + static_cast<std::ptrdiff_t>(i + 4));
}

TEST(WavWriter, TheHeaderTellsWhatTheFileHoldsAfterEveryBlock) {
    TemporaryDataFolder folder;
    const std::filesystem::path file = folder.path() / "mix.wav";
    WavWriter wav(file, 44100, 2);
    const std::vector<float> block(2 * 300, 0.25f);
    // Starts at zero blocks, where the file is the 44-byte header alone. The writer stays open
    // throughout, so each write must have reached the file before it is read back.
    for (std::size_t blocks = 0; blocks <= 3; ++blocks) {
        if (blocks > 0) wav.write(block);
        const std::vector<unsigned char> b = bytesOf(file);
        // A block is 600 samples of two bytes, 1200 bytes. Three blocks make 3600 bytes of data, a
        // file of 3644 and 900 stereo frames.
        const std::size_t data = blocks * block.size() * 2;
        ASSERT_EQ(b.size(), 44 + data) << blocks;
        EXPECT_EQ(tagAt(b, 0), "RIFF");
        // This size leaves out the tag and the size field themselves, the first 8 of the 44 header
        // bytes.
        EXPECT_EQ(at32(b, 4), 36 + data);
        EXPECT_EQ(tagAt(b, 8), "WAVE");
        EXPECT_EQ(tagAt(b, 12), "fmt ");
        EXPECT_EQ(at32(b, 16), 16u);
        EXPECT_EQ(at16(b, 20), 1u);  // PCM
        EXPECT_EQ(at16(b, 22), 2u);
        EXPECT_EQ(at32(b, 24), 44100u);
        // A frame is two channels of two bytes, so 4 bytes, and a second takes 176400.
        EXPECT_EQ(at32(b, 28), 44100u * 4);
        EXPECT_EQ(at16(b, 32), 4u);
        EXPECT_EQ(at16(b, 34), 16u);
        EXPECT_EQ(tagAt(b, 36), "data");
        EXPECT_EQ(at32(b, 40), data);
    }
    EXPECT_EQ(wav.framesWritten(), 900u);
}

TEST(WavWriter, SamplesAreSixteenBitsHeldAtFullScaleAndNonNumbersAreSilence) {
    struct Case {
        float written;
        int stored;
    };
    // The expected values follow a scale of 32767 with rounding: 0.5 gives 16383.5, stored as
    // 16384, and -0.25 gives -8191.75, stored as -8192. The range is symmetric, so -32768 is not
    // used. Infinity becomes silence, not full scale.
    const Case cases[] = {{0.0f, 0},
                          {0.5f, 16384},
                          {-0.25f, -8192},
                          {1.0f, 32767},
                          {1.5f, 32767},
                          {-1.0f, -32767},
                          {-7.0f, -32767},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 0}};
    TemporaryDataFolder folder;
    const std::filesystem::path file = folder.path() / "mix.wav";
    {
        // The inner scope closes the writer before the file is read.
        WavWriter wav(file, 48000, 1);
        for (const Case& c : cases) wav.write(std::vector<float>{c.written});
    }
    const RecordedMix mix = readRecordedMix(file);
    EXPECT_EQ(mix.sampleRate, 48000);
    EXPECT_EQ(mix.channels, 1);
    ASSERT_EQ(mix.samples.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(std::lround(mix.samples[i] * 32768), cases[i].stored) << cases[i].written;
}

TEST(WavWriter, AFileThatCannotBeWrittenIsRefusedByName) {
    TemporaryDataFolder folder;
    // The first path lies in a folder that does not exist, and the second is a folder itself.
    std::vector<std::filesystem::path> files = {folder.path() / "no_such_folder" / "mix.wav",
                                                folder.path()};
    // A full disk: the header already does not fit.
    if (std::filesystem::exists("/dev/full")) files.emplace_back("/dev/full");
    for (const std::filesystem::path& file : files) {
        try {
            // The constructor itself must throw. /dev/full opens normally and fails only on
            // writing, so the header has to be pushed out here for the error to be noticed.
            WavWriter wav(file, 48000, 1);
            ADD_FAILURE() << file << " was opened";
        } catch (const SoundFileError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos)
                << error.what();
        }
    }
    // The path is writable this time, so only the zero channel count, and below it the zero rate,
    // can be the reason for refusal.
    EXPECT_THROW(WavWriter(folder.path() / "mix.wav", 48000, 0), SoundFileError);
    EXPECT_THROW(WavWriter(folder.path() / "mix.wav", 0, 1), SoundFileError);
}

}  // namespace
}  // namespace longshot
