// The look: every styled widget in each of its states, the panels, a sample
// dialog with Print and Help, and every message-box type.

#include "Gallery.h"

#include "golf/model/ErrorMessage.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/Line.h"
#include "golf/ui/widgets/MyRenderer.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardGeneralIconButton.h"
#include "golf/ui/widgets/StandardGeneralIconButtonSimple.h"
#include "golf/ui/widgets/StandardIcon.h"
#include "golf/ui/widgets/StandardIconButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardList.h"
#include "golf/ui/widgets/StandardPassword.h"
#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardSmallIcon.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTextArea.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QStandardItemModel>

#include <memory>

namespace {

using namespace golf;
using Skin = StandardApplicationSkin;
using gallery::Item;

// The ways a widget can be shown. An item built for a state is in exactly one of them, and each
// widget's loop lists the ones it is shown in, so a state added here reaches no picture until a
// loop names it.
enum class State { Normal, MouseOver, Pressed, Disabled, Selected, Highlighted, HasInfo };

// The end of an item's name. The switch has no default, so that a compiler can warn of a state
// left out; the empty string after it is reached only by a value outside the enum.
const char *stateName(State state)
{
    switch (state) {
    case State::Normal:
        return "normal";
    case State::MouseOver:
        return "mouseover";
    case State::Pressed:
        return "pressed";
    case State::Disabled:
        return "disabled";
    case State::Selected:
        return "selected";
    case State::Highlighted:
        return "highlighted";
    case State::HasInfo:
        return "hasinfo";
    }
    return "";
}

// Joins widget and state with a hyphen: "button" and State::Pressed give "button-pressed".
QString itemName(const char *widget, State state)
{
    return QString::fromLatin1(widget) + QLatin1Char('-') + QString::fromLatin1(stateName(state));
}

// A small light panel behind widgets that have no background of their own.
template <typename W> std::unique_ptr<QWidget> onBackdrop(W *&widget, int width, int height)
{
    // The caller declares a null pointer of the widget's type, from which W is deduced, and gets
    // the new widget back through it. A new widget type needs only a constructor that takes its
    // parent.
    auto backdrop = std::make_unique<QWidget>();
    backdrop->resize(width, height);
    // With this Qt fills the panel from the Window colour of its palette before it paints, which
    // makes the colour set below show.
    backdrop->setAutoFillBackground(true);
    QPalette look = backdrop->palette();
    look.setColor(QPalette::Window, Skin::VERYLIGHTGREEN);
    backdrop->setPalette(look);
    // A child of the backdrop, so it lives and is deleted with it; the pointer handed back owns
    // nothing.
    widget = new W(backdrop.get());
    return backdrop;
}

// Covers the three states the image buttons have in common: hovered, pressed and disabled. Normal
// needs nothing, and for Selected, Highlighted and HasInfo it does nothing, so the builders set
// those on the button themselves.
void applyButtonState(ImageButtonBase &button, State state)
{
    if (state == State::MouseOver)
        gallery::hover(button);
    else if (state == State::Pressed)
        gallery::press(button);
    else if (state == State::Disabled)
        button.setEnabled(false);
}

// Appends the labels, check boxes and radio buttons. Nothing is drawn here: an item pairs a name
// with a builder, and the builder makes a new widget at every call.
void addLabelItems(std::vector<Item> &items)
{
    for (State state : { State::Normal, State::Highlighted, State::Disabled }) {
        // state is captured by value, because the builder runs after the loop variable has gone.
        // The same holds for the other loops that add items.
        items.push_back({ itemName("label", state), [state] {
                             StandardLabel *label = nullptr;
                             auto backdrop = onBackdrop(label, 140, 25);
                             label->setText(QStringLiteral("Surname"));
                             label->setBounds(5, 5, 130, 40);
                             label->setHighlighted(state == State::Highlighted);
                             label->setEnabled(state != State::Disabled);
                             return backdrop;
                         } });
    }
    items.push_back({ QStringLiteral("label-colours"), [] {
                         auto backdrop = std::make_unique<QWidget>();
                         backdrop->resize(160, 70);
                         const char *texts[] = { "Winner", "Loser", "Runner-up" };
                         // The colour code is also the index of the text and of the row: code 2 is
                         // "Runner-up" at y 5 + 2 * 20 = 45, ending at 60 on a panel 70 high.
                         for (int code = 0; code < 3; ++code) {
                             auto *label
                                 = new StandardLabel(QString::fromLatin1(texts[code]), backdrop.get());
                             label->setBounds(5, 5 + code * 20, 150, 15);
                             label->setColor(code);
                         }
                         return backdrop;
                     } });
    for (State state : { State::Normal, State::Selected, State::Highlighted, State::Disabled }) {
        items.push_back({ itemName("checkbox", state), [state] {
                             StandardCheckBox *box = nullptr;
                             auto backdrop = onBackdrop(box, 200, 25);
                             box->setText(QStringLiteral("Member of the society"));
                             box->setBounds(5, 5, 190, 40);
                             box->setChecked(state == State::Selected);
                             box->setHighlighted(state == State::Highlighted);
                             box->setEnabled(state != State::Disabled);
                             return backdrop;
                         } });
    }
    // Each radio button is alone on its backdrop, so Qt's rule that one of several siblings is
    // checked does not reach it and the unchecked states stay unchecked.
    for (State state : { State::Normal, State::Selected, State::Disabled }) {
        items.push_back({ itemName("radiobutton", state), [state] {
                             StandardRadioButton *radio = nullptr;
                             auto backdrop = onBackdrop(radio, 140, 30);
                             radio->setText(QStringLiteral("Print Card"));
                             radio->setBounds(5, 5, 130, 40);
                             radio->setChecked(state == State::Selected);
                             radio->setEnabled(state != State::Disabled);
                             return backdrop;
                         } });
    }
}

// Appends what holds text or choices: text fields, passwords, a text area, combo boxes, lists, a
// table and a tabbed pane, on the same backdrops as the labels.
void addFieldItems(std::vector<Item> &items)
{
    // The number picks the two settings: 0 is editable and enabled, 1 not editable but enabled, 2
    // neither editable nor enabled.
    const std::pair<const char *, int> fieldStates[]
        = { { "textfield-normal", 0 }, { "textfield-readonly", 1 }, { "textfield-disabled", 2 } };
    for (const auto &[name, kind] : fieldStates) {
        // The copy kind = kind is needed because a structured binding cannot be captured by its
        // own name before C++20. The name is used up here and the builder keeps only the number.
        items.push_back({ QString::fromLatin1(name), [kind = kind] {
                             StandardTextField *field = nullptr;
                             auto backdrop = onBackdrop(field, 170, 30);
                             field->setText(QStringLiteral("Royal Fairvale"));
                             field->setBounds(5, 5, 160, 40);
                             field->setEditable(kind == 0);
                             field->setEnabled(kind != 2);
                             return backdrop;
                         } });
    }
    for (int readOnly = 0; readOnly < 2; ++readOnly) {
        items.push_back(
            { readOnly ? QStringLiteral("password-readonly") : QStringLiteral("password-normal"), [readOnly] {
                 StandardPassword *field = nullptr;
                 auto backdrop = onBackdrop(field, 170, 30);
                 field->setText(QStringLiteral("secret"));
                 field->setBounds(5, 5, 160, 40);
                 field->setEditable(!readOnly);
                 return backdrop;
             } });
    }
    items.push_back({ QStringLiteral("textarea-normal"), [] {
                         StandardTextArea *area = nullptr;
                         auto backdrop = onBackdrop(area, 230, 90);
                         area->setPlainText(QStringLiteral("The course was in fine condition after the rain, "
                                                           "and the greens were running true all day."));
                         area->setBounds(5, 5, 220, 80);
                         return backdrop;
                     } });
    for (State state : { State::Normal, State::Disabled }) {
        items.push_back({ itemName("combobox", state), [state] {
                             StandardComboBox *box = nullptr;
                             auto backdrop = onBackdrop(box, 170, 30);
                             // Filled from the skin's list, so a colour added there shows up here
                             // and in teecolours-list without a change.
                             for (const QString &name : Skin::cardColorName)
                                 box->addItem(name);
                             box->setBounds(5, 5, 160, 40);
                             box->setEnabled(state != State::Disabled);
                             return backdrop;
                         } });
    }
    items.push_back({ QStringLiteral("teecolours-list"), [] {
                         StandardList *list = nullptr;
                         auto backdrop = onBackdrop(list, 130, 200);
                         // The delegate paints the rows, which is what sets this list apart from
                         // list-selected. A Qt view does not take ownership of its delegate.
                         list->setItemDelegate(new MyRenderer(list));
                         for (const QString &name : Skin::cardColorName)
                             list->addItem(name);
                         list->setFont(Skin::TEXTFIELDFONT());
                         list->setGeometry(5, 5, 120, 190);
                         list->setCurrentRow(3);
                         return backdrop;
                     } });
    items.push_back(
        { QStringLiteral("list-selected"), [] {
             StandardList *list = nullptr;
             auto backdrop = onBackdrop(list, 170, 100);
             for (const char *name : { "Alan Burke", "Ciara Doyle", "Eamon Flynn", "Grace Hayes" })
                 list->addItem(QString::fromLatin1(name));
             list->setFont(Skin::TEXTFIELDFONT());
             list->setGeometry(5, 5, 160, 90);
             list->setCurrentRow(1);
             return backdrop;
         } });
    items.push_back(
        { QStringLiteral("table-selected"), [] {
             StandardTable *table = nullptr;
             auto backdrop = onBackdrop(table, 290, 130);
             // The table is the model's parent and so deletes it; setModel alone would not take it
             // over.
             auto *model = new QStandardItemModel(4, 3, table);
             model->setHorizontalHeaderLabels(
                 { QStringLiteral("Player"), QStringLiteral("Handicap"), QStringLiteral("Points") });
             const char *rows[][3] = { { "Alan Burke", "12.4", "38" }, { "Ciara Doyle", "8.1", "36" },
                 { "Eamon Flynn", "20.0", "35" }, { "Grace Hayes", "15.3", "33" } };
             // The cells go by row and column of the array, so 4 and 3 must match both the model's
             // size and the header labels. The model takes ownership of the items.
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 3; ++c)
                     model->setItem(r, c, new QStandardItem(QString::fromLatin1(rows[r][c])));
             table->setModel(model);
             table->setGeometry(5, 5, 280, 120);
             // After setModel, because a new model brings a new selection and an earlier one would
             // be lost.
             table->selectRow(1);
             return backdrop;
         } });
    items.push_back({ QStringLiteral("tabbedpane-normal"), [] {
                         StandardTabbedPane *pane = nullptr;
                         auto backdrop = onBackdrop(pane, 260, 120);
                         for (const char *title : { "Details", "Cards", "Handicap" }) {
                             // Made without a parent, since it is handed to the pane in the next
                             // call, which takes the title first, the reverse of Qt's own order.
                             // The pages stay empty: the item shows the tabs.
                             auto *page = new StandardPanel();
                             pane->addTab(QString::fromLatin1(title), page);
                         }
                         pane->setGeometry(5, 5, 250, 110);
                         return backdrop;
                     } });
}

