#pragma once

namespace platform {

// From here on a lost X display ends the process within the call that found it: one log line,
// the process-end listeners, exit code 1. The connection is lost when the server dies or another
// program kills the game's connection; a request on a window another program destroyed fails
// instead, and Xlib ends the process on such an error as well. Xlib's own handlers call exit(),
// whose static destructors then touch the dead connection: on a lost one they wait for it for
// ever.
void EndProcessOnLostDisplay();

}  // namespace platform
