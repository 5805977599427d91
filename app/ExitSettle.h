#pragma once

namespace app {

// In a build with the leak check, lets the threads the toolkit has already
// waited for finish ending before the check stops every thread at exit: the
// toolkit's wait returns while a thread is still on its way out, and the
// check's stop of a thread that is going fails the whole exit. Call first in
// main; elsewhere it does nothing.
void settleThreadsAtExit();

} // namespace app
