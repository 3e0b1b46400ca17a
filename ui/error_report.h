#pragma once

#include <exception>
#include <utility>

#include <QString>

#include "formats/egg_file.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "ui/format_words.h"

namespace hatchlex {

// Runs one event handler. An error escaping it is shown as the general error
// report and the program goes on, since Qt lets no exception cross its loop.
template <typename Handler>
void runHandler(Dialogs& dialogs, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const EggWriteError& error) {
        dialogs.show(generalErrorMessage(writeFailureText(error.failure())));
    } catch (const std::exception& error) {
        dialogs.show(generalErrorMessage(QString::fromUtf8(error.what())));
    }
}

}  // namespace hatchlex
