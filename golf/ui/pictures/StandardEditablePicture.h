#pragma once

#include "golf/model/GolfPicture.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

namespace golf {

class StandardButton;
class StandardPicture;

// A picture box with a "Change Image" button below it that loads a GIF or
// JPEG file, scaled to fit the box. Showing a picture never changes it: the
// box shows a fitted copy, and the panel's picture is the one it was given
// until "Change Image" loads a new one.
class StandardEditablePicture : public StandardFramePanel
{
    Q_OBJECT

public:
    // `frame` owns the file chooser and the messages.
    StandardEditablePicture(QWidget *frame, GolfPicturePtr picture, int w, int h, QWidget *parent = nullptr);

    // Shows the picture (none when null or empty) fitted into w x h; the
    // picture itself is kept as given.
    void setPicture(GolfPicturePtr picture);
    // The picture given, or the one "Change Image" loaded since.
    const GolfPicturePtr &getPicture() const { return picture; }
    bool isPictureLoaded() const { return pictureLoaded; }

    // Reads the file into a new picture, which becomes the panel's picture;
    // a file that is no readable image, or whose image is beyond reason,
    // gives "File Error" and keeps the picture.
    bool loadPicture(const QString &path);

    // Read-only panels show the picture with "Change Image" disabled.
    void setEditable(bool editable);

public slots:
    void changePicture_actionPerformed();

private:
    friend struct platform::Children<StandardEditablePicture>;

    void showFitted(const GolfPicture *source);

    GolfPicturePtr picture;
    bool pictureLoaded = false;
    StandardPicture *picturePanel;
    StandardButton *changePicture;
    int w;
    int h;
    QWidget *frame;
};

} // namespace golf
