#pragma once

#include <exception>
#include <utility>

#include <QString>

#include "ui/dialogs.h"
#include "ui/messages.h"

namespace hatchlex {

// Runs one event handler. An error escaping it is shown as the general error
// report and the program goes on, since Qt lets no exception cross its loop.
template <typename Handler>
void runHandler(Dialogs& dialogs, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        dialogs.show(generalErrorMessage(QString::fromUtf8(error.what())));
    }
}

}  // namespace hatchlex
