// Web requests: one page fetched in the background, its outcome picked up on the main thread
// without waiting. The game's online check asks for one page and counts the device as online
// when the request ended without an error.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace longshot {

class World;

// One request on its way; the main thread polls it once a frame.
class PageRequest {
public:
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Whether the request ended without an error; false until it has finished.
    bool succeeded() const { return finished() && succeeded_; }
    // Called once by whoever carries out the request.
    void finish(bool succeeded);

private:
    std::atomic<bool> finished_{false};
    bool succeeded_ = false;
};

class WebRequests {
public:
    virtual ~WebRequests() = default;
    // Begins fetching `url`; an empty url is finished at once, without success.
    virtual std::shared_ptr<const PageRequest> fetch(const std::string& url) = 0;
};

// The world's web requests; null when it has none (then every check counts as offline).
WebRequests* webRequestsOf(const World& world);

// Requests with libcurl, each on a worker thread of its own with a time limit; the destructor
// waits for the workers still running (at most the time limit). libcurl is loaded at the first
// request; where it cannot be, every request fails (offline) and the log says why once.
class CurlWebRequests : public WebRequests {
public:
    explicit CurlWebRequests(long timeoutSeconds = 4);
    ~CurlWebRequests() override;
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    std::shared_ptr<const PageRequest> fetch(const std::string& url) override;

private:
    struct Library;

    long timeoutSeconds_;
    std::mutex workersMutex_;
    std::unique_ptr<Library> library_;  // once the first request asked for it
    std::vector<std::thread> workers_;
};

}  // namespace longshot
