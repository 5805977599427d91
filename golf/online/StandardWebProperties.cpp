/*
 * Edits a website's title, information text and HTML or plain choice directly in a shared
 * properties object. jbInit() builds the fields and connects them, and CopyProperties() fills them
 * from that object. Typing writes to the object at once, and losing the focus writes once more and
 * then refreshes the fields. There is no separate commit step, so whoever holds the same object
 * sees the edits as they happen.
 */
#include "golf/online/StandardWebProperties.h"

#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardTextArea.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QButtonGroup>
#include <QSignalBlocker>
#include <QTextCursor>

namespace golf {

// Without a given object the panel makes its own, which getProperties() hands out. jbInit() has to
// come first, since the widget pointers are null until it runs.
StandardWebProperties::StandardWebProperties(GolfFilePropertiesPtr edited, QWidget *parent)
    : StandardFramePanel(parent)
    , properties(edited ? std::move(edited) : std::make_shared<GolfFileProperties>())
{
    jbInit();
    CopyProperties();
}

void StandardWebProperties::jbInit()
{
    setSize(565, 455);
    webTitlePanel = new StandardPanel(this);
    webTitlePanel->setBounds(5, 5, 555, 30);
    webTitleLab = new StandardLabel(QStringLiteral("Website Title"), webTitlePanel);
    webTitleLab->setBounds(5, 7, 135, 17);
    WebTitle = new StandardTextField(webTitlePanel);
    WebTitle->setBounds(145, 5, 400, 20);

    webInfoPanel = new StandardPanel(this);
    webInfoPanel->setBounds(5, 40, 555, 410);
    websiteInfoLab = new StandardLabel(QStringLiteral("Website Information"), webInfoPanel);
    websiteInfoLab->setBounds(9, 9, 125, 17);
    WebsiteInfo = new StandardTextArea(webInfoPanel);
    WebsiteInfo->setBounds(9, 31, 537, 336);
    WebsiteInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    WebsiteInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WebsiteInfo->QPlainTextEdit::setLineWrapMode(QPlainTextEdit::WidgetWidth);
    html = new StandardRadioButton(QStringLiteral("HTML"), webInfoPanel);
    html->setBounds(240, 377, 100, 20);
    plain = new StandardRadioButton(QStringLiteral("Plain Text"), webInfoPanel);
    plain->setBounds(350, 377, 100, 20);
    // The group is exclusive by default, so checking one button unchecks the other.
    group = new QButtonGroup(this);
    group->addButton(html);
    group->addButton(plain);

    connect(plain, &QAbstractButton::toggled, this, &StandardWebProperties::plain_itemStateChanged);
    connect(html, &QAbstractButton::toggled, this, &StandardWebProperties::html_itemStateChanged);
    connect(WebsiteInfo, &StandardTextArea::focusLost, this, &StandardWebProperties::WebsiteInfo_focusLost);
    connect(WebTitle, &StandardTextField::focusLost, this, &StandardWebProperties::WebTitle_focusLost);
    // What is typed counts even when the field never loses the focus.
    connect(WebTitle, &QLineEdit::textEdited, this,
        [this](const QString &text) { properties->setWebSiteName(text); });
    connect(WebsiteInfo, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged, unlike textEdited, also fires when the program sets the text; the modified
        // flag, cleared in CopyProperties(), keeps such fills from being written back.
        if (WebsiteInfo->document()->isModified())
            properties->setWebSiteGeneralInfo(WebsiteInfo->toPlainText());
    });
}

void StandardWebProperties::CopyProperties()
{
    // Without the blockers, filling the fields could run the handlers that write into the
    // properties being read.
    const QSignalBlocker titleQuiet(WebTitle);
    const QSignalBlocker infoQuiet(WebsiteInfo);
    WebTitle->setText(properties->getWebSiteName());
    // setPlainText() resets the cursor and the undo history, so it is skipped when the text
    // already matches, as after a lost focus.
    if (WebsiteInfo->toPlainText() != properties->getWebSiteGeneralInfo()) {
        WebsiteInfo->setPlainText(properties->getWebSiteGeneralInfo());
        WebsiteInfo->moveCursor(QTextCursor::Start);
    }
    WebsiteInfo->document()->setModified(false);
    const QSignalBlocker plainQuiet(plain);
    const QSignalBlocker htmlQuiet(html);
    if (properties->isInfoPlain())
        plain->setChecked(true);
    else
        html->setChecked(true);
}

void StandardWebProperties::plain_itemStateChanged()
{
    properties->setInfoPlain(plain->isChecked());
}

// A switch toggles both buttons, and both slots read the plain one, so the stored answer does not
// depend on which slot runs last.
void StandardWebProperties::html_itemStateChanged()
{
    properties->setInfoPlain(plain->isChecked());
}

void StandardWebProperties::WebsiteInfo_focusLost()
{
    properties->setWebSiteGeneralInfo(WebsiteInfo->toPlainText());
    CopyProperties();
}

void StandardWebProperties::WebTitle_focusLost()
{
    properties->setWebSiteName(WebTitle->text());
    CopyProperties();
}

} // namespace golf

#include "moc_StandardWebProperties.cpp"
