// A text box that tells when the focus has moved from it to another control
// of its own window: a click, Tab, Shift+Tab, an access key or the program
// moving the focus. A menu, a message box, a dialog or another application
// taking the focus is no such move; the box tells later, when the focus does
// go to another control.
#pragma once

#include <QColor>
#include <QLineEdit>

class clsTextBox : public QLineEdit {
    Q_OBJECT

public:
    // The box draws its own rounded panel in these colours: a style sheet
    // would do the same at the cost of Qt's whole style-sheet machinery in
    // memory.
    struct Look {
        QColor Back, Text, Border, FocusBorder, Selection, SelectedText;
    };

    clsTextBox(const Look& Colours, QWidget* Parent);

signals:
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    const Look m_Look;
};
