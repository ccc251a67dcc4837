#include "frmSplash.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "clsLabel.h"
#include "frmMain.h"
#include "modApp.h"
#include "modForms.h"
#include "modHyperlink.h"
#include "modMain.h"

namespace {

constexpr int ClientWidth = 300;
constexpr int ClientHeight = 200;

// The link starts below the version and runs on past the right edge, where
// the window cuts it off.
const QRect LinkGeometry(152, 180, 257, 17);
const QColor LinkColour(192, 192, 192);

} // namespace

frmSplash::frmSplash(QWidget* Parent)
    : QWidget(Parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_Picture(modApp::Picture(QStringLiteral("splash.png"))) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    setWindowIcon(modApp::Icon());
    setFixedSize(ClientWidth, ClientHeight);

    m_lblHyperLink = modHyperlink::AddLinkLabel(this, LinkColour, LinkGeometry);
    connect(m_lblHyperLink, &clsLabel::Click, this, &frmSplash::lblHyperLink_Click);

    m_timTimer = new QTimer(this);
    m_timTimer->setObjectName(QStringLiteral("timTimer"));
    m_timTimer->setInterval(IntervalMs);
    // A coarse timer may fire up to 5 % early.
    m_timTimer->setTimerType(Qt::PreciseTimer);
    connect(m_timTimer, &QTimer::timeout, this, &frmSplash::EndSplash);
    m_timTimer->start();
}

void frmSplash::EndSplash() {
    if (m_Ended) {
        return;
    }
    m_Ended = true;
    m_timTimer->stop();
    modForms::MainForm().show();
    hide();
}

void frmSplash::Form_Click() {
    EndSplash();
}

void frmSplash::lblHyperLink_Click() {
    Form_Click();
    // Read by the main window's start-up steps, which run only after this
    // handler has returned to the event loop.
    modMain::bOpenSite = true;
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    if (m_Picture.isNull()) {
        Painter.fillRect(rect(), QColor(40, 28, 16));
    } else {
        Painter.drawPixmap(0, 0, m_Picture);
    }
}

void frmSplash::mousePressEvent(QMouseEvent* Event) {
    m_Click.Press(*Event);
    QWidget::mousePressEvent(Event);
}

void frmSplash::mouseReleaseEvent(QMouseEvent* Event) {
    const bool Clicked = m_Click.Release(*Event, rect());
    QWidget::mouseReleaseEvent(Event);
    if (Clicked) {
        Form_Click();
    }
}

void frmSplash::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (Event->spontaneous()) {
        return;
    }
    modForms::CentreOnScreen(*this);
}
