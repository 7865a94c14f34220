/*
 * Ignores SIGXFSZ, so a write past the file-size limit fails with an error instead.
 */
#include "SignalSetup.h"

#include <csignal>

void SetUpProgramSignals()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
