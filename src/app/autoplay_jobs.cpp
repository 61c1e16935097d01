// Running the missions' processes: spawning them with their output on a pipe, reading all of
// them as they play, waiting for each, and removing the data folders afterwards.
#include "app/autoplay_jobs.h"
#include "app/autoplay/mission_report.h"
#include "platform/store/data_folder.h"
#include "platform/store/stop_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>

extern char** environ;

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

// The arguments every mission's process shares: the run's own, without what each sets itself.
std::vector<std::string> sharedArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> shared;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--jobs" || arg == "--missions" || arg == "--data-dir") {
            ++i;  // and its value
            continue;
        }
        shared.push_back(arg);
    }
    return shared;
}

std::filesystem::path ownExecutable(const std::string& fallback) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(fallback) : self;
}

void start(MissionProcess& process, const std::filesystem::path& executable,
           std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        process.problem = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    arguments.insert(arguments.begin(), executable.string());
    std::vector<char*> argv;
    for (std::string& arg : arguments) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int failed =
        posix_spawn(&process.pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        process.pid = -1;
        process.problem = std::string("cannot start a process: ") + std::strerror(failed);
        return;
    }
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

}  // namespace

int runAutoplayJobs(const std::vector<std::string>& arguments, const Options& options,
                    std::ostream& out) {
    const std::filesystem::path executable =
        ownExecutable(arguments.empty() ? std::string() : arguments.front());
    const std::vector<std::string> shared = sharedArguments(arguments);
    // One folder for all the missions' data folders, removed whatever became of them.
    const TemporaryDataFolder dataFolders;

    std::map<int, MissionProcess> processes;
    std::vector<MissionProcess*> running;
    int next = options.firstMission;
    while (next <= options.lastMission || !running.empty()) {
        while (next <= options.lastMission && static_cast<int>(running.size()) < options.jobs) {
            MissionProcess& process = processes[next];
            process.mission = next;
            std::vector<std::string> own = shared;
            own.insert(own.end(),
                       {"--missions", std::to_string(next), "--data-dir",
                        (dataFolders.path() / ("mission-" + std::to_string(next))).string()});
            start(process, executable, std::move(own));
            if (process.output >= 0) running.push_back(&process);
            ++next;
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
