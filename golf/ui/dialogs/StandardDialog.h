#pragma once

#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/PrintRequest.h"
#include "platform/Children.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QShortcut;

namespace golf {

class DialogKeys;
class StandardSmallButton;

// The base of every dialog. A dialog is built in a fixed order: the
// constructor of this class, the subclass's content at absolute positions
// (every content widget a direct, unnamed child), setBackgroundImage as the
// last step of the content (banner, background, Print and Help buttons),
// then setBounds at the opening point, which moves the whole content block
// below the banner and sizes the dialog to it.
class StandardDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Modality { Modal, Modeless };

    // The three names of the dialog's own decorations; content widgets have none.
    static const QString BACKGROUNDNAME;
    static const QString PRINTNAME;
    static const QString HELPNAME;
    // Where the content block starts: 20 in from the left, 20 below the banner.
    static constexpr int CONTENTMARGIN = 20;

    // A dialog without printing; help id "" gives no Help button and no help.
    StandardDialog(QWidget *frame, const QString &title, Modality modal, const QString &helpID);
    // A dialog whose Print button prints `printObj` (none when empty).
    StandardDialog(QWidget *frame, const QString &title, Modality modal, GolfFilePtr currentFile,
        PrintObject printObj, const QString &helpID);

    // The last step of building the content: the decorations, then a first
    // sizing at the dialog's current position.
    void setBackgroundImage(const QPixmap &icon);
    // Moves the dialog to r's position and sizes it to its content; r's size
    // is ignored. Renews the help binding.
    void setBounds(const QRect &r);
    void setBounds(int x, int y, int width, int height);

    // The main window's local settings when the main window owns the dialog.
    ApplicationPropertiesLocalPtr getApplicationPropertiesLocal() const;

    QWidget *getFrame() const { return frame; }
    const GolfFilePtr &getCurrentFile() const { return currentFile; }
    const PrintObject &getPrintObject() const { return printObj; }
    // For a dialog whose chooser changes what it shows; the Print button stays
    // as built.
    void setPrintObject(PrintObject object) { printObj = std::move(object); }
    const QString &getHelpID() const { return helpID; }
    // The F1 key's help, present only while help is bound.
    QShortcut *getHelpShortcut() const { return helpKey; }

    // Default button, Escape, Return and Tab of this dialog.
    DialogKeys &getKeys() const { return *keys; }

    // The printing library's handler of every Print button; none by default.
    static void setPrintRequest(PrintRequest *request);

public slots:
    virtual void print_actionPerformed();
    // Does nothing: the Help button works through the help binding.
    virtual void help_actionPerformed();

protected:
    bool focusNextPrevChild(bool next) override;

    QWidget *frame;

private:
    friend struct platform::Children<StandardDialog>;

    StandardDialog(QWidget *frame, const QString &title, Modality modal);
    void bindHelp();
    void showHelp();

    StandardSmallButton *print;
    StandardSmallButton *help;
    QLabel *BackgroundBanner;
    QLabel *BackgroundImage;
    PrintObject printObj;
    GolfFilePtr currentFile;
    ApplicationPropertiesLocalPtr appPropertiesLocal;
    QString helpID;
    QShortcut *helpKey = nullptr;
    DialogKeys *keys;
    bool helpButtonBound = false;
};

} // namespace golf