// Appends the buttons with text, the facility buttons, singly and on one sheet, and the small icon
// buttons. The common states go through applyButtonState; what a widget can show beyond them is
// set after it.
void addButtonItems(std::vector<Item> &items)
{
    for (State state : { State::Normal, State::MouseOver, State::Pressed, State::Disabled }) {
        items.push_back({ itemName("button", state), [state] {
                             StandardButton *button = nullptr;
                             auto backdrop = onBackdrop(button, 90, 35);
                             button->setText(QStringLiteral("OK"));
                             button->setBounds(5, 5, 80, 23);
                             applyButtonState(*button, state);
                             return backdrop;
                         } });
    }
    for (State state :
        { State::Normal, State::MouseOver, State::Pressed, State::Disabled, State::Selected }) {
        items.push_back({ itemName("smallbutton", state), [state] {
                             StandardSmallButton *button = nullptr;
                             auto backdrop = onBackdrop(button, 70, 30);
                             button->setText(QStringLiteral("Help"));
                             button->setBounds(5, 5, 60, 60);
                             applyButtonState(*button, state);
                             button->setSelectedAttribs(state == State::Selected);
                             return backdrop;
                         } });
    }
    // Picked by kind, so the order must follow the constants from CLUB to PRO, with CLUB as 0. If
    // the loops are taken further than PRO, a name is needed here and a row on the sheet.
    const char *facilities[] = { "club", "shop", "range", "prac", "green", "cart", "pro" };
    for (int kind = StandardIconButton::CLUB; kind <= StandardIconButton::PRO; ++kind) {
        for (State state : { State::Normal, State::MouseOver, State::Pressed, State::Disabled,
                 State::Selected, State::Highlighted, State::HasInfo }) {
            // Put together before the lambda, because facilities is local to this function and
            // must not be reached from a builder. Kind CLUB with State::HasInfo gives
            // "facility-club-hasinfo".
            const QString name
                = QStringLiteral("facility-%1-%2")
                      .arg(QString::fromLatin1(facilities[kind]), QString::fromLatin1(stateName(state)));
            items.push_back({ name, [kind, state] {
                                 auto backdrop = std::make_unique<QWidget>();
                                 backdrop->resize(63, 58);
                                 auto *button = new StandardIconButton(kind, backdrop.get());
                                 button->setBounds(5, 5, 100, 100);
                                 applyButtonState(*button, state);
                                 // At most one of the three flags is true; for Normal, MouseOver,
                                 // Pressed and Disabled they are all false.
                                 button->setSelected(state == State::Selected);
                                 button->setHighlighted(state == State::Highlighted);
                                 button->setHasInfo(state == State::HasInfo);
                                 return backdrop;
                             } });
        }
    }
    // Every facility in every state on one sheet: a row per facility.
    items.push_back({ QStringLiteral("facility-sheet"), [] {
                         // The order of this array is the order of the columns. The builder
                         // captures nothing, so it has its own list instead of sharing the one of
                         // the loop above.
                         const State states[] = { State::Normal, State::MouseOver, State::Pressed,
                             State::Disabled, State::Selected, State::Highlighted, State::HasInfo };
                         auto sheet = std::make_unique<QWidget>();
                         // A button is 53 by 48 with gaps of 5, hence steps of 58 and 53: 7 * 58 +
                         // 5 = 411 wide and 7 * 53 + 5 = 376 high. The last column starts at 5 + 6
                         // * 58 = 353 and ends at 406, which leaves the same gap of 5 at the edge.
                         sheet->resize(7 * 58 + 5, 7 * 53 + 5);
                         for (int kind = StandardIconButton::CLUB; kind <= StandardIconButton::PRO; ++kind) {
                             for (int column = 0; column < 7; ++column) {
                                 const State state = states[column];
                                 auto *button = new StandardIconButton(kind, sheet.get());
                                 button->setBounds(5 + column * 58, 5 + kind * 53, 53, 48);
                                 applyButtonState(*button, state);
                                 button->setSelected(state == State::Selected);
                                 button->setHighlighted(state == State::Highlighted);
                                 button->setHasInfo(state == State::HasInfo);
                             }
                         }
                         return sheet;
                     } });
    for (State state : { State::Normal, State::MouseOver, State::Pressed, State::Selected }) {
        items.push_back({ itemName("defaultcardbutton", state), [state] {
                             auto backdrop = std::make_unique<QWidget>();
                             backdrop->resize(30, 30);
                             auto *button = new StandardGeneralIconButton(DialogMode::View,
                                 Skin::DEFAULTCARDBUTTONICONSELECTED(), Skin::DEFAULTCARDBUTTONICONSELECTED(),
                                 Skin::DEFAULTCARDBUTTONICONNOTSELECTED(), Skin::DEFAULTCARDBUTTONICONOVER(),
                                 QStringLiteral("Default card"), backdrop.get());
                             button->setBounds(5, 5, 40, 40);
                             applyButtonState(*button, state);
                             button->setSelected(state == State::Selected);
                             return backdrop;
                         } });
    }
    // The images are held as functions, so that they are fetched when a button is built. The table
    // itself is filled while lookItems runs at start-up.
    struct Simple
    {
        const char *name;
        const QImage &(*normal)();
        const QImage &(*grey)();
    };
    const Simple simples[] = { { "viewbutton", Skin::VIEW, Skin::VIEWGREY },
        { "trashbutton", Skin::TRASH, Skin::TRASHGREY }, { "editbutton", Skin::EDIT, Skin::EDITGREY } };
    for (const Simple &simple : simples) {
        for (State state :
            { State::Normal, State::MouseOver, State::Pressed, State::Disabled, State::Selected }) {
            // simple is captured as a copy, since the array is gone once this function returns;
            // its name points at a string literal, which stays valid.
            items.push_back({ itemName(simple.name, state), [simple, state] {
                                 auto backdrop = std::make_unique<QWidget>();
                                 backdrop->resize(30, 30);
                                 auto *button = new StandardGeneralIconButtonSimple(simple.normal(),
                                     simple.grey(), QString::fromLatin1(simple.name), backdrop.get());
                                 button->setBounds(5, 5, 40, 40);
                                 applyButtonState(*button, state);
                                 button->setSelected(state == State::Selected);
                                 return backdrop;
                             } });
        }
    }
}

