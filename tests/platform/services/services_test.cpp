// The outside services against this machine only: the web request against a server of the
// test's own on 127.0.0.1 and a refused port, the link opener with a program that records its
// argument, and the online settings file.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"

#include "platform/services/link_opener.h"
#include "platform/services/online_settings.h"
#include "platform/services/web_address.h"
#include "platform/services/web_requests.h"

namespace longshot {
namespace {

// A listening socket on 127.0.0.1 with a port of the system's choice, answering one request with
// a small page.
class LocalPage {
public:
    // The socket is bound and listening before the constructor returns, so a request made right
    // afterwards waits in the queue even if the thread has not reached accept yet.
    LocalPage() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        // getsockname overwrites address with what was really bound. Port 0 went in, and the
        // number the kernel picked comes out in network byte order, hence ntohs.
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, once listener_ and port_ are set, since the thread uses this object
        // through the captured pointer. It serves one connection and ends, so a second request to
        // the same page gets no answer.
        server_ = std::thread([this] {
            const int client = accept(listener_, nullptr, nullptr);
            // A failed accept is also the way out when no client ever came: the destructor's
            // shutdown makes the waiting call return an error.
            if (client < 0) return;
            char request[2048];
            (void)read(client, request, sizeof request);
            // Content-Length has to match the body, here the 2 bytes of "ok", or the client would
            // wait for more or cut the page short.
            const std::string answer =
                "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            (void)write(client, answer.data(), answer.size());
            close(client);
        });
    }
    // The order matters. shutdown wakes a thread still waiting in accept, without which join would
    // hang; close comes after join so that the thread never uses a descriptor number that has been
    // given away.
    ~LocalPage() {
        shutdown(listener_, SHUT_RDWR);
        server_.join();
        close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread server_;
};

// A port on 127.0.0.1 that nothing listens on: bound, then closed again.
int refusedPort() {
    // This socket never calls listen. It is there to learn a port number the system had free,
    // which is read back before the close.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

// Waits for the worker to finish; the request's own time limit bounds this.
bool outcome(const PageRequest& request) {
    while (!request.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Read only after finished() has turned true, so the answer is the final one and not that of a
    // request still on its way.
    return request.succeeded();
}

TEST(WebRequests, APageThatAnswersIsOnlineARefusedPortOrNoPageIsNot) {
    CurlWebRequests requests(5);
    {
        LocalPage page;
        // What fetch returns is a temporary that lives to the end of the full expression, so the
        // reference outcome holds stays good for the whole wait. The page must also outlive that
        // wait, hence the block.
        EXPECT_TRUE(outcome(*requests.fetch(page.url())));
    }
    EXPECT_FALSE(outcome(*requests.fetch("http://127.0.0.1:" + std::to_string(refusedPort()))));
    const auto empty = requests.fetch("");
    // Asked directly and not through outcome, which would wait and so hide a request that finishes
    // late.
    EXPECT_TRUE(empty->finished()) << "an empty page is offline at once";
    EXPECT_FALSE(empty->succeeded());
    // Only web pages are asked for.
    EXPECT_FALSE(outcome(*requests.fetch("file:///etc/hostname")));
}

class TemporaryFolder {
public:
    // The process id keeps test programs running side by side apart. Within one process the name
    // is the same each time, so two of these must not be alive at once: the first to go would
    // remove the other's files.
    TemporaryFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("longshot-services-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(LinkOpener, HandsTheLinkToTheProgramAsOneArgumentWithoutAShell) {
    TemporaryFolder folder;
    const std::filesystem::path record = folder.path() / "opened";
    const std::filesystem::path program = folder.path() / "open-link";
    {
        // The block closes the script before it is run. That flushes its text, and Linux refuses
        // to execute a file that is still open for writing.
        std::ofstream script(program);
        // Records the argument count, a bar and the first argument, so one intact link gives "1|"
        // and the link, while a link split in two would start with "2|".
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << "'\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // A web link that a shell would split and run.
    const std::string link =
        "https://example.invalid/a;touch$IFS" + (folder.path() / "x").string() + "?b=$(id)&c=`id`";
    {
        XdgLinkOpener opener(program.string());
        EXPECT_FALSE(opener.open(""));
        EXPECT_TRUE(opener.open(link));
    }  // waits for the child
    std::ifstream opened(record);
    std::string seen((std::istreambuf_iterator<char>(opened)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, "1|" + link);
    // The file x could only come from the touch inside the link, so its absence shows that no part
    // of the link was run.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x"));

    // A program that cannot be started has to show in the result of open itself, not only later
    // when the child is waited for.
    XdgLinkOpener missing((folder.path() / "no-such-program").string());
    EXPECT_FALSE(missing.open("https://example.invalid/"));
}

TEST(LinkOpener, OpensOnlyWebLinksAndRefusesEverythingElseWithALogLine) {
    for (const char* web : {"http://example.invalid", "HTTPS://example.invalid/rate?id=7#top",
                            "https://user@example.invalid:8080/"})
        EXPECT_TRUE(isWebAddress(web)) << web;
    TemporaryFolder folder;
    const std::filesystem::path record = folder.path() / "opened";
    const std::filesystem::path program = folder.path() / "open-link";
    // Any run of this script creates the record, whatever its argument, so a missing record later
    // means that it never ran.
    std::ofstream(program) << "#!/bin/sh\necho \"$1\" >> '" << record.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    std::vector<std::string> warnings;
    // The sink holds a reference to warnings, so the previous one must be put back before that
    // vector goes.
    const LogSink previous = setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    // Among these are words a program would take for options, local files, other schemes,
    // addresses without a host, and white space at the start, in the middle and before a second
    // line.
    const char* const refused[] = {"--help",
                                   "-x",
                                   "file:///etc/passwd",
                                   "/usr/share/applications/debian-xterm.desktop",
                                   "debian-xterm.desktop",
                                   "example.invalid/rate",
                                   "javascript:alert(1)",
                                   "ftp://example.invalid/",
                                   "http://",
                                   "https://@example.invalid/",
                                   "https:///etc/passwd",
                                   "https://example.invalid/a b",
                                   " https://example.invalid/",
                                   "https://example.invalid/\n--help"};
    {
        // The opener goes before the record is looked for, so a child started by mistake would
        // have finished and left its mark.
        XdgLinkOpener opener(program.string());
        for (const char* link : refused) EXPECT_FALSE(opener.open(link)) << link;
    }
    setLogSink(previous);
    EXPECT_FALSE(std::filesystem::exists(record)) << "nothing reached the opener";
    // One warning for each refused link. This is an ASSERT because warnings[0] is read next and
    // must exist.
    ASSERT_EQ(warnings.size(), std::size(refused));
    EXPECT_NE(warnings[0].find("only http and https links are opened"), std::string::npos)
        << warnings[0];
}

TEST(OnlineSettings, ReadsThePageAndLinksAndFallsBackToNoneOnABadFile) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "online.json";
    std::ofstream(file) << R"({"checkPage": "http://127.0.0.1:1/", "links": {"rate": "r"}})";
    const OnlineSettings read = readOnlineSettings(file);
    EXPECT_EQ(read.checkPage, "http://127.0.0.1:1/");
    EXPECT_EQ(read.link("rate"), "r");
    EXPECT_EQ(read.link("moreGames"), "");

    std::ofstream(file) << R"({"checkPage": 7})";
    EXPECT_EQ(readOnlineSettings(file).checkPage, "");
    // Brackets nested 100000 deep would exhaust the stack of a parser that recurses without a
    // limit. The page "x" is well formed, so its absence shows that a bad part drops the whole
    // file.
    std::ofstream(file) << R"({"checkPage": "x", "links": {"rate": )" + std::string(100000, '[') +
                               std::string(100000, ']') + "}}";
    EXPECT_EQ(readOnlineSettings(file).checkPage, "");
    // A link out of the content folder is not followed.
    const std::filesystem::path elsewhere = folder.path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::ofstream(elsewhere / "online.json") << R"({"checkPage": "http://127.0.0.1:1/"})";
    std::filesystem::remove(file);
    std::filesystem::create_directories(folder.path() / "content");
    // The file behind the link is valid and names a page, so an empty result can only come from
    // refusing the link.
    std::filesystem::create_symlink(elsewhere / "online.json",
                                    folder.path() / "content" / "online.json");
    EXPECT_EQ(readOnlineSettings(folder.path() / "content" / "online.json").checkPage, "");
    EXPECT_EQ(readOnlineSettings(folder.path() / "missing.json").checkPage, "");
}

}  // namespace
}  // namespace longshot
