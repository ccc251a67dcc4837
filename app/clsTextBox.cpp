#include "clsTextBox.h"

#include <QApplication>
#include <QFocusEvent>

clsTextBox::clsTextBox(QWidget* Parent) : QLineEdit(Parent) {}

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
