#pragma once

#include "golf/model/Address.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "platform/Children.h"

#include <array>

namespace golf {

class StandardComboBox;
class StandardLabel;
class StandardTextField;

// The postal-address block of the player and course panels: four lines, the
// post code and the country. It edits the address it is given (the record
// itself), committing each field when it loses the focus. A record without
// an address (a loaded file may hold one) shows an empty block; the first
// edit makes a new address and hands it out with addressCreated.
class StandardAddress : public StandardPanel
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 280;
    static constexpr int HEIGHT = 146;

    explicit StandardAddress(QWidget *parent = nullptr);

    // Binds the panel to this record and shows it; null shows an empty
    // address that is not yet anybody's.
    void setAddress(AddressPtr address);
    const AddressPtr &getAddress() const { return address; }
    void CopyAddress();
    void setEditable(bool editable);
    void setHighlighted(bool highlighted);
    // Keeps the position; the size is always 280 x 146.
    void setBounds(int x, int y, int width, int height);
    void setBounds(const QRect &r) { setBounds(r.x(), r.y(), r.width(), r.height()); }

public slots:
    void Address1_focusLost();
    void Address2_focusLost();
    void Address3_focusLost();
    void Address4_focusLost();
    void AddressPC_focusLost();
    void country_actionPerformed(const QString &command);

signals:
    // The block was shown without an address and the user has just typed
    // into it: this new address is to become the record's.
    void addressCreated(const AddressPtr &address);

private:
    friend struct platform::Children<StandardAddress>;

    StandardTextField *getLine(int line) const { return lines[std::size_t(line - 1)]; }

    void lineFocusLost(int line);
    // Before an edit that changes the shown address: an address that is
    // nobody's yet is handed out to become the record's.
    void claim();

    AddressPtr address;
    // The shown address belongs to the record (false for a stand-in).
    bool bound = false;
    std::array<StandardTextField *, 4> lines {};
    StandardTextField *AddressPC;
    StandardComboBox *country;
    StandardTextField *countryMarker;
    std::array<StandardLabel *, 6> labels {};
    bool copying = false;
};

} // namespace golf
