#pragma once

#include "golf/ui/dialogs/StandardDialog.h"

#include <QButtonGroup>

#include <vector>

namespace golf {

class PrintKindTable;
class StandardButton;
class StandardRadioButton;

// The print kinds of an object as radio buttons, the first selected, with
// "Print" and "Print Preview". A Print button builds it and previews the
// first kind at once without ever showing it.
class PrintOptions : public StandardDialog
{
    Q_OBJECT

public:
    // Placed at (x + 40, y + 40); the kinds come from the program's table
    // unless a table is given.
    PrintOptions(QWidget *owner, const QString &title, Modality modal, int x, int y, PrintObject printObject,
        GolfFilePtr file, const PrintKindTable *kinds = nullptr);

    // The label of the selected kind; empty when there is none.
    QString getButtonSelected() const;
    const std::vector<StandardRadioButton *> &getButtons() const { return buttons; }

public slots:
    // Builds the selected kind's job and opens its preview at this
    // dialog's position; nothing for an object without kinds.
    void printPreview_actionPerformed();
    // Prints the selected kind's job at once.
    void print_actionPerformed() override;

private:
    std::unique_ptr<class PrintDocument> selectedJob() const;

    const PrintKindTable &table;
    QWidget *panel1;
    std::vector<StandardRadioButton *> buttons;
    QButtonGroup group;
    StandardButton *printPreview;
    StandardButton *print;
    PrintObject printObject;
    GolfFilePtr currentFile;
};

} // namespace golf
