/*
 * Turns the kinds the table lists for a print object into radio buttons and runs the job of the
 * checked one. The button's label is the key: both actions hand it back to the table with the
 * object and the file, and the table builds a job anew for each click. An object without kinds
 * gives no buttons, an empty label and no job.
 */
#include "golf/print/options/PrintOptions.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/PrintMessages.h"
#include "golf/print/PrintPreview.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardRadioButton.h"

namespace golf {

// The table is held by reference, so one passed in must outlive the dialog.
PrintOptions::PrintOptions(QWidget *owner, const QString &title, Modality modal, int x, int y,
    PrintObject object, GolfFilePtr file, const PrintKindTable *kinds)
    : StandardDialog(owner, title, modal, QString())
    , table(kinds ? *kinds : PrintKindTable::program())
    , panel1(new QWidget(this))
    , printPreview(new StandardButton(QStringLiteral("Print Preview"), this))
    , print(new StandardButton(QStringLiteral("Print"), this))
    , printObject(std::move(object))
    , currentFile(std::move(file))
{
    // StandardPrintRequest keeps this dialog on the stack, so a delete on close would free memory
    // that is not on the heap.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Reads the member, because the parameter has already been moved from.
    const QStringList kindLabels = table.kindsFor(printObject);
    const int n = int(kindLabels.size());
    // Rows are 25 pixels apart: three kinds give a panel 85 high, radio buttons at 5, 30 and 55,
    // and the two push buttons at 105.
    panel1->setGeometry(0, 0, 180, 10 + 25 * n);
    for (int i = 0; i < n; ++i) {
        auto *button = new StandardRadioButton(kindLabels[i], panel1);
        button->setBounds(0, 5 + 25 * i, 200, 20);
        group.addButton(button);
        buttons.push_back(button);
    }
    // Calling front() on an empty vector is undefined, hence the test.
    if (!buttons.empty())
        buttons.front()->setChecked(true);
    print->setBounds(5, 30 + 25 * n, 100, 20);
    printPreview->setBounds(125, 30 + 25 * n, 100, 20);
    connect(print, &QPushButton::clicked, this, &PrintOptions::print_actionPerformed);
    connect(printPreview, &QPushButton::clicked, this, &PrintOptions::printPreview_actionPerformed);
    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("TaskPrinting"));
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 580, 600);
}

QString PrintOptions::getButtonSelected() const
{
    for (const auto *button : buttons) {
        if (button->isChecked())
            return button->text();
    }
    return QString();
}

std::unique_ptr<PrintDocument> PrintOptions::selectedJob() const
{
    return table.build(printObject, getButtonSelected(), currentFile.get());
}

void PrintOptions::printPreview_actionPerformed()
{
    if (auto job = selectedJob())
        PrintPreview::display(frame, *job, x(), y());
}

void PrintOptions::print_actionPerformed()
{
    auto job = selectedJob();
    if (!job)
        return;
    const PrintOutcome outcome = job->print(frame);
    // Only a Failed outcome brings up a message; other causes end quietly here.
    if (outcome.cause() == PrintCause::Failed)
        ErrorBox::selectedOption(frame, x(), y(), PrintMessages::printFailed(outcome), ErrorBox::OK_BOX);
}

} // namespace golf

#include "moc_PrintOptions.cpp"
