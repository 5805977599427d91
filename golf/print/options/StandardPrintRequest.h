#pragma once

#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/PrintRequest.h"

#include <QWidget>

namespace golf {

class PrintDocument;

// What every Print button does: a stroke-play competition asks for its
// print options and previews the pages they give (or says there is nothing
// to print); any other object previews the first print kind of its class.
class StandardPrintRequest : public PrintRequest
{
public:
    void print(StandardDialog &dialog) override;

    // The request for an object from a dialog at (x, y).
    static void request(
        const PrintObject &printObject, const GolfFilePtr &file, QWidget *owner, int x, int y);

    // How a competition's print request ends for the job its options gave.
    enum class Next { Stop, NothingToPrint, Preview };
    static Next next(const PrintDocument *job);
};

} // namespace golf
