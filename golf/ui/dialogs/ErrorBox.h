#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/ui/dialogs/StandardDialog.h"

class QLabel;
class QPlainTextEdit;

namespace golf {

class StandardButton;
class StandardFramePanel;
class StandardPanel;

// The program's only message box: an ErrorMessage's title and text beside
// the error icon, with one of three button sets. It closes only through its
// buttons (Escape presses "Cancel" or the only button), and the pressed
// button's code is read afterwards.
class ErrorBox : public StandardDialog
{
    Q_OBJECT
public:
    // Box types.
    static constexpr int OK_BOX = 0;
    static constexpr int OK_CANCEL_BOX = 1;
    static constexpr int SAVE_CONFIRM = 2;
    // Result codes.
    static constexpr int OK = 0;
    static constexpr int CANCEL = 1;
    static constexpr int SAVE = 0;
    static constexpr int SAVEAS = 1;
    static constexpr int NOSAVE = 2;

    // Builds and places the box at (x + 40, y + 40); the caller shows it.
    ErrorBox(QWidget *frame, int x, int y, const ErrorMessage &msg, int type);

    // Builds the box, shows it and returns the code of the pressed button.
    static int selectedOption(QWidget *frame, int x, int y, const ErrorMessage &msg, int type);

    // The same with the button of result code `preselected` as the default,
    // answering Return, and holding the focus.
    static int selectedOption(
        QWidget *frame, int x, int y, const ErrorMessage &msg, int type, int preselected);
    // The button of this result code becomes the default and takes the focus.
    void preselect(int option);
    // Shows the toolkit's warning sign in place of the error sign.
    void showWarningSign();

    int getSelectedOption() const { return selectedOption_; }
    int getType() const { return type; }

    void setErrorTitle(const QString &text);
    void setErrorMessage(const QString &text);

    StandardButton *getOkButton() const { return okButton; }
    StandardButton *getCancelButton() const { return cancelButton; }
    StandardButton *getSaveButton() const { return saveButton; }
    StandardButton *getSaveAsButton() const { return saveAsButton; }
    StandardButton *getNoSaveButton() const { return noSaveButton; }
    QLabel *getImage() const { return image; }
    QPlainTextEdit *getErrorMessageArea() const { return ErrorMessageArea; }

public slots:
    void saveButton_actionPerformed();
    void saveAsButton_actionPerformed();
    void okButton_actionPerformed();
    void noSaveButton_actionPerformed();
    void cancelButton_actionPerformed();
    // The close box leaves the box open.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void jbInit();
    void closeWith(int option);

    QPlainTextEdit *ErrorMessageArea;
    StandardFramePanel *outerPanel;
    StandardPanel *innerPanel;
    StandardButton *okButton;
    StandardButton *cancelButton;
    StandardButton *saveButton;
    StandardButton *saveAsButton;
    StandardButton *noSaveButton;
    QLabel *image;
    ErrorMessage errMsg;
    int selectedOption_ = 0;
    int type;
    bool closingByButton = false;
};

} // namespace golf
