/*
 * Jobs are queued under the mutex but run outside it, so a running job can post another without
 * blocking. What a job throws goes to its future, and the jobs behind it still run.
 */
#include "desktop_queue.h"

namespace tolvex::viewer {

std::future<Reply> DesktopQueue::Post(std::function<Reply()> job)
{
    std::packaged_task<Reply()> task(std::move(job));
    std::future<Reply> reply = task.get_future();
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(task));
    }
    m_posted.notify_one();
    return reply;
}

bool DesktopQueue::RunPending(std::chrono::milliseconds wait)
{
    std::deque<std::packaged_task<Reply()>> jobs;
    {
        std::unique_lock lock(m_mutex);
        m_posted.wait_for(lock, wait, [this] { return !m_jobs.empty(); });
        jobs.swap(m_jobs);
    }
    for (auto& job : jobs)
        job();
    return !jobs.empty();
}

} // namespace tolvex::viewer
