#include "MainThread.h"

#include <deque>
#include <mutex>

namespace backend {
namespace {

std::mutex mutex;
std::deque<std::function<void()>> posted;
std::function<void()> waker;

}  // namespace

void PostToMainThread(std::function<void()> call) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(call));
  if (waker) waker();
}

void RunPostedCalls() {
  // A call may run a modal loop that comes back here: each call is taken out before it runs.
  for (;;) {
    std::function<void()> call;
    {
      const std::lock_guard lock(mutex);
      if (posted.empty()) return;
      call = std::move(posted.front());
      posted.pop_front();
    }
    call();
  }
}

void SetMainThreadWaker(std::function<void()> wake) {
  const std::lock_guard lock(mutex);
  waker = std::move(wake);
}

}  // namespace backend
