#pragma once

#include "golf/model/GolfPicture.h"
#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

class StandardButton;
class StandardPicture;

// A picture box with a "Change Image" button below it that loads a GIF or
// JPEG file into the edited picture, scaled to fit the box.
class StandardEditablePicture : public StandardFramePanel
{
    Q_OBJECT

public:
    // `frame` owns the file chooser and the messages.
    StandardEditablePicture(QWidget *frame, GolfPicturePtr picture, int w, int h, QWidget *parent = nullptr);

    // Makes it the edited picture (a new empty one when null), fits its image
    // into w x h and shows it.
    void setPicture(GolfPicturePtr picture);
    const GolfPicturePtr &getPicture() const { return picture; }

    // Reads the file into the picture; a file that is no readable image, or
    // whose image is beyond reason, gives "File Error" and keeps the picture.
    bool loadPicture(const QString &path);

    StandardPicture *getPicturePanel() const { return picturePanel; }
    StandardButton *getChangePicture() const { return changePicture; }

public slots:
    void changePicture_actionPerformed();

private:
    GolfPicturePtr picture;
    StandardPicture *picturePanel;
    StandardButton *changePicture;
    int w;
    int h;
    QWidget *frame;
};

} // namespace golf
