// The worker threads and their queue.
#include "platform/work_pool.h"

#include <algorithm>

namespace hm {

WorkPool::WorkPool(int workers) {
  const int count = std::max(1, workers);
  threads_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

WorkPool::~WorkPool() {
  {
    // Set under the mutex, or a worker between its test and its sleep could miss the wake and the
    // join would hang.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    // Destroying a waiting packaged task gives its future a broken_promise error, so nobody waits
    // on it forever.
    jobs_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkPool::add(std::function<void()> job, bool urgent) {
  {
    const std::lock_guard lock(mutex_);
    if (urgent) {
      // Urgent jobs overtake each other too: A then B leaves B first.
      jobs_.push_front(std::move(job));
    } else {
      jobs_.push_back(std::move(job));
    }
  }
  wake_.notify_one();
}

void WorkPool::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Run unlocked, so other workers can take jobs meanwhile.
    job();
  }
}

}  // namespace hm
