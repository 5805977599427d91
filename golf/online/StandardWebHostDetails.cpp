/*
 * Lets the user edit host, account and password against a clone of the file's properties, so
 * nothing reaches the file before commit(). When a field loses the focus, its slot writes the text
 * into the clone and CopyProperties() shows the clone again in all three fields. commit() first
 * collects texts that have not reached the clone, then carries over only what differs from the
 * file.
 */
#include "golf/online/StandardWebHostDetails.h"

#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardPassword.h"
#include "golf/ui/widgets/StandardTextField.h"

namespace golf {

// The file must not be null: its properties are cloned in the initialiser list, which works
// because currentFile is declared, and so set, before copy.
StandardWebHostDetails::StandardWebHostDetails(GolfFilePtr file, QWidget *parent)
    : StandardFramePanel(parent)
    , currentFile(std::move(file))
    , copy(currentFile->getProperties()->clone())
    , hostPanel(new StandardPanel(this))
    , host(new StandardTextField(hostPanel))
    , account(new StandardTextField(hostPanel))
    , password(new StandardPassword(hostPanel))
{
    setSize(305, 90);
    hostPanel->setBounds(5, 5, 295, 80);
    auto *hostLabel = new StandardLabel(QStringLiteral("Host"), hostPanel);
    hostLabel->setBounds(5, 7, 80, 17);
    host->setBounds(90, 5, 200, 20);
    auto *accountLabel = new StandardLabel(QStringLiteral("Account"), hostPanel);
    accountLabel->setBounds(5, 32, 80, 17);
    account->setBounds(90, 30, 200, 20);
    auto *passwordLabel = new StandardLabel(QStringLiteral("Password"), hostPanel);
    passwordLabel->setBounds(5, 57, 80, 17);
    password->setBounds(90, 55, 200, 20);
    CopyProperties();

    connect(host, &StandardTextField::focusLost, this, &StandardWebHostDetails::host_focusLost);
    connect(account, &StandardTextField::focusLost, this, &StandardWebHostDetails::account_focusLost);
    connect(password, &StandardPassword::focusLost, this, &StandardWebHostDetails::password_focusLost);
}

void StandardWebHostDetails::password_focusLost()
{
    // The clone is updated before the refresh; the other way round, CopyProperties() would put the
    // old password back over the typed one.
    copy->setPassword(password->getPassword());
    CopyProperties();
}

void StandardWebHostDetails::host_focusLost()
{
    copy->setHost(host->text());
    CopyProperties();
}

void StandardWebHostDetails::account_focusLost()
{
    copy->setAccount(account->text());
    CopyProperties();
}

void StandardWebHostDetails::CopyProperties()
{
    host->setText(copy->getHost());
    account->setText(copy->getAccount());
    password->setText(copy->getPassword());
}

std::optional<ErrorMessage> StandardWebHostDetails::unreadPassword() const
{
    // Any other state, whatever the field shows, gives no message.
    if (copy->getPasswordState() != GolfFileProperties::PasswordState::Unreadable)
        return std::nullopt;
    QString text
        = QStringLiteral("The saved password of the web account could not be read here (it was saved "
                         "for another user or on another computer). Please enter the password again.");
    if (!copy->getPasswordProblem().isEmpty())
        text += QLatin1Char(' ') + copy->getPasswordProblem();
    return ErrorMessage(QStringLiteral("Saved Password Not Read"), text);
}

void StandardWebHostDetails::takeTypedTexts()
{
    // A field that has not lost the focus since the last typing has not reached the clone yet.
    // Fields equal to the clone are left alone, so its setters run only for real differences.
    if (host->text() != copy->getHost())
        copy->setHost(host->text());
    if (account->text() != copy->getAccount())
        copy->setAccount(account->text());
    if (password->getPassword() != copy->getPassword())
        copy->setPassword(password->getPassword());
}

void StandardWebHostDetails::commit()
{
    // Must run before the comparisons, which look at the clone and not at the fields.
    takeTypedTexts();
    GolfFileProperties &properties = *currentFile->getProperties();
    bool changed = false;
    if (copy->getHost() != properties.getHost()) {
        properties.setHost(copy->getHost());
        changed = true;
    }
    if (copy->getAccount() != properties.getAccount()) {
        properties.setAccount(copy->getAccount());
        changed = true;
    }
    if (copy->getPassword() != properties.getPassword()) {
        properties.setPassword(copy->getPassword());
        changed = true;
    }
    if (changed)
        currentFile->setChanged(true);
}

} // namespace golf

#include "moc_StandardWebHostDetails.cpp"
