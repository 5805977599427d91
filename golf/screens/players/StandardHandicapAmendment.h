#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

namespace golf {

class StandardLabel;
class StandardPanel;
class StandardSmallButton;
class StandardTextField;

// "Amendment Details": the date from which a handicap amendment applies,
// the handicap just before it and the new figure. It edits the reset it is
// given, in place.
class StandardHandicapAmendment : public StandardFramePanel
{
    Q_OBJECT

public:
    // The date picker opens over `frame` at (x, y); the engine must outlive
    // the panel.
    StandardHandicapAmendment(DialogMode mode, QWidget *frame, int x, int y, GolfHandicapResetPtr reset,
        const GolfHandicapList &engine, QWidget *parent = nullptr);

    bool trimHandicapValue(const QString &text);
    void resetNewHandicap();
    void resetDate();
    bool isNewHandicapValid();
    float getNewHandicap() const;
    const ErrorMessage &getErrorMsg() const { return errorMsg; }

public slots:
    void newHandicap_focusLost();
    void newHandicap_focusGained();
    void dateChange_actionPerformed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend struct platform::Children<StandardHandicapAmendment>;

    StandardPanel *dateOuter;
    StandardLabel *dateLab;
    StandardTextField *date;
    StandardSmallButton *dateChange;
    StandardPanel *oldHandicapOuter;
    StandardLabel *oldHandicapLab;
    StandardTextField *oldHandicap;
    StandardPanel *newHandicapOuter;
    StandardLabel *newHandicapLab;
    StandardTextField *newHandicap;
    ErrorMessage errorMsg;
    GolfHandicapResetPtr handicapReset;
    DialogMode mode;
    QWidget *frame;
    const GolfHandicapList &handicapList;
    int x;
    int y;
};

} // namespace golf
