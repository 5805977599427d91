#pragma once

#include "golf/ui/dialogs/PrintRequest.h"

#include <QWidget>

#include <memory>

namespace golf {

class GolfFile;
class PrintJob;

// What the user can choose to print of an object, as a panel for the
// options dialog, and the choice read back from its controls.
class PrintOptionPanel
{
public:
    virtual ~PrintOptionPanel() = default;
    virtual QWidget *getPanel() = 0;
    virtual PrintObject getPrintObject() const = 0;
};

// An object that asks what to print and builds its pages on demand.
class StandardPrintable
{
public:
    virtual ~StandardPrintable() = default;

    // None when the user cancelled.
    virtual std::unique_ptr<PrintJob> getPrintJob(
        QWidget *owner, int x, int y, const PrintObject &printObject, GolfFile *file)
        = 0;
    virtual std::unique_ptr<PrintOptionPanel> getPrintOptionPanel() = 0;
    // The content panel of page `page` (from 1) for the chosen selection.
    virtual std::unique_ptr<QWidget> getPrintPage(const PrintObject &selection, int page, GolfFile *file) = 0;
    virtual int getPrintTotalPages(const PrintObject &selection, GolfFile *file) = 0;
};

} // namespace golf
