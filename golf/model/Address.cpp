/*
 * Holds the postal and contact texts of one record and checks that the required ones are filled
 * in. The setters store what they are given without looking at it; the content is tested by the
 * check methods, and a failed check leaves its title and text in errorMsg for getError. Access to
 * a line by its number goes through lineIndex, which maps 1..4 to the vector's 0..3. storedForm
 * names the fields for the data file and refuses a line array of another length.
 */
#include "golf/model/Address.h"

#include "golf/model/StandardCountryList.h"
#include "platform/DefaultLocale.h"
#include "platform/objstream/ClassForm.h"

#include <QLocale>

#include <stdexcept>

namespace golf {

namespace {

QString defaultCountryCode()
{
    return platform::DefaultLocale::countryCode();
}

} // namespace

// The texts start empty rather than null, and the country is asked of the default locale at the
// moment of construction.
Address::Address()
    : Address_(Lines, QString(""))
    , AddressPC("")
    , AddressCountry(defaultCountryCode())
    , AddressTel("")
    , AddressContTel("")
    , Email("")
{
}

// Address_ has no lines at all here, so access to a line throws std::out_of_range until the reader
// has filled the array.
Address::Address(platform::objstream::FilledByStream)
{
}

const StandardCountryList &Address::CountriesList()
{
    // Built by the first call and kept until the program ends, so the returned reference stays
    // good for callers that hold on to it.
    static const StandardCountryList list;
    return list;
}

AddressPtr Address::clone() const
{
    // The copy constructor takes errorMsg along too, so the copy starts with the message of the
    // original's last failed check.
    return std::make_shared<Address>(*this);
}

void Address::setTelephone(const QString &telephone)
{
    AddressTel = telephone;
}

void Address::setPC(const QString &postCode)
{
    AddressPC = postCode;
}

void Address::setEmail(const QString &email)
{
    Email = email;
}

void Address::setCountry(const QString &countryCode)
{
    AddressCountry = countryCode;
}

void Address::setContactTelephone(const QString &telephone)
{
    AddressContTel = telephone;
}

void Address::setAddress(const QString &line1, const QString &line2, const QString &line3,
    const QString &line4, const QString &postCode)
{
    Address_.at(0) = line1;
    Address_.at(1) = line2;
    Address_.at(2) = line3;
    Address_.at(3) = line4;
    AddressPC = postCode;
}

void Address::setAddress(
    const QString &line1, const QString &line2, const QString &line3, const QString &postCode)
{
    setAddress(line1, line2, line3, QString(""), postCode);
}

void Address::setAddress(const QString &line1, const QString &line2, const QString &postCode)
{
    Address_.at(0) = line1;
    Address_.at(1) = line2;
    AddressPC = postCode;
}

void Address::setAddress(const QString &line1, const QString &postCode)
{
    Address_.at(0) = line1;
    AddressPC = postCode;
}

void Address::setAddress(int line, const QString &text)
{
    // lineIndex throws before the assignment, so a wrong number leaves the address unchanged.
    Address_.at(lineIndex(line)) = text;
}

bool Address::isValid() const
{
    return true;
}

bool Address::isIdentical(const Identicalable &other) const
{
    // errorMsg is left out of the comparison: two addresses that differ only in their last failed
    // check are identical. Qt treats a null and an empty text as equal, so that difference does
    // not count either.
    const auto &address = dynamic_cast<const Address &>(other);
    return Address_ == address.Address_ && AddressPC == address.AddressPC && AddressTel == address.AddressTel
        && AddressContTel == address.AddressContTel && Email == address.Email
        && AddressCountry == address.AddressCountry;
}

QString Address::getCountryName(const QString &countryCode)
{
    return StandardCountryList::displayName(countryCode);
}

QString Address::getCountryName()
{
    // Goes through getCountryID so that an empty country is filled in before the search. That
    // write is why this method cannot be const.
    const QString id = getCountryID();
    for (const StandardCountry &country : CountriesList().getCountries()) {
        if (country.getCountryID() == id)
            return country.getCountryName();
    }
    return QString("");
}

QString Address::getCountryID()
{
    // The default is written back to the record, not just returned, so a later isIdentical
    // compares the filled-in code.
    if (AddressCountry.isEmpty())
        AddressCountry = defaultCountryCode();
    return AddressCountry;
}

const QString &Address::getAddress(int line) const
{
    return Address_.at(lineIndex(line));
}

bool Address::checkTelephone()
{
    // Only emptiness is tested, so a single space passes. A pass leaves errorMsg as it was: go by
    // the return value, not by the message.
    if (!AddressTel.isEmpty())
        return true;
    errorMsg = ErrorMessage("Telephone Number Is Not Valid", "Please enter a telephone number");
    return false;
}

bool Address::checkPostAddress()
{
    if (Address_.at(0).isEmpty()) {
        errorMsg = ErrorMessage("Postal Address Is Not Valid", "Please enter first line of postal address");
        return false;
    }
    if (AddressPC.isEmpty()) {
        errorMsg = ErrorMessage("Postal Address Is Not Valid", "Please enter post code");
        return false;
    }
    return true;
}

bool Address::checkEmailAddress()
{
    if (!Email.isEmpty())
        return true;
    errorMsg = ErrorMessage("Email Address Is Not Valid", "Please enter an Email address");
    return false;
}

bool Address::checkContactTelephone()
{
    // The texts are left in place whether or not the check passes.
    errorMsg
        = ErrorMessage("Contact Telephone Number Is Not Valid", "Please enter a contact telephone number");
    return !AddressContTel.isEmpty();
}

std::size_t Address::lineIndex(int line)
{
    if (line < 1 || line > Lines)
        throw std::out_of_range("Address line number must be 1 to 4");
    return std::size_t(line - 1);
}

namespace {

// Lines 1 to 4 are read by number; a shorter array would fail on them.
QString addressProblem(const std::vector<QString> &lines)
{
    // A longer array is refused as well as a shorter one. The null text at the end means that
    // nothing is wrong.
    if (lines.size() != std::size_t(Address::Lines))
        return QStringLiteral("an address of %1 lines, %2 expected")
            .arg(qsizetype(lines.size()))
            .arg(Address::Lines);
    return QString();
}

} // namespace

const platform::objstream::ClassForm &Address::storedForm()
{
    // errorMsg is not listed, so a message from a check is not written to the data file.
    static const auto form
        = platform::objstream::ClassForm::build<Address>(QStringLiteral("golf.Address"), 1000)
              .array(QStringLiteral("Address"), &Address::Address_)
              .text(QStringLiteral("AddressPC"), &Address::AddressPC)
              .text(QStringLiteral("AddressCountry"), &Address::AddressCountry)
              .text(QStringLiteral("AddressTel"), &Address::AddressTel)
              .text(QStringLiteral("AddressContTel"), &Address::AddressContTel)
              .text(QStringLiteral("Email"), &Address::Email)
              .check([](const Address &address) { return addressProblem(address.Address_); });
    return form;
}

} // namespace golf
