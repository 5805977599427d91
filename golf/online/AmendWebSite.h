#pragma once

#include "golf/shell/GolfFileProperties.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardWebProperties;

// The record kind of the web-site dialog (see RecordDialog): the file's
// web-site properties, always given.
struct WebSiteDetailsTraits
{
    using Record = GolfFileProperties;
    using Ptr = GolfFilePropertiesPtr;
    using Chooser = void;
};

// "Amend Website Details": edits a copy of the open file's web-site
// properties; "Amend" takes the copy over and marks the file changed when a
// value differs, "Cancel" leaves the file's properties and flag alone.
class AmendWebSite final : public RecordDialog<WebSiteDetailsTraits>
{
    Q_OBJECT
public:
    AmendWebSite(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr currentFile);

protected:
    GolfFileProperties *display(const GolfFilePropertiesPtr &stored) override;
    std::optional<ErrorMessage> commit(GolfFileProperties &copy, GolfFile &file) override;

private:
    friend struct platform::Children<AmendWebSite>;

    StandardWebProperties *jPanel1 = nullptr;
};

} // namespace golf
