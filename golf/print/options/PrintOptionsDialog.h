#pragma once

#include "golf/print/StandardPrintable.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

#include <memory>

namespace golf {

class StandardButton;

// Asks what to print through an object's option panel; OK reads the
// selection from the panel, Cancel and the close box leave none.
class PrintOptionsDialog : public StandardDialog
{
    Q_OBJECT

public:
    // The dialog holds the option panel; placed at (x, y).
    PrintOptionsDialog(QWidget *owner, const QString &title, Modality modal, int x, int y,
        std::unique_ptr<PrintOptionPanel> panel);
    ~PrintOptionsDialog() override;

    // None until OK.
    const PrintObject &getPrintObject() const { return printObject; }
    PrintOptionPanel *getPrintOptionPanel() const { return printOptionPanel.get(); }

public slots:
    void okButton_actionPerformed();
    void cancelButton_actionPerformed();

private:
    friend struct platform::Children<PrintOptionsDialog>;

    std::unique_ptr<PrintOptionPanel> printOptionPanel;
    QWidget *optionsPanel;
    StandardButton *okButton;
    StandardButton *cancelButton;
    PrintObject printObject;
};

} // namespace golf