// Appends the pieces without states: icons, the line and the print sub-titles. The icons and the
// line are placed with move alone, which leaves their size as it is.
void addIconItems(std::vector<Item> &items)
{
    items.push_back({ QStringLiteral("icon-application"), [] {
                         auto backdrop = std::make_unique<QWidget>();
                         backdrop->resize(60, 60);
                         auto *icon = new StandardIcon(
                             Skin::APPLICATIONICON(), QStringLiteral("Fairvale"), backdrop.get());
                         icon->move(5, 5);
                         return backdrop;
                     } });
    items.push_back({ QStringLiteral("smallicons"), [] {
                         auto backdrop = std::make_unique<QWidget>();
                         backdrop->resize(90, 26);
                         // The kind sets the place: 0 stands at x 5, 1 at 33, 2 at 61. A kind 3
                         // would start at 89 on a panel 90 wide, so the panel would have to be
                         // widened with it.
                         for (int kind = StandardSmallIcon::BAR; kind <= StandardSmallIcon::CHANGE; ++kind) {
                             auto *icon = new StandardSmallIcon(kind, backdrop.get());
                             icon->move(5 + kind * 28, 5);
                         }
                         return backdrop;
                     } });
    items.push_back({ QStringLiteral("line"), [] {
                         auto backdrop = std::make_unique<QWidget>();
                         backdrop->resize(30, 12);
                         auto *line = new Line(backdrop.get());
                         line->move(5, 5);
                         return backdrop;
                     } });
    for (auto size : { StandardPrintSubTitlePanel::Size::Normal, StandardPrintSubTitlePanel::Size::Small }) {
        items.push_back({ size == StandardPrintSubTitlePanel::Size::Small ? QStringLiteral("subtitle-small")
                                                                          : QStringLiteral("subtitle-normal"),
            [size] {
                return std::make_unique<StandardPrintSubTitlePanel>(
                    250, QStringLiteral("Competition Results"), size);
            } });
    }
}

