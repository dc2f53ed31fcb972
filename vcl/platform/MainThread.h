#pragma once
// Work another thread hands to the program's main thread: it runs there, from the backend's
// message processing, in the order it was posted.
#include <functional>

namespace backend {

// Safe from any thread.
void PostToMainThread(std::function<void()> call);
// Runs what was posted so far; the Linux and offscreen backends call it as they process messages.
void RunPostedCalls();
// How the backend wakes its loop when a call is posted; called on the posting thread.
void SetMainThreadWaker(std::function<void()> wake);

}  // namespace backend
