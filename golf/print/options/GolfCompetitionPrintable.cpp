/*
 * Links a stroke-play competition to the print system through a selection made in a dialog. The
 * dialog's answer goes to the second getPrintJob, which plans the pages and adds a descriptor for
 * each. The content is built later by getPrintPage from the same selection and page number.
 * Nothing but the competition is kept here between calls.
 */
#include "golf/print/options/GolfCompetitionPrintable.h"

#include "golf/print/CompetitionResultPages.h"
#include "golf/print/GolfCompetitionPrintObject.h"
#include "golf/print/PrintJob.h"
#include "golf/print/options/PrintOptionsDialog.h"
#include "golf/print/options/StandardCompetitionPrintOptions.h"

namespace golf {

GolfCompetitionPrintable::GolfCompetitionPrintable(GolfCompetitionPtr c)
    : competition(std::move(c))
{
}

std::unique_ptr<PrintOptionPanel> GolfCompetitionPrintable::getPrintOptionPanel()
{
    return std::make_unique<StandardCompetitionPrintOptions>(competition);
}

// The incoming print object is ignored; the selection comes from the dialog alone, and a dialog
// left without one gives no job.
std::unique_ptr<PrintJob> GolfCompetitionPrintable::getPrintJob(
    QWidget *owner, int x, int y, const PrintObject &, GolfFile *file)
{
    PrintOptionsDialog dialog(owner, QStringLiteral("Competition Print Options"),
        StandardDialog::Modality::Modal, x + 40, y + 40, getPrintOptionPanel());
    dialog.exec();
    if (!dialog.getPrintObject().has_value())
        return nullptr;
    return getPrintJob(dialog.getPrintObject(), file);
}

std::unique_ptr<PrintJob> GolfCompetitionPrintable::getPrintJob(const PrintObject &selection, GolfFile *file)
{
    const auto chosen = selection.as<GolfCompetitionPrintObject>();
    if (!chosen)
        return nullptr;
    auto job = std::make_unique<PrintJob>(QStringLiteral("Fairvale Print"), file);
    const CompetitionPrintPlan plan = CompetitionResultPages(competition).plan(*chosen);
    for (int p = 1; p <= plan.totalPages(); ++p) {
        // The descriptor gets a shared pointer to this object, so the object must itself be held
        // by a std::shared_ptr; otherwise shared_from_this throws. Pages count from 1, as in
        // getPrintPage.
        job->addPage(StandardPage(shared_from_this(), selection, 0, p, plan.page(p)->header),
            QStringLiteral("Competition Details"));
    }
    return job;
}

std::unique_ptr<QWidget> GolfCompetitionPrintable::getPrintPage(
    const PrintObject &selection, int page, GolfFile *file)
{
    const auto chosen = selection.as<GolfCompetitionPrintObject>();
    if (!chosen)
        return nullptr;
    return CompetitionResultPages(competition).page(*chosen, page, file);
}

int GolfCompetitionPrintable::getPrintTotalPages(const PrintObject &selection, GolfFile *)
{
    const auto chosen = selection.as<GolfCompetitionPrintObject>();
    // Uses the same plan as getPrintJob, so both agree on the count while the competition is
    // unchanged; a selection of another kind has 0 pages.
    return chosen ? CompetitionResultPages(competition).plan(*chosen).totalPages() : 0;
}

} // namespace golf
