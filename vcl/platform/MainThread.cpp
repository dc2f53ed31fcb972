#include "vcl/platform/MainThread.h"

#include <deque>
#include <mutex>

namespace backend {
namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> posted;
  std::function<void()> waker;
};

// Never destroyed: a thread that ends while the program exits (an opener's reaper) may still post
// after the static objects are gone; what it posts then is simply never run.
Queue& TheQueue() {
  static Queue* const queue = new Queue;
  return *queue;
}

}  // namespace

void PostToMainThread(std::function<void()> call) {
  Queue& q = TheQueue();
  std::function<void()> wake;
  {
    const std::lock_guard lock(q.mutex);
    q.posted.push_back(std::move(call));
    wake = q.waker;
  }
  // Outside the lock: the main thread, woken, takes the lock at once to run the call.
  if (wake) wake();
}

void RunPostedCalls() {
  Queue& q = TheQueue();
  // A call may run a modal loop that comes back here: each call is taken out before it runs.
  for (;;) {
    std::function<void()> call;
    {
      const std::lock_guard lock(q.mutex);
      if (q.posted.empty()) return;
      call = std::move(q.posted.front());
      q.posted.pop_front();
    }
    call();
  }
}

void SetMainThreadWaker(std::function<void()> wake) {
  Queue& q = TheQueue();
  const std::lock_guard lock(q.mutex);
  q.waker = std::move(wake);
}

}  // namespace backend
