#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/print/StandardPrintable.h"

namespace golf {

// The printable side of a stroke-play competition: it asks what to print
// in the "Competition Print Options" dialog and builds a lazy job of its
// result pages (with banner and footer) and blank-card pages (without).
class GolfCompetitionPrintable : public StandardPrintable,
                                 public std::enable_shared_from_this<GolfCompetitionPrintable>
{
public:
    explicit GolfCompetitionPrintable(GolfCompetitionPtr competition);

    // Shows the options at (x + 40, y + 40); none when cancelled.
    std::unique_ptr<PrintJob> getPrintJob(
        QWidget *owner, int x, int y, const PrintObject &printObject, GolfFile *file) override;
    std::unique_ptr<PrintOptionPanel> getPrintOptionPanel() override;
    std::unique_ptr<QWidget> getPrintPage(const PrintObject &selection, int page, GolfFile *file) override;
    int getPrintTotalPages(const PrintObject &selection, GolfFile *file) override;

    // The job "Fairvale Print" for a selection: one page a descriptor, all
    // titled "Competition Details"; none for a selection of another kind.
    std::unique_ptr<PrintJob> getPrintJob(const PrintObject &selection, GolfFile *file);

    const GolfCompetitionPtr &getCompetition() const { return competition; }

private:
    GolfCompetitionPtr competition;
};

} // namespace golf
