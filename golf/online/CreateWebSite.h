#pragma once

#include "golf/online/WebPublishProgress.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/BackgroundThread.h"
#include "platform/Children.h"

#include <memory>

namespace golf {

class StandardButton;
class StandardWebHostDetails;
class WebSiteCreate;
class WebUpdateProgress;

// "Create Website": the web account's details and "Upload", which publishes
// the open file in the background while "Web Upload Progress..." shows
// how it goes.
class CreateWebSite : public StandardDialog
{
    Q_OBJECT

public:
    CreateWebSite(
        QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr currentFile);
    ~CreateWebSite() override;

    // The upload's first half, without waiting: the details committed, the
    // progress dialog made and placed, the run started.
    void startUpload();
    // Waits for the run to end. A run that ends with errors leaves them in
    // the program's log.
    void waitForRun();

public slots:
    virtual void Create_actionPerformed();
    virtual void Cancel_actionPerformed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend struct platform::Children<CreateWebSite>;

    GolfFilePtr currentFile;
    StandardWebHostDetails *jPanel1;
    StandardButton *Create;
    StandardButton *Cancel;
    WebUpdateProgress *progress = nullptr;
    std::unique_ptr<WebSiteCreate> run;
    platform::BackgroundWork<WebPublishOutcome> worker;
    bool passwordNoticeShown = false;
};

} // namespace golf
