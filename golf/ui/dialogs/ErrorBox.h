#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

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
    enum class Kind { OK_BOX, OK_CANCEL_BOX, SAVE_CONFIRM };
    // Result codes: each button has its own.
    enum class Answer { OK, CANCEL, SAVE, SAVEAS, NOSAVE };
    // Callers name them as ErrorBox::OK_BOX, ErrorBox::SAVE and so on.
    static constexpr Kind OK_BOX = Kind::OK_BOX;
    static constexpr Kind OK_CANCEL_BOX = Kind::OK_CANCEL_BOX;
    static constexpr Kind SAVE_CONFIRM = Kind::SAVE_CONFIRM;
    static constexpr Answer OK = Answer::OK;
    static constexpr Answer CANCEL = Answer::CANCEL;
    static constexpr Answer SAVE = Answer::SAVE;
    static constexpr Answer SAVEAS = Answer::SAVEAS;
    static constexpr Answer NOSAVE = Answer::NOSAVE;

    // Builds and places the box at (x + 40, y + 40); the caller shows it.
    ErrorBox(QWidget *frame, int x, int y, const ErrorMessage &msg, Kind type);

    // Builds the box, shows it and returns the code of the pressed button.
    static Answer selectedOption(QWidget *frame, int x, int y, const ErrorMessage &msg, Kind type);

    // The same with the button of result code `preselected` as the default,
    // answering Return, and holding the focus.
    static Answer selectedOption(
        QWidget *frame, int x, int y, const ErrorMessage &msg, Kind type, Answer preselected);
    // The button of this result code becomes the default and takes the focus.
    // Preselecting "Cancel" marks "OK" as the answer that loses something
    // (a draw over entered results): it then takes Space or a click only.
    void preselect(Answer option);
    // Shows the toolkit's warning sign in place of the error sign.
    void showWarningSign();

    Answer getSelectedOption() const { return selectedOption_; }
    Kind getType() const { return type; }

    // The text area's height as drawn, and the most a long text makes it.
    static constexpr int TextHeight = 60;
    static constexpr int MaxTextHeight = 300;

    void setErrorTitle(const QString &text);
    // Sets the text; a text longer than the area holds makes the box taller
    // to show it whole (up to MaxTextHeight; beyond, it scrolls by whole
    // lines).
    void setErrorMessage(const QString &text);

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
    friend struct platform::Children<ErrorBox>;

    void jbInit();
    void fitText();
    void closeWith(Answer option);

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
    Kind type;
    // Before any button is pressed: the first answer of the box's set.
    Answer selectedOption_;
    bool closingByButton = false;
    // Whether the box has taken its place and size.
    bool placed = false;
};

} // namespace golf
