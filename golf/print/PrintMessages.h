#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/print/PrintOutcome.h"

namespace golf {

// The message box texts of printing.
class PrintMessages
{
public:
    PrintMessages() = delete;

    // A print request whose choices give no page.
    static ErrorMessage nothingToPrint()
    {
        return ErrorMessage(QStringLiteral("Nothing to Print"),
            QStringLiteral("The options you have selected have resulted in no pages to print"));
    }
    // A print that failed, with the reason.
    static ErrorMessage printFailed(const PrintOutcome &outcome);
};

} // namespace golf
