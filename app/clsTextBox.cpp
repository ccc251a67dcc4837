#include "clsTextBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

clsTextBox::clsTextBox(const Look& Colours, QWidget* Parent) : QLineEdit(Parent), m_Look(Colours) {
    setFrame(false);
    // The edge and one pixel of air on either side of the text.
    setTextMargins(2, 1, 2, 1);
    QPalette Palette = palette();
    // The panel below the text is painted here, not by the style.
    Palette.setColor(QPalette::Base, Qt::transparent);
    Palette.setColor(QPalette::Text, m_Look.Text);
    Palette.setColor(QPalette::Highlight, m_Look.Selection);
    Palette.setColor(QPalette::HighlightedText, m_Look.SelectedText);
    setPalette(Palette);
}

void clsTextBox::paintEvent(QPaintEvent* Event) {
    {
        QPainter Painter(this);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setPen(QPen(hasFocus() ? m_Look.FocusBorder : m_Look.Border, 1.0));
        Painter.setBrush(m_Look.Back);
        Painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
    }
    QLineEdit::paintEvent(Event);
}

void clsTextBox::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    switch (Event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        break;
    default:
        // Popup, menu bar and window activation: the focus comes back here.
        return;
    }
    // Qt has already made the new widget the focus widget when it tells the
    // old one; clearFocus() leaves none.
    const QWidget* Now = QApplication::focusWidget();
    if (Now == nullptr || Now == this || Now->window() != window()) {
        return;
    }
    emit LostFocus();
}
