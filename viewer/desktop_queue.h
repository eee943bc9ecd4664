// Work for the desktop, handed over by the web server's threads: each job
// runs on the desktop's own task, the only place the desktop may be touched,
// and the thread that posted it waits for its answer.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>

namespace tolvex::viewer {

struct Reply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

class DesktopQueue {
public:
    // From any thread: the job's reply once the desktop has run it.
    std::future<Reply> Post(std::function<Reply()> job);
    // On the desktop's task: runs the jobs waiting, or waits up to wait for
    // one to come; false when none ran.
    bool RunPending(std::chrono::milliseconds wait);

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::packaged_task<Reply()>> m_jobs;
};

} // namespace tolvex::viewer
