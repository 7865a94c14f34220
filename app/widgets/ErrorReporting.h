#pragma once
// Where an event enters a handler: the program's errors are caught here and shown
// in the error box, and the program goes on with the fields as the handler left them.

#include "Dialogs.h"
#include "Errors.h"

#include <utility>

template <class Handler>
void ReportErrors(Dialogs& dialogs, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const KelmoraError& error) {
        dialogs.Error(error.message());
    }
}
