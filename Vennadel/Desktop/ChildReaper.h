#pragma once

#include <sys/types.h>

// Collects the exit of programs we start and leave running (applications opened with files), so that none stays
// a zombie, without a thread or a wait: the main thread's event loop hears of each end through a process file
// descriptor (pidfd) and takes the status at once; where the kernel has none, it looks every half second without
// blocking. Callable from any thread; needs the application object.
namespace ChildReaper {

void reap(pid_t pid);

} // namespace ChildReaper
