#pragma once

#include "golf/ui/widgets/LockedLook.h"

#include <QWidget>

namespace golf {

class StandardPrintSubTitlePanel;

// A framed panel with free placement: the skin's etched border in the frame
// colour and an optional title bar across the top. Its look cannot be
// changed from outside.
class StandardFramePanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TITLEHEIGHT = 20;
    static constexpr int SMALLTITLEHEIGHT = 17;

    explicit StandardFramePanel(QWidget *parent = nullptr);

    void setSize(int width, int height);
    void setStandard();

    // Moves every child down by the bar's height, puts the title bar across
    // the top and grows the panel by the same height.
    void addLabel(const QString &text);
    void addSmallLabel(const QString &text);

    // The title bar, on which a caller may place buttons; null without one.
    StandardPrintSubTitlePanel *getTitle() const { return title; }
    // The bar's text; empty without a bar, where setting it does nothing.
    QString titleText() const;
    void setTitleText(const QString &text);

    // Refused: the frame is never filled.
    void setAutoFillBackground(bool) { }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void addTitle(const QString &text, bool small);

    StandardPrintSubTitlePanel *title = nullptr;
    LockedLook look { { QPalette::Window }, LockedLook::Font::Free };
};

} // namespace golf
