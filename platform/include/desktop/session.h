// Booting and shutting down a desktop session. Not Windows API: the host
// (the test driver, a test) uses this to run a session.
#pragma once

#include <string>

namespace desktop {

struct BootOptions {
    // Where modules are looked up; empty takes WIN16_MODULE_PATH or the build's module folder.
    std::string modulePath;
    // The name of the host's task.
    std::string hostName = "HOST";
};

// The calling thread becomes the desktop's first task.
void Boot(const BootOptions& options = {});
// Ends every task, unloads every module and frees everything.
void Shutdown();
bool IsBooted();
// Host: lets every other task run until each waits on an empty queue.
void RunUntilIdle();
// Ends the Windows session as the user does when leaving Windows: each
// top-level window, in z-order, is sent WM_QUERYENDSESSION; if all agree,
// each is sent WM_ENDSESSION (TRUE) and the programs may end. The first
// refusal keeps the session: the windows asked so far are sent
// WM_ENDSESSION (FALSE) and the result is false. A program that stops to
// ask its user (a message box) holds the round: the result is false until
// it is answered and EndSession is called again. Shutdown ends a session
// that was not ended, and then ends the tasks whatever the answer.
bool EndSession();

// Boots in the constructor, shuts down in the destructor.
class Session {
public:
    explicit Session(const BootOptions& options = {}) { Boot(options); }
    ~Session() { Shutdown(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

}  // namespace desktop
