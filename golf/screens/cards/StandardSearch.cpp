/*
 * Lets the user choose between no limit and a low-to-high range, and keeps the last readable value
 * of each end. The fields hold text, while low and high hold the values; text becomes a value when
 * its field loses focus, so the getters do not see typing still in progress. The values survive a
 * switch to "Any", so a caller must check isBetween() before applying them.
 */
#include "golf/screens/cards/StandardSearch.h"

#include "golf/screens/cards/CardSearchRules.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QButtonGroup>

namespace golf {

StandardSearch::StandardSearch(
    const QString &title, Values kind, qint64 lowValue, qint64 highValue, QWidget *parent)
    : StandardFramePanel(parent)
    , values(kind)
    , low(lowValue)
    , high(highValue)
{
    auto *innerPanel = new QWidget(this);
    innerPanel->setGeometry(0, 0, 200, 50);
    High = new StandardTextField(innerPanel);
    High->setBounds(105, 25, 70, 18);
    Low = new StandardTextField(innerPanel);
    Low->setBounds(15, 25, 70, 18);
    Any = new StandardRadioButton(QStringLiteral("Any"), innerPanel);
    Any->setBounds(100, 2, 48, 16);
    Between = new StandardRadioButton(QStringLiteral("Between...."), innerPanel);
    Between->setBounds(5, 2, 90, 16);
    auto *jLabel14 = new StandardLabel(QStringLiteral("&"), innerPanel);
    jLabel14->setBounds(90, 25, 10, 15);
    // The group is exclusive: checking one button unchecks the other, so listening to Between
    // alone covers both choices.
    Buttons = new QButtonGroup(this);
    Buttons->addButton(Any);
    Buttons->addButton(Between);
    Any->setChecked(true);
    Low->setText(show(low));
    High->setText(show(high));
    // Both fields are disabled by hand because Between starts unchecked and sends no toggled
    // signal that would do it.
    Low->setEnabled(false);
    High->setEnabled(false);
    setSize(200, 50);
    addSmallLabel(title);

    connect(Between, &QAbstractButton::toggled, this, [this](bool on) {
        Low->setEnabled(on);
        High->setEnabled(on);
    });
    connect(Low, &StandardTextField::focusLost, this, &StandardSearch::Low_focusLost);
    connect(High, &StandardTextField::focusLost, this, &StandardSearch::High_focusLost);
}

bool StandardSearch::isBetween() const
{
    return Between->isChecked();
}

// Used for the starting texts and for putting a value back, so both have the same form. It depends
// on values, which the constructor sets before its body runs.
QString StandardSearch::show(qint64 value) const
{
    return values == Values::Dates ? CardSearchRules::showDate(value) : QString::number(value);
}

// Takes the value by reference so that one routine serves both ends. Readable text replaces the
// value and stays as typed; otherwise the value is kept and shown again, so with low at 10, typing
// "abc" brings back "10".
void StandardSearch::read(StandardTextField *field, qint64 &value)
{
    if (values == Values::Dates) {
        if (const auto date = CardSearchRules::readDate(field->text()))
            value = *date;
        else
            field->setText(show(value));
        return;
    }
    if (const auto number = CardSearchRules::readWhole(field->text()))
        value = *number;
    else
        field->setText(show(value));
}

void StandardSearch::Low_focusLost()
{
    read(Low, low);
}

void StandardSearch::High_focusLost()
{
    read(High, high);
}

} // namespace golf

#include "moc_StandardSearch.cpp"
