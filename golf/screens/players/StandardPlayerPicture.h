#pragma once

#include "golf/model/GolfPlayer.h"

#include <QWidget>

namespace golf {

// The player's photo frame: his photo scaled to 54 x 65, or the skin's
// unknown-player picture, inside a one-pixel outline.
class StandardPlayerPicture : public QWidget
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 55;
    static constexpr int HEIGHT = 66;

    explicit StandardPlayerPicture(QWidget *parent = nullptr);

    // Keeps the player itself, not a copy, and repaints.
    void changePlayer(GolfPlayerPtr player);
    const GolfPlayerPtr &getPlayer() const { return Player; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GolfPlayerPtr Player;
};

} // namespace golf
