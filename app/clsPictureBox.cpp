/*
 * Keeps a widget's drawing in an image and copies it to the screen on each repaint. Painting,
 * setting points and handing out the picture first fit the image to the widget's size, so none of
 * them waits for a resize event. m_Click decides whether a mouse release becomes a Click.
 */
#include "clsPictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "modColorValue.h"

namespace {
// The light grey a box shows until something is drawn on it.
const QColor DesignBackColour(224, 224, 224);
} // namespace

clsPictureBox::clsPictureBox(QWidget* Parent) : QWidget(Parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the background, so paintEvent must cover the whole widget; the fitted
    // image does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitPictureToSize();
}

QImage clsPictureBox::Picture() const {
    FitPictureToSize();
    return m_Picture;
}

void clsPictureBox::PSet(int X, int Y, std::int32_t Colour) {
    FitPictureToSize();
    if (X < 0 || Y < 0 || X >= m_Picture.width() || Y >= m_Picture.height()) {
        return;
    }
    std::int32_t Red = 0, Green = 0, Blue = 0;
    modColorValue::SplitRGB(Colour, Red, Green, Blue);
    m_Picture.setPixel(X, Y, qRgb(Red, Green, Blue));
    update(X, Y, 1, 1);
}

void clsPictureBox::paintEvent(QPaintEvent*) {
    FitPictureToSize();
    QPainter Painter(this);
    Painter.drawImage(0, 0, m_Picture);
    if (hasFocus()) {
        // A dotted rectangle that stands out on light and dark swatches alike.
        const QColor Centre = m_Picture.isNull()
                                  ? DesignBackColour
                                  : QColor(m_Picture.pixel(m_Picture.rect().center()));
        Painter.setPen(QPen(Centre.lightness() > 128 ? Qt::black : Qt::white, 1, Qt::DotLine));
        // The outline reaches one pixel past the rectangle's width: a 21-pixel box gets its lines
        // at 1 and 19.
        Painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void clsPictureBox::FitPictureToSize() const {
    if (m_Picture.size() == size()) {
        return;
    }
    // Keep what was drawn; a new part shows the design back colour.
    QImage Resized(size(), QImage::Format_RGB32);
    Resized.fill(DesignBackColour);
    // Shrinking crops for good: after 21 to 10 pixels and back, the outer part is grey.
    if (!m_Picture.isNull()) {
        QPainter Painter(&Resized);
        Painter.drawImage(0, 0, m_Picture);
    }
    m_Picture = Resized;
}

void clsPictureBox::mousePressEvent(QMouseEvent* Event) {
    m_Click.Press(*Event);
    QWidget::mousePressEvent(Event);
}

void clsPictureBox::mouseReleaseEvent(QMouseEvent* Event) {
    const bool Clicked = m_Click.Release(*Event, rect());
    QWidget::mouseReleaseEvent(Event);
    // Comes last, since a slot may open a modal dialog and return much later.
    if (Clicked) {
        emit Click();
    }
}

void clsPictureBox::focusInEvent(QFocusEvent* Event) {
    update();
    QWidget::focusInEvent(Event);
}

void clsPictureBox::focusOutEvent(QFocusEvent* Event) {
    update();
    QWidget::focusOutEvent(Event);
}
