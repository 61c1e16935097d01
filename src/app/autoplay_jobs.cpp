// Running the missions' processes: each a copy of this one made with fork, its output on a
// pipe; reading all of them as they play, waiting for each, and removing the data folders
// afterwards.
#include "app/autoplay_jobs.h"
#include "app/autoplay/autoplay.h"
#include "app/autoplay/mission_report.h"
#include "app/game_setup.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/scene_files.h"
#include "platform/store/data_folder.h"
#include "platform/store/stop_signals.h"
#include "progress/campaign_rules.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <ostream>
#include <sstream>

namespace longshot {

namespace {

struct MissionProcess {
    int mission = 0;
    pid_t pid = -1;
    int output = -1;      // read end of the pipe its standard output goes to
    std::string printed;  // all it printed
    std::string problem;  // why it did not play, when it could not be started
    int status = -1;      // from waitpid
};

// The copy plays the one mission in a game of its own and ends, never returning into the run:
// what the run holds (its data folders, the other processes) stays the run's.
[[noreturn]] void playInCopy(const MissionJob& play, const Options& options, int output) {
    dup2(output, STDOUT_FILENO);
    close(output);
    int status = 1;
    try {
        status = play(options, std::cout);
    } catch (const std::exception& failure) {
        std::cerr << "longshot: " << failure.what() << '\n';
    }
    std::cout.flush();
    std::cerr.flush();
    _exit(status);
}

// A copy of this process that plays the mission with `options`. Made with fork rather than
// started afresh: it has the game's libraries loaded and its classes registered already.
void start(MissionProcess& process, const MissionJob& play, const Options& options) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        process.problem = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    // What the run has printed so far is printed once, not again by each copy.
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = forkLeavingStopSignalsToParent();
    if (pid == 0) {
        close(pipeEnds[0]);
        playInCopy(play, options, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    if (pid < 0) {
        close(pipeEnds[0]);
        process.problem = std::string("cannot start a process: ") + std::strerror(errno);
        return;
    }
    process.pid = pid;
    process.output = pipeEnds[0];
    // Told to stop, the run stops its missions too, and then removes their data folders.
    passStopSignalTo(process.pid);
}

// Reads what the running processes print until one of them has ended, and waits for that one.
void readUntilOneEnds(std::vector<MissionProcess*>& running) {
    std::vector<pollfd> watched;
    for (const MissionProcess* process : running) watched.push_back({process->output, POLLIN, 0});
    while (poll(watched.data(), watched.size(), -1) < 0 && errno == EINTR) {
    }
    for (std::size_t i = 0; i < watched.size(); ++i) {
        if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        MissionProcess& process = *running[i];
        char buffer[4096];
        const ssize_t count = read(process.output, buffer, sizeof buffer);
        if (count > 0) {
            process.printed.append(buffer, static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        close(process.output);
        process.output = -1;
        while (waitpid(process.pid, &process.status, 0) < 0 && errno == EINTR) {
        }
        forgetStopSignalChild(process.pid);
    }
    std::erase_if(running, [](const MissionProcess* p) { return p->output < 0; });
}

std::string endOf(int status) {
    if (WIFSIGNALED(status))
        return "the process ended on signal " + std::to_string(WTERMSIG(status));
    return "the process ended with status " + std::to_string(WEXITSTATUS(status));
}

// The mission's own lines; a line of its own when the process printed none.
void report(const MissionProcess& process, std::ostream& out) {
    std::istringstream lines(process.printed);
    bool reported = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("mission ", 0) != 0) continue;
        out << line << '\n';
        reported = true;
    }
    if (reported) return;
    out << "mission " << process.mission << ": not played ("
        << (process.problem.empty() ? endOf(process.status) : process.problem) << ")\n";
}

// The range's missions, those with the most targets first: the run ends with its longest
// mission, and a long one started last would leave the others' processes idle at the end.
std::vector<int> longestFirst(const Options& options) {
    std::vector<int> missions;
    for (int mission = options.firstMission; mission <= options.lastMission; ++mission)
        missions.push_back(mission);
    const auto targets = [&](int mission) {
        const LevelRules* rules = levelRules(options.region, mission);
        return rules ? rules->startingTargets : 0;
    };
    std::stable_sort(missions.begin(), missions.end(),
                     [&](int a, int b) { return targets(a) > targets(b); });
    return missions;
}

// The copies find the scenes their missions pass through parsed already: read once here rather
// than in each of them.
void parseMissionScenesAhead(const Options& options) {
    try {
        SceneFiles scenes(gameContentFolder(options).string());
        for (const SceneId& id : scenesOnTheWayIn(options.region)) scenes.parseAhead(id);
    } catch (const SceneError&) {
        // No scene table there: each mission's process says so when it tries to play.
    }
}

}  // namespace

int runAutoplayJobs(const Options& options, const MissionJob& play, std::ostream& out) {
    // One folder for all the missions' data folders, removed whatever became of them.
    const TemporaryDataFolder dataFolders;
    parseMissionScenesAhead(options);

    std::map<int, MissionProcess> processes;
    std::vector<MissionProcess*> running;
    const std::vector<int> order = longestFirst(options);
    auto next = order.begin();
    while (next != order.end() || !running.empty()) {
        while (next != order.end() && static_cast<int>(running.size()) < options.jobs) {
            const int mission = *next++;
            MissionProcess& process = processes[mission];
            process.mission = mission;
            Options own = options;
            own.jobs = 0;
            own.firstMission = own.lastMission = mission;
            own.dataFolder = (dataFolders.path() / ("mission-" + std::to_string(mission))).string();
            start(process, play, own);
            if (process.output >= 0) running.push_back(&process);
        }
        if (!running.empty()) readUntilOneEnds(running);
    }

    int asAsked = 0;
    for (const auto& [mission, process] : processes) {
        report(process, out);
        const bool played = process.problem.empty() && WIFEXITED(process.status);
        if (played && WEXITSTATUS(process.status) == 0) ++asAsked;
    }
    out << formatSummary(asAsked, static_cast<int>(processes.size())) << std::endl;
    return asAsked == static_cast<int>(processes.size()) ? 0 : 1;
}

}  // namespace longshot
