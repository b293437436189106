// A few worker threads that run jobs in the order given, for work that can leave the main thread (reading pictures);
// an urgent job goes ahead of those waiting. The pool is stopped and joined when it goes; jobs not begun by then are
// dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace hm {

class WorkPool {
 public:
  // At least one worker.
  explicit WorkPool(int workers);
  ~WorkPool();
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  // The job's answer, once a worker has run it.
  template <typename Job>
  auto run(Job job, bool urgent = false) -> std::future<std::invoke_result_t<Job>> {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto answer = task->get_future();
    add([task] { (*task)(); }, urgent);
    return answer;
  }

  int workers() const { return static_cast<int>(threads_.size()); }

 private:
  void add(std::function<void()> job, bool urgent);
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace hm
