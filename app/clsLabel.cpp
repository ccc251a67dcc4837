/*
 * Passes presses and releases to m_Click and emits Click last, once the event is accepted and the
 * press cleared.
 */
#include "clsLabel.h"

#include <QMouseEvent>

clsLabel::clsLabel(const QString& Caption, QWidget* Parent) : QLabel(Caption, Parent) {
    setAutoFillBackground(false);
}

void clsLabel::mousePressEvent(QMouseEvent* Event) {
    m_Click.Press(*Event);
    Event->accept();
}

void clsLabel::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (m_Click.Release(*Event, rect())) {
        emit Click();
    }
}
