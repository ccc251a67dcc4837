// The window the program starts with: a picture with the title and version
// and the web link. It ends after four seconds or at the first click on it,
// and then the main window comes up.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "clsClick.h"

class QTimer;
class clsLabel;

class frmSplash : public QWidget {
    Q_OBJECT

public:
    // How long the splash stays when nobody clicks it.
    static constexpr int IntervalMs = 4000;

    // The timer runs from here on.
    explicit frmSplash(QWidget* Parent = nullptr);

    QTimer* timTimer() const { return m_timTimer; }
    clsLabel* lblHyperLink() const { return m_lblHyperLink; }

    // Stops the timer, shows the main window and hides the splash. Runs once:
    // a second call, however it comes, does nothing.
    void EndSplash();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void Form_Click();
    void lblHyperLink_Click();

    QPixmap m_Picture;
    QTimer* m_timTimer = nullptr;
    clsLabel* m_lblHyperLink = nullptr;
    clsClick m_Click;
    bool m_Ended = false;
};
