/*
 * Builds one style sheet from the skin's colours, button images and tab rules and sets it on a
 * window, from where it reaches the widgets inside. A rule for every widget comes first, followed
 * by rules for single widget classes and their states. Between equally specific rules the later
 * one wins, so the order matters: a button pressed under the pointer matches both the hover and
 * the pressed rule, and the pressed one, coming later, makes its text white.
 */
#include "golf/ui/widgets/SkinnedWindow.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTableCellRenderer.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QDir>
#include <QWidget>

namespace golf {

namespace {

// Writes a colour as style sheet text: red 255, green 255, blue 0 gives "rgb(255, 255, 0)". Alpha
// is dropped, so a translucent colour comes out opaque.
QString rgb(const QColor &colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString face(const char *file)
{
    // The path is only put together; whether the file exists is not checked.
    return QDir(StandardApplicationSkin::SkinLocation()).filePath(QString::fromLatin1(file));
}

} // namespace

QString SkinnedWindow::styleSheet()
{
    using Skin = StandardApplicationSkin;
    const QString family = Skin::FONTFACE;
    QString sheet;
    // The QWidget selector matches subclasses too and is no less specific than the class selectors
    // below, so this rule must stay ahead of them for their colours to win.
    sheet += QStringLiteral("QWidget { color: %1; font-family: \"%2\"; font-size: 11px; }")
                 .arg(rgb(Skin::LABELFOREGROUNDCOLOR), family);
    // The window, its dialogs and scroll bars take the light green; every
    // other widget shows what stands behind it or paints its own colours.
    sheet += QStringLiteral("QMainWindow, QDialog, QScrollBar { background-color: %1; }")
                 .arg(rgb(Skin::MAINBACKGROUNDCOLOR));
    sheet
        += QStringLiteral("QLabel, QCheckBox, QRadioButton { background: transparent; font-weight: bold; }");
    sheet += QStringLiteral("QLineEdit, QComboBox { background-color: %1; color: %2; border: 1px solid %3; "
                            "padding: 1px 3px; min-height: 16px; }")
                 .arg(rgb(Skin::TEXTFIELDBACKGROUNDCOLOR), rgb(Skin::TEXTFIELDFOREGROUNDCOLOR),
                     rgb(StandardTextField::EDITABLEBORDER));
    sheet += QStringLiteral("QTextBrowser, QTextEdit, QListView, QTableView { background-color: %1; "
                            "border: 1px solid %2; }")
                 .arg(rgb(Skin::TEXTAREABACKGROUNDCOLOR), rgb(Skin::LIGHTGREY));
    sheet += QStringLiteral("QTreeView { background-color: %1; border: 1px solid %2; }")
                 .arg(rgb(Skin::TREEBACKGROUND), rgb(Skin::LIGHTGREY));
    sheet += QStringLiteral("QTreeView::item:selected { background-color: %1; color: %2; }")
                 .arg(rgb(Skin::TREESELECTEDBACKGROUND), rgb(Skin::LABELFOREGROUNDCOLOR));
    sheet += QStringLiteral("QListView::item:selected, QTableView::item:selected { background-color: %1; "
                            "color: %2; }")
                 .arg(rgb(StandardTableCellRenderer::SELECTEDBACKGROUND),
                     rgb(StandardTableCellRenderer::SELECTEDTEXT));
    // The image buttons' faces: white text, yellow under the pointer, the
    // pressed face while pressed, grey text when disabled.
    sheet += QStringLiteral(
        "QPushButton, QToolButton { border-image: url(\"%1\") 0 0 0 0 stretch stretch; "
        "border: 0px; color: white; font-weight: bold; min-height: 21px; padding: 2px 10px; }"
        "QPushButton:hover, QToolButton:hover { color: rgb(255, 255, 0); }"
        "QPushButton:pressed, QToolButton:pressed { border-image: url(\"%2\") 0 0 0 0 "
        "stretch stretch; color: white; }"
        "QPushButton:disabled, QToolButton:disabled { color: rgb(128, 128, 128); }")
                 .arg(face("button70normal.gif"), face("buttonclicked.gif"));
    sheet += QStringLiteral("QSplitter::handle { background-color: %1; }").arg(rgb(Skin::STANDARDGREEN));
    sheet += StandardTabbedPane::tabStyleSheet();
    return sheet;
}

void SkinnedWindow::apply(QWidget &window)
{
    // This replaces a sheet set on the window earlier rather than adding to it.
    window.setStyleSheet(styleSheet());
}

} // namespace golf
