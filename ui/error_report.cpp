/*
 * Builds the critical error message, adding a full stop to text that does not end in one.
 */
#include "error_report.h"

#include "messages.h"

namespace hatchlex {

Message GeneralErrorMessage(const QString& errorText)
{
    QString text = errorText;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return {kApplicationTitle, text, QMessageBox::Critical};
}

}  // namespace hatchlex
