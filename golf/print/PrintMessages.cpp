/*
 * Builds the message for a failed print from a fixed sentence and the outcome's detail.
 */
#include "golf/print/PrintMessages.h"

#include "golf/print/PagePrinter.h"

namespace golf {

ErrorMessage PrintMessages::printFailed(const PrintOutcome &outcome)
{
    return ErrorMessage(QStringLiteral("Printing Failed"),
        QStringLiteral("The pages could not be printed. ") + outcome.detail());
}

} // namespace golf