// The same panel with three headings: 1 adds a label, 2 a small label, and another number leaves
// it without one. The fields inside do not change, so the three pictures can be compared by their
// titles.
std::unique_ptr<QWidget> framedPanel(int title)
{
    auto backdrop = std::make_unique<QWidget>();
    auto *panel = new StandardFramePanel(backdrop.get());
    panel->setGeometry(10, 10, 260, 70);
    auto *name = new StandardLabel(QStringLiteral("Name"), panel);
    name->setBounds(10, 15, 60, 15);
    auto *field = new StandardTextField(QStringLiteral("Royal Fairvale"), panel);
    field->setBounds(80, 12, 160, 20);
    auto *par = new StandardLabel(QStringLiteral("Par"), panel);
    par->setBounds(10, 42, 60, 15);
    auto *parField = new StandardTextField(QStringLiteral("72"), panel);
    parField->setBounds(80, 39, 40, 20);
    if (title == 1)
        panel->addLabel(QStringLiteral("Course Details"));
    else if (title == 2)
        panel->addSmallLabel(QStringLiteral("Course Details"));
    // Taken from the panel after the title is in, so a change of its size by addLabel or
    // addSmallLabel is followed. At 260 by 70 the backdrop is 280 by 90, with 10 on each side.
    backdrop->resize(panel->width() + 20, panel->height() + 20);
    return backdrop;
}

