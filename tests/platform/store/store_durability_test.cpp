// A writer killed at random moments, again and again: every finished frame must survive, and the
// file must open cleanly each time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/store/progress_store.h"
#include "store_fixture.h"
#include "writer_frames.h"

namespace longshot {
namespace {

struct KilledRun {
    int lastReportedFrame = 0;  // 0 when the writer was killed before it finished a frame
};

// Starts the writer on the folder and kills it `life` after its start, or after its first
// finished frame, and reads what it had reported.
KilledRun runWriterAndKill(const std::filesystem::path& folder, std::chrono::microseconds life,
                           bool afterFirstFrame) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) ADD_FAILURE() << "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(STORE_WRITER_CHILD, STORE_WRITER_CHILD, folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string reported;
    char buffer[4096];
    auto readSome = [&] {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0) reported.append(buffer, static_cast<std::size_t>(got));
        return got > 0;
    };
    // However slow the machine, these kills land while frames are being written.
    while (afterFirstFrame && reported.find('\n') == std::string::npos && readSome()) {
    }
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
    while (readSome()) {
    }
    close(pipeEnds[0]);
    // Only whole lines count: the kill may cut the last one.
    KilledRun run;
    const std::size_t lastEnd = reported.rfind('\n');
    if (lastEnd != std::string::npos) {
        const std::size_t lastStart = reported.rfind('\n', lastEnd - 1);
        run.lastReportedFrame =
            std::stoi(reported.substr(lastStart == std::string::npos ? 0 : lastStart + 1));
    }
    return run;
}

TEST(StoreDurability, EveryFinishedFrameSurvivesSigkill) {
    TempFolder folder;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lifeMicroseconds(1'000, 30'000);

    // Every fifth writer is killed at any moment from its start: while it opens the file and
    // recovers the journal, too.
    constexpr int kRounds = 50;
    constexpr int kAnyMomentEvery = 5;
    int roundsWithFrames = 0;
    int frameBefore = 0;
    for (int round = 0; round < kRounds; ++round) {
        const bool afterFirstFrame = round % kAnyMomentEvery != 0;
        const KilledRun run = runWriterAndKill(
            folder.path(), std::chrono::microseconds(lifeMicroseconds(random)), afterFirstFrame);
        LogCapture log;
        ProgressStore store(folder.path());
        ASSERT_EQ(log.count(LogLevel::Error), 0) << "round " << round << ":\n" << log.all();
        ASSERT_TRUE(store.savesToDisk());

        const int frame = store.readInt("frame");
        // The writer may be killed between its flush and its report, never before the flush.
        const int lastFinished = run.lastReportedFrame ? run.lastReportedFrame : frameBefore;
        ASSERT_GE(frame, lastFinished) << "round " << round << " lost finished frames";
        ASSERT_LE(frame, lastFinished + 1) << "round " << round;
        ASSERT_EQ(writer_frames::differenceAfterFrame(store, frame), "") << "round " << round;
        if (run.lastReportedFrame > frameBefore) ++roundsWithFrames;
        frameBefore = frame;
    }
    EXPECT_GE(roundsWithFrames, kRounds - kRounds / kAnyMomentEvery);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
    }
}

}  // namespace
}  // namespace longshot
