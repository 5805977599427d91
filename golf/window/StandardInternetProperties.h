#pragma once

#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

namespace golf {

class StandardCheckBox;
class StandardPanel;

// "Internet Options": whether this computer is connected, and whether the
// online course database may be used. Ticking the database box asks for the
// database's terms at once; the box stays ticked only when they are
// accepted.
class StandardInternetProperties : public StandardFramePanel
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 350;
    static constexpr int HEIGHT = 65;

    StandardInternetProperties(QWidget *frame, ApplicationPropertiesLocalPtr appPropertiesLocal);

    // The boxes' ticks, for the dialog's commit.
    bool internetChosen() const;
    bool databaseChosen() const;

public slots:
    virtual void useDatabase_itemStateChanged(int state);
    virtual void setOptions();
    virtual void internetConnected_itemStateChanged(int state);
    virtual void internetConnected_actionPerformed();

private:
    friend struct platform::Children<StandardInternetProperties>;

    void jbInit();

    StandardPanel *innerPanel;
    StandardCheckBox *internetConnected;
    StandardCheckBox *useDatabase;
    QWidget *frame;
    ApplicationPropertiesLocalPtr appPropertiesLocal;
    bool inet = false;
};

} // namespace golf
