#pragma once

#include "golf/print/PrintPreviewRules.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

class QScrollArea;

namespace golf {

class PrintDocument;
class StandardButton;
class StandardLabel;
class StandardPrintPanel;
class StandardSmallButton;
class StandardTextField;

// Shows the pages of a print job one at a time, between 50 % and 100 %,
// and prints the whole job on request; the preview stays open after
// printing. A print failure is reported in the message box.
class PrintPreview : public StandardDialog
{
    Q_OBJECT

public:
    // The job is the caller's and outlives the dialog.
    PrintPreview(QWidget *owner, Modality modal, PrintDocument &job, int x, int y);

    // The modal preview of a job at (x, y), until the user closes it; a job
    // without pages shows the "Nothing to Print" message instead.
    static void display(QWidget *owner, PrintDocument &job, int x, int y);

    // Shows page n (the nearest page of the job).
    void setPage(int n);

    const PrintPreviewRules &rules() const { return state; }

public slots:
    void zoomOutButton_actionPerformed();
    void zoomInButton_actionPerformed();
    void printButton_actionPerformed();
    void prevButton_actionPerformed();
    void nextButton_actionPerformed();

private:
    friend struct platform::Children<PrintPreview>;

    PrintDocument &job;
    PrintPreviewRules state;
    QWidget *outer;
    StandardPrintPanel *panel1;
    QScrollArea *scrollPane;
    StandardButton *prevButton;
    StandardButton *printButton;
    StandardButton *nextButton;
    StandardTextField *zoomPercent;
    StandardSmallButton *zoomInButton;
    StandardSmallButton *zoomOutButton;
    StandardLabel *pageLab;
    StandardLabel *zoomLab;
};

} // namespace golf
