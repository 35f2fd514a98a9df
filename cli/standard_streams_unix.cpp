#include "cli/standard_streams.h"

#include "filesave/replacement_file.h"

#include <csignal>
#include <initializer_list>

namespace orvendal {

namespace {

void onInterruption(int signal)
{
    // The process ends as the signal ends it, with its status, and without
    // the named temporary file of an output it was writing.
    removeNamedTemporaryFiles();
    std::raise(signal); // the default action, once this handler returns
}

}  // namespace

// The streams carry bytes as they are. Ctrl+C's SIGINT, SIGTERM and SIGHUP
// end the process before an output file takes the banner's place, and
// leave no temporary file beside it.
void prepareStandardStreams()
{
    struct sigaction action = {};
    action.sa_handler = onInterruption;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal the caller has the command ignore (nohup) stays ignored.
        struct sigaction before = {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace orvendal