// A dialog on the program's base class, with a framed panel and two buttons but no behaviour:
// nothing is connected to OK or Cancel here.
class SampleDialog : public StandardDialog
{
public:
    // The flag chooses both arguments together: a print object and a help id, or an empty one of
    // each. checkHelpPages passes over the look items, so this help id is not checked against its
    // page there.
    SampleDialog(bool withPrintAndHelp)
        : StandardDialog(nullptr, QStringLiteral("Amend Course"), Modality::Modal, nullptr,
            withPrintAndHelp ? PrintObject::of(QStringLiteral("course")) : PrintObject(),
            withPrintAndHelp ? QStringLiteral("WhatIsQZ") : QString())
    {
        auto *panel = new StandardFramePanel(this);
        panel->setGeometry(100, 100, 300, 90);
        auto *name = new StandardLabel(QStringLiteral("Course Name"), panel);
        name->setBounds(10, 15, 90, 15);
        auto *field = new StandardTextField(QStringLiteral("Royal Fairvale"), panel);
        field->setBounds(110, 12, 170, 20);
        auto *member = new StandardCheckBox(QStringLiteral("Home course"), panel);
        member->setBounds(110, 45, 170, 15);
        panel->addLabel(QStringLiteral("Course"));
        auto *ok = new StandardButton(QStringLiteral("OK"), this);
        ok->setBounds(170, 220, 80, 23);
        auto *cancel = new StandardButton(QStringLiteral("Cancel"), this);
        cancel->setBounds(260, 220, 80, 23);
        setBackgroundImage(Skin::DIALOGDEFAULTBACKGROUND());
        setBounds(QRect(140, 140, 0, 0));
    }
};

