#pragma once

#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardWebProperties;

// "Amend Website Details": edits a copy of the open file's web-site
// properties; "Amend" takes the copy over and marks the file changed when a
// value differs, "Cancel" leaves the file's properties and flag alone.
class AmendWebSite : public StandardDialog
{
    Q_OBJECT
public:
    AmendWebSite(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr currentFile);

    StandardWebProperties *getPanel() const { return jPanel1; }
    StandardButton *getAmend() const { return amend; }
    StandardButton *getCancel() const { return cancel; }

public slots:
    void Create_actionPerformed();
    void Cancel_actionPerformed();

private:
    GolfFilePtr file;
    StandardWebProperties *jPanel1 = nullptr;
    StandardButton *amend = nullptr;
    StandardButton *cancel = nullptr;
};

} // namespace golf
