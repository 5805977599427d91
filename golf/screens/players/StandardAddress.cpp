/*
 * Shows an address and writes the user's edits back to it field by field. setAddress chooses the
 * record and CopyAddress fills the fields from it. A field that loses the focus, or a country that
 * is picked, has its value compared with the record, claims the address if that value is new,
 * stores it and refreshes the whole block. Two flags steer this: one tells whether the address
 * already belongs to a record, the other marks a refresh in progress.
 */
#include "golf/screens/players/StandardAddress.h"

#include "golf/model/StandardCountryList.h"
#include "golf/screens/players/PlayerPanelRules.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardTextField.h"

namespace golf {

// Starts on an empty address of its own, so the handlers have an object to work with before
// setAddress is called.
StandardAddress::StandardAddress(QWidget *parent)
    : StandardPanel(parent)
    , address(std::make_shared<Address>())
    , AddressPC(new StandardTextField(this))
    , country(new StandardComboBox(this))
    , countryMarker(new StandardTextField(this))
{
    const char *names[6] = { "Line 1", "Line 2", "Town/City", "County/State", "Zip/Post Code", "Country" };
    const int labelY[6] = { 8, 30, 52, 74, 96, 119 };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i] = new StandardLabel(QString::fromUtf8(names[i]), this);
        labels[i]->setBounds(7, labelY[i], 84, 15);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = new StandardTextField(this);
        // The lines fall at 6, 28, 50 and 72, a step of 22 that the post code at 94 continues.
        lines[i]->setBounds(94, 6 + 22 * int(i), 178, 20);
    }
    AddressPC->setBounds(94, 94, 63, 20);
    country->setBounds(94, 117, 178, 20);
    country->setEditable(false);
    // Lies exactly over the combo box; setEditable shows one of the two and hides the other.
    countryMarker->setBounds(94, 117, 178, 20);
    countryMarker->setEditable(false);
    countryMarker->hide();
    const StandardCountryList &countries = Address::CountriesList();
    // Entries go in list order, so a combo index is also an index into the country list.
    // country_actionPerformed depends on that.
    for (int i = 0; i < countries.getCountries().size(); ++i)
        country->addItem(countries.getCountries().at(i).getCountryName());
    StandardPanel::setBounds(0, 0, WIDTH, HEIGHT);
    // Comes before the connections, so this first fill cannot reach the handlers.
    CopyAddress();

    connect(lines[0], &StandardTextField::focusLost, this, &StandardAddress::Address1_focusLost);
    connect(lines[1], &StandardTextField::focusLost, this, &StandardAddress::Address2_focusLost);
    connect(lines[2], &StandardTextField::focusLost, this, &StandardAddress::Address3_focusLost);
    connect(lines[3], &StandardTextField::focusLost, this, &StandardAddress::Address4_focusLost);
    connect(AddressPC, &StandardTextField::focusLost, this, &StandardAddress::AddressPC_focusLost);
    connect(country, &StandardComboBox::actionPerformed, this, &StandardAddress::country_actionPerformed);
}

void StandardAddress::setAddress(AddressPtr newAddress)
{
    // Must be read before the next line moves the pointer away.
    bound = newAddress != nullptr;
    address = bound ? std::move(newAddress) : std::make_shared<Address>();
    CopyAddress();
}

void StandardAddress::claim()
{
    if (bound)
        return;
    // Set before the signal goes out, so a further claim returns at once and the address is handed
    // out a single time.
    bound = true;
    emit addressCreated(address);
}

void StandardAddress::CopyAddress()
{
    // Selecting the country below must not write it back.
    copying = true;
    for (int line = 1; line <= Address::Lines; ++line)
        lines[std::size_t(line - 1)]->setText(address->getAddress(line));
    AddressPC->setText(address->getPC());
    country->setCurrentIndex(
        PlayerPanelRules::countryIndex(Address::CountriesList(), address->getCountryID()));
    countryMarker->setText(address->getCountryName());
    copying = false;
}

void StandardAddress::setEditable(bool editable)
{
    for (StandardTextField *line : lines)
        line->setEditable(editable);
    AddressPC->setEditable(editable);
    country->setVisible(editable);
    countryMarker->setVisible(!editable);
}

void StandardAddress::setHighlighted(bool highlighted)
{
    for (StandardLabel *label : labels)
        label->setHighlighted(highlighted);
}

void StandardAddress::setBounds(int x, int y, int, int)
{
    StandardPanel::setBounds(x, y, WIDTH, HEIGHT);
}

void StandardAddress::lineFocusLost(int line)
{
    const QString text = PlayerPanelRules::trimField(lines[std::size_t(line - 1)]->text());
    // Claiming only on a difference means that merely tabbing through an empty block creates no
    // address. The claim comes before the store; listeners get the shared object, which then
    // receives the text.
    if (text != address->getAddress(line))
        claim();
    address->setAddress(line, text);
    // Puts the stored values back in the fields, so the user sees the trimmed text.
    CopyAddress();
}

void StandardAddress::Address1_focusLost()
{
    lineFocusLost(1);
}

void StandardAddress::Address2_focusLost()
{
    lineFocusLost(2);
}

void StandardAddress::Address3_focusLost()
{
    lineFocusLost(3);
}

void StandardAddress::Address4_focusLost()
{
    lineFocusLost(4);
}

void StandardAddress::AddressPC_focusLost()
{
    const QString text = PlayerPanelRules::trimField(AddressPC->text());
    if (text != address->getPC())
        claim();
    address->setPC(text);
    CopyAddress();
}

void StandardAddress::country_actionPerformed(const QString &command)
{
    // Without the copying test, the refresh at the end of this method would come back in here
    // through setCurrentIndex.
    if (copying || command != QLatin1String("comboBoxChanged"))
        return;
    const auto &countries = Address::CountriesList().getCountries();
    const int index = country->currentIndex();
    // A combo box with nothing selected reports -1, which must not be used as an index.
    if (index < 0 || index >= countries.size())
        return;
    const QString code = countries.at(index).getCountryID();
    if (code != address->getCountryID())
        claim();
    address->setCountry(code);
    CopyAddress();
}

} // namespace golf

#include "moc_StandardAddress.cpp"