// The box is only built, not run, so it is returned like the other widgets and waits for no
// answer.
std::unique_ptr<QWidget> errorBox(ErrorBox::Kind type, const QString &title, const QString &message)
{
    return std::make_unique<ErrorBox>(nullptr, 100, 100, ErrorMessage(title, message), type);
}

// Appends a bare panel, framed panels, the sample dialog with and without Print and Help, and the
// message boxes. From the dialogs on, the items are whole windows and have no backdrop.
void addPanelItems(std::vector<Item> &items)
{
    items.push_back({ QStringLiteral("panel"), [] {
                         auto panel = std::make_unique<StandardPanel>();
                         panel->setBounds(0, 0, 240, 80);
                         auto *label = new StandardLabel(QStringLiteral("Handicap"));
                         label->setBounds(10, 30, 80, 15);
                         panel->add(label);
                         auto *field = new StandardTextField(QStringLiteral("12.4"));
                         field->setBounds(100, 28, 60, 20);
                         panel->add(field);
                         return panel;
                     } });
    items.push_back({ QStringLiteral("framepanel-notitle"), [] { return framedPanel(0); } });
    items.push_back({ QStringLiteral("framepanel-title"), [] { return framedPanel(1); } });
    items.push_back({ QStringLiteral("framepanel-smalltitle"), [] { return framedPanel(2); } });
    items.push_back(
        { QStringLiteral("dialog-print-help"), [] { return std::make_unique<SampleDialog>(true); } });
    items.push_back({ QStringLiteral("dialog-plain"), [] { return std::make_unique<SampleDialog>(false); } });
    items.push_back({ QStringLiteral("errorbox-ok"), [] {
                         return errorBox(ErrorBox::OK_BOX, QStringLiteral("Invalid Handicap"),
                             QStringLiteral("The handicap must be a number between 0 and 54."));
                     } });
    items.push_back(
        { QStringLiteral("errorbox-okcancel"), [] {
             return errorBox(ErrorBox::OK_CANCEL_BOX, QStringLiteral("Delete Player"),
                 QStringLiteral("Are you sure you want to delete this player and all his cards?"));
         } });
    items.push_back(
        { QStringLiteral("errorbox-saveconfirm"), [] {
             return errorBox(ErrorBox::SAVE_CONFIRM, QStringLiteral("Save Changes"),
                 QStringLiteral("The file Untitled1.glf has changed. Do you want to save it before "
                                "closing?"));
         } });
    // The same kind of box as errorbox-ok with a much longer text, so the two together show what
    // the length does to the box.
    items.push_back(
        { QStringLiteral("errorbox-longmessage"), [] {
             return errorBox(ErrorBox::OK_BOX, QStringLiteral("File Error"),
                 QStringLiteral("The file could not be read because it is not a data file of this "
                                "program or it was damaged. Check that the file is the one you "
                                "meant to open and that the disk holding it can be read, then try "
                                "again. Text beyond the box is cut off."));
         } });
}

// The order of the calls is the order of the items in the list. A new group of items needs its own
// call here to be seen.
std::vector<Item> lookItems()
{
    std::vector<Item> items;
    addLabelItems(items);
    addFieldItems(items);
    addButtonItems(items);
    addIconItems(items);
    addPanelItems(items);
    return items;
}

// Runs during static initialisation, before main and so before there is a QApplication. That is
// why lookItems must only collect names and builders: a QWidget made at this point would end the
// program.
const gallery::Registration look(QStringLiteral("look"), lookItems());

} // namespace
