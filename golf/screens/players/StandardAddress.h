#pragma once

#include "golf/model/Address.h"
#include "golf/ui/dialogs/StandardPanel.h"

#include <array>

namespace golf {

class StandardComboBox;
class StandardLabel;
class StandardTextField;

// The postal-address block of the player and course panels: four lines, the
// post code and the country. It edits the address it is given (the record
// itself), committing each field when it loses the focus.
class StandardAddress : public StandardPanel
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 280;
    static constexpr int HEIGHT = 146;

    explicit StandardAddress(QWidget *parent = nullptr);

    // Binds the panel to this record and shows it.
    void setAddress(AddressPtr address);
    const AddressPtr &getAddress() const { return address; }
    void CopyAddress();
    void setEditable(bool editable);
    void setHighlighted(bool highlighted);
    // Keeps the position; the size is always 280 x 146.
    void setBounds(int x, int y, int width, int height);
    void setBounds(const QRect &r) { setBounds(r.x(), r.y(), r.width(), r.height()); }

    StandardTextField *getLine(int line) const { return lines[std::size_t(line - 1)]; }
    StandardTextField *getAddressPC() const { return AddressPC; }
    StandardComboBox *getCountry() const { return country; }
    StandardTextField *getCountryMarker() const { return countryMarker; }

public slots:
    void Address1_focusLost();
    void Address2_focusLost();
    void Address3_focusLost();
    void Address4_focusLost();
    void AddressPC_focusLost();
    void country_actionPerformed(const QString &command);

private:
    void lineFocusLost(int line);

    AddressPtr address;
    std::array<StandardTextField *, 4> lines {};
    StandardTextField *AddressPC;
    StandardComboBox *country;
    StandardTextField *countryMarker;
    std::array<StandardLabel *, 6> labels {};
    bool copying = false;
};

} // namespace golf
