#pragma once

#include "golf/print/StandardPrintable.h"

#include <memory>

namespace golf {

class GolfStatsCardIndex;

// The pages of a job of many players' printed pages: each page is built
// when it is shown or printed, from a card index of the file built once for
// the whole job. The selection of a page is its player.
class PlayerStatsPages : public StandardPrintable
{
public:
    PlayerStatsPages();
    ~PlayerStatsPages() override;

    // None: the job is built by its print-out, not asked for.
    std::unique_ptr<PrintJob> getPrintJob(
        QWidget *owner, int x, int y, const PrintObject &printObject, GolfFile *file) override;
    std::unique_ptr<PrintOptionPanel> getPrintOptionPanel() override;
    // The player's printed page; none without a player or a file.
    std::unique_ptr<QWidget> getPrintPage(const PrintObject &selection, int page, GolfFile *file) override;
    int getPrintTotalPages(const PrintObject &selection, GolfFile *file) override;

private:
    std::unique_ptr<GolfStatsCardIndex> index;
    const GolfFile *indexedFile = nullptr;
};

} // namespace golf
