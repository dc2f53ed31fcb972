#pragma once
// The X errors a program of ours can meet without being at fault.

namespace backend::posix {

// SDL wakes its waiting loop by sending an event, over a second display connection, to the
// window it last picked; that window may be destroyed on the first connection before the server
// reads the event, and Xlib's default answer to the BadWindow is to end the process. Only that
// error is let go: every other one still reaches the handler installed before (SDL's, then
// Xlib's). Call once the video subsystem runs on X11.
void LetWakeupsToVanishedWindowsGo();

}  // namespace backend::posix
