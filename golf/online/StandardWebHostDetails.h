#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/shell/GolfFileProperties.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

#include <optional>

namespace golf {

class StandardPanel;
class StandardPassword;
class StandardTextField;

// The web account's host, account and password, edited on a copy of the
// file's properties: commit() takes them into the file.
class StandardWebHostDetails : public StandardFramePanel
{
    Q_OBJECT

public:
    StandardWebHostDetails(GolfFilePtr currentFile, QWidget *parent = nullptr);

    // The typed texts go into the file's properties; the file is marked
    // changed when one differs from what it held.
    void commit();
    const GolfFileProperties &getCopy() const { return *copy; }

    // Why the password field is empty though the file holds a saved
    // password (sealed for another user or key, or damaged): what the user
    // is to do. None when the field shows the saved password.
    std::optional<ErrorMessage> unreadPassword() const;

public slots:
    virtual void password_focusLost();
    virtual void host_focusLost();
    virtual void account_focusLost();
    virtual void CopyProperties();

private:
    friend struct platform::Children<StandardWebHostDetails>;

    void takeTypedTexts();

    GolfFilePtr currentFile;
    std::shared_ptr<GolfFileProperties> copy;
    StandardPanel *hostPanel;
    StandardTextField *host;
    StandardTextField *account;
    StandardPassword *password;
};

} // namespace golf
