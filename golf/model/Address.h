#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>
#include <vector>

namespace golf {

class StandardCountryList;

class Address;
using AddressPtr = std::shared_ptr<Address>;

// The postal and contact address of a player or a course, with its country
// held as a two-letter country code.
class Address : public Identicalable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    static constexpr int Lines = 4;

    // Four empty lines, empty texts and the default locale's country.
    Address();
    // For the reader, which sets every stored field next.
    explicit Address(platform::objstream::FilledByStream);

    // The country list shared by every address, built in the default locale
    // when it is first asked for.
    static const StandardCountryList &CountriesList();

    AddressPtr clone() const;

    void setTelephone(const QString &telephone);
    void setPC(const QString &postCode);
    void setEmail(const QString &email);
    void setCountry(const QString &countryCode);
    void setContactTelephone(const QString &telephone);

    // The post code is always the last argument; the four-line form clears
    // line 4, the shorter forms leave the lines they do not name alone.
    void setAddress(const QString &line1, const QString &line2, const QString &line3, const QString &line4,
        const QString &postCode);
    void setAddress(
        const QString &line1, const QString &line2, const QString &line3, const QString &postCode);
    void setAddress(const QString &line1, const QString &line2, const QString &postCode);
    void setAddress(const QString &line1, const QString &postCode);
    // Line numbers run 1 to 4; any other throws std::out_of_range.
    void setAddress(int line, const QString &text);

    // Every address is valid.
    bool isValid() const;
    // Lines, post code, telephones, e-mail and country code all equal;
    // other must be an Address (std::bad_cast otherwise).
    bool isIdentical(const Identicalable &other) const override;

    const QString &getTelephone() const { return AddressTel; }
    const QString &getPC() const { return AddressPC; }
    const ErrorMessage &getError() const { return errorMsg; }
    const ErrorMessage &getErrorMsg() const { return errorMsg; }
    const QString &getEmail() const { return Email; }
    // The display name of a country code in the default locale; empty for a
    // null code, the code itself when the platform has no name for it.
    static QString getCountryName(const QString &countryCode);
    // The name of this address's country in the shared country list; empty
    // when the code is not listed.
    QString getCountryName();
    // An empty or null country becomes the default locale's country first.
    QString getCountryID();
    const QString &getContactTelephone() const { return AddressContTel; }
    const QString &getAddress(int line) const;

    bool checkTelephone();
    bool checkPostAddress();
    bool checkEmailAddress();
    bool checkContactTelephone();

private:
    static std::size_t lineIndex(int line);

    // Stored as "Address"; C++ does not allow a member named like its class.
    std::vector<QString> Address_;
    QString AddressPC;
    QString AddressCountry;
    QString AddressTel;
    QString AddressContTel;
    QString Email;
    ErrorMessage errorMsg;
};

} // namespace golf
