// A picture box in pixel scale that keeps what is drawn on it: the drawing
// lives in an image that is painted again on every repaint.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "clsClick.h"

class clsPictureBox : public QWidget {
    Q_OBJECT

public:
    explicit clsPictureBox(QWidget* Parent = nullptr);

    // Sets the point (X, Y) of the drawing area to Colour (red + 256 * green +
    // 65536 * blue); points outside the drawing area are dropped.
    void PSet(int X, int Y, std::int32_t Colour);

    // What is drawn, the size of the drawing area.
    QImage Picture() const;

signals:
    // A left click: pressed and released over the box. The box has taken the
    // focus before, so a value box being edited has been left first.
    void Click();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // A hidden widget learns its new size before it gets a resize event, so
    // the picture follows the size whenever it is used.
    void FitPictureToSize() const;

    mutable QImage m_Picture;
    clsClick m_Click;
};
