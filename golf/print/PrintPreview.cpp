/*
 * Runs the dialog that pages through a print job, zooms it and prints it. A PrintPreviewRules
 * object holds the page and the zoom, and the widgets mirror it. The paging and zoom handlers
 * change that state first and then call setPage, which reads it back and refreshes the picture,
 * the texts and the buttons together. A job that may be empty goes through display, which answers
 * it with a message box and builds no dialog.
 */
#include "golf/print/PrintPreview.h"

#include "golf/print/PrintDocument.h"
#include "golf/print/PrintMessages.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/StandardPrintPanel.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QGridLayout>
#include <QScrollArea>

namespace golf {

// The page count is read once, here, so the preview would not reach pages added to the job later.
// outer has to exist before scrollPane, its parent being outer; the order of the members in the
// header ensures that.
PrintPreview::PrintPreview(QWidget *owner, Modality modal, PrintDocument &document, int x, int y)
    : StandardDialog(owner, QStringLiteral("Print Preview"), modal, QString())
    , job(document)
    , state(document.pageCount())
    , outer(new QWidget(this))
    , panel1(new StandardPrintPanel)
    , scrollPane(new QScrollArea(outer))
    , prevButton(new StandardButton(QStringLiteral("<<<<"), this))
    , printButton(new StandardButton(QStringLiteral("Print"), this))
    , nextButton(new StandardButton(QStringLiteral(">>>>"), this))
    , zoomPercent(new StandardTextField(this))
    , zoomInButton(new StandardSmallButton(QStringLiteral("+"), this))
    , zoomOutButton(new StandardSmallButton(QStringLiteral("-"), this))
    , pageLab(new StandardLabel(this))
    , zoomLab(new StandardLabel(QStringLiteral("Zoom"), this))
{
    // Its opener holds it for the length of one exec().
    setAttribute(Qt::WA_DeleteOnClose, false);
    prevButton->setBounds(0, 0, 50, 10);
    zoomLab->setBounds(90, 4, 50, 10);
    zoomLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zoomOutButton->setGeometry(145, 2, 30, StandardSmallButton::HEIGHT);
    zoomPercent->setBounds(180, 2, 40, 10);
    zoomPercent->setAlignment(Qt::AlignCenter);
    zoomPercent->setEditable(false);
    zoomInButton->setGeometry(225, 2, 30, StandardSmallButton::HEIGHT);
    pageLab->setBounds(300, 4, 110, 10);
    pageLab->setAlignment(Qt::AlignCenter);
    printButton->setBounds(475, 0, 60, 10);
    nextButton->setBounds(660, 0, 50, 10);

    outer->setGeometry(0, 30, 720, 477);
    auto *grid = new QGridLayout(outer);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(scrollPane, 0, 0);
    scrollPane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollPane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel keeps its own size instead of being fitted to the pane, so a page taller than the
    // pane scrolls.
    scrollPane->setWidgetResizable(false);
    QPalette palette = scrollPane->palette();
    palette.setColor(QPalette::Window, StandardApplicationSkin::TABLEBACKGROUNDCOLOR);
    scrollPane->setPalette(palette);
    scrollPane->setAutoFillBackground(true);
    // The area around the page belongs to the viewport, a widget of its own, so it needs the
    // colour as well as the pane.
    scrollPane->viewport()->setPalette(palette);
    scrollPane->viewport()->setAutoFillBackground(true);
    // panel1 was created without a parent; the scroll area takes ownership of it here and deletes
    // it along with itself.
    scrollPane->setWidget(panel1);

    setPage(0);

    connect(prevButton, &QPushButton::clicked, this, &PrintPreview::prevButton_actionPerformed);
    connect(nextButton, &QPushButton::clicked, this, &PrintPreview::nextButton_actionPerformed);
    connect(printButton, &QPushButton::clicked, this, &PrintPreview::printButton_actionPerformed);
    connect(zoomInButton, &QPushButton::clicked, this, &PrintPreview::zoomInButton_actionPerformed);
    connect(zoomOutButton, &QPushButton::clicked, this, &PrintPreview::zoomOutButton_actionPerformed);

    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("TaskPrinting"));
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x, y, 580, 600);
}

void PrintPreview::display(QWidget *owner, PrintDocument &document, int x, int y)
{
    if (document.pageCount() == 0) {
        ErrorBox::selectedOption(owner, x, y, PrintMessages::nothingToPrint(), ErrorBox::OK_BOX);
        return;
    }
    // The dialog lives on the stack and exec() returns only once it is closed, so the document has
    // to last no longer than this call.
    PrintPreview preview(owner, Modality::Modal, document, x, y);
    preview.exec();
}

void PrintPreview::setPage(int n)
{
    // This comes first because the lines below read the page back from state, not from n: with 5
    // pages, n = 9 becomes index 4 and the label reads "Page 5 of 5".
    state.showPage(n);
    zoomPercent->setText(state.zoomText());
    // Without pages there is no frame to ask the job for, so the panel gets null.
    panel1->setPage(state.hasPages() ? job.frame(state.currentPage()) : nullptr, state.currentZoom());
    prevButton->setEnabled(state.canGoBack());
    nextButton->setEnabled(state.canGoForward());
    printButton->setEnabled(state.canPrint());
    zoomOutButton->setEnabled(state.canZoomOut());
    zoomInButton->setEnabled(state.canZoomIn());
    pageLab->setText(state.pageText());
}

void PrintPreview::prevButton_actionPerformed()
{
    state.previous();
    setPage(state.currentPage());
}

void PrintPreview::nextButton_actionPerformed()
{
    state.next();
    setPage(state.currentPage());
}

void PrintPreview::zoomInButton_actionPerformed()
{
    state.zoomIn();
    // The page stays the same, but the call is still needed: it redraws the page at the new zoom
    // and disables the button once 100 % is reached.
    setPage(state.currentPage());
}

void PrintPreview::zoomOutButton_actionPerformed()
{
    state.zoomOut();
    setPage(state.currentPage());
}

void PrintPreview::printButton_actionPerformed()
{
    // Printing changes neither page nor zoom, so no setPage follows.
    const PrintOutcome outcome = job.print(this);
    if (outcome.failed())
        ErrorBox::selectedOption(this, x(), y(), PrintMessages::printFailed(outcome), ErrorBox::OK_BOX);
}

} // namespace golf

#include "moc_PrintPreview.cpp"
