// A label that can be clicked, such as a web link: transparent, so that the
// window's picture shows through, and with a mouse pointer of its own.
#pragma once

#include <QLabel>

#include "clsClick.h"

class clsLabel : public QLabel {
    Q_OBJECT

public:
    explicit clsLabel(const QString& Caption, QWidget* Parent = nullptr);

signals:
    // A left click: pressed and released over the label.
    void Click();

protected:
    // The label keeps its clicks: they never reach the window below it.
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    clsClick m_Click;
};
