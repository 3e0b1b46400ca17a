#pragma once

#include <exception>
#include <utility>

#include <QString>

#include "dialogs.h"

namespace hatchlex {

// The report shown for an error that no command deals with itself.
Message GeneralErrorMessage(const QString& errorText);

// Runs one event handler. An error escaping it is shown as the general error
// report and the program goes on, since Qt lets no exception cross its loop.
template <typename Handler>
void RunHandler(Dialogs& dialogs, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        dialogs.Show(GeneralErrorMessage(QString::fromUtf8(error.what())));
    }
}

}  // namespace hatchlex
