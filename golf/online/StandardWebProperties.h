#pragma once

#include "golf/shell/GolfFileProperties.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

class QButtonGroup;
class QScrollArea;

namespace golf {

class StandardLabel;
class StandardPanel;
class StandardRadioButton;
class StandardTextArea;
class StandardTextField;

// The web-site title and information of a file's properties, and whether
// the information is HTML or plain text. Edits go into the properties it
// was given as they are typed.
class StandardWebProperties : public StandardFramePanel
{
    Q_OBJECT
public:
    explicit StandardWebProperties(GolfFilePropertiesPtr properties, QWidget *parent = nullptr);

    const GolfFilePropertiesPtr &getProperties() const { return properties; }

public slots:
    void plain_itemStateChanged();
    void html_itemStateChanged();
    void WebsiteInfo_focusLost();
    void WebTitle_focusLost();
    void CopyProperties();

private:
    friend struct platform::Children<StandardWebProperties>;

    void jbInit();

    GolfFilePropertiesPtr properties;
    StandardPanel *webTitlePanel = nullptr;
    StandardLabel *webTitleLab = nullptr;
    StandardTextField *WebTitle = nullptr;
    StandardPanel *webInfoPanel = nullptr;
    StandardLabel *websiteInfoLab = nullptr;
    StandardTextArea *WebsiteInfo = nullptr;
    StandardRadioButton *html = nullptr;
    StandardRadioButton *plain = nullptr;
    QButtonGroup *group = nullptr;
};

} // namespace golf
