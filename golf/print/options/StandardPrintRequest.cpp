/*
 * Sends the object of a Print button down one of two paths. A competition asks for its options and
 * next() sorts the job that comes back; each of its cases returns, so a competition never reaches
 * the code below the switch. Other objects go through a PrintOptions dialog that is built but not
 * shown.
 */
#include "golf/print/options/StandardPrintRequest.h"

#include "golf/model/GolfCompetition.h"
#include "golf/print/PrintJob.h"
#include "golf/print/PrintMessages.h"
#include "golf/print/options/GolfCompetitionPrintable.h"
#include "golf/print/options/PrintOptions.h"
#include "golf/ui/dialogs/ErrorBox.h"

namespace golf {

void StandardPrintRequest::print(StandardDialog &dialog)
{
    request(dialog.getPrintObject(), dialog.getCurrentFile(), dialog.getFrame(), dialog.x(), dialog.y());
}

StandardPrintRequest::Next StandardPrintRequest::next(const PrintDocument *job)
{
    // The null test comes first because pageCount() needs a job.
    if (!job)
        return Next::Stop;
    return job->pageCount() == 0 ? Next::NothingToPrint : Next::Preview;
}

void StandardPrintRequest::request(
    const PrintObject &printObject, const GolfFilePtr &file, QWidget *owner, int x, int y)
{
    if (const auto competition = printObject.as<GolfCompetition>()) {
        auto printable = std::make_shared<GolfCompetitionPrintable>(competition);
        const auto job = printable->getPrintJob(owner, x, y, printObject, file.get());
        switch (next(job.get())) {
        case Next::Stop:
            return;
        case Next::NothingToPrint:
            ErrorBox::selectedOption(owner, x, y, PrintMessages::nothingToPrint(), ErrorBox::OK_BOX);
            return;
        case Next::Preview:
            job->displayPreview(owner, x, y);
            return;
        }
    }
    PrintOptions options(
        owner, QStringLiteral("Print Options"), StandardDialog::Modality::Modal, x, y, printObject, file);
    // Works without exec() because the constructor has already checked the first kind.
    options.printPreview_actionPerformed();
}

} // namespace golf
