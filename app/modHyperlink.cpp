/*
 * Supplies the address built into the program, hands addresses to the desktop's browser, and
 * builds the label that displays the built-in one. The label only looks like a link: nothing here
 * connects a click to OpenHyperlink, so the window holding it has to do that.
 */
#include "modHyperlink.h"

#include <QCursor>
#include <QDesktopServices>
#include <QPixmap>
#include <QUrl>

#include "clsLabel.h"
#include "modApp.h"

namespace modHyperlink {

const QString& WebAddress() {
    static const QString Address = QStringLiteral(SUNVANE_WEB_ADDRESS);
    return Address;
}

void OpenHyperlink(const QString& Address) {
    QUrl Url(Address, QUrl::StrictMode);
    // A bare host name parses as a relative URL without a scheme, so it is parsed again with the
    // prefix.
    if (Url.scheme().isEmpty()) {
        Url = QUrl(QStringLiteral("https://") + Address, QUrl::StrictMode);
    }
    QDesktopServices::openUrl(Url);
}

clsLabel* AddLinkLabel(QWidget* Parent, const QColor& TextColour, const QRect& Geometry) {
    auto* Label = new clsLabel(WebAddress(), Parent);
    Label->setObjectName(QStringLiteral("lblHyperLink"));
    Label->setGeometry(Geometry);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QFont Font;
    Font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    Font.setStyleHint(QFont::SansSerif);
    Font.setPointSizeF(9.75);
    Font.setUnderline(true);
    Label->setFont(Font);

    QPalette Palette = Label->palette();
    Palette.setColor(QPalette::WindowText, TextColour);
    Label->setPalette(Palette);

    const QPixmap Hand = modApp::Picture(QStringLiteral("hand.png"));
    // The hot spot (4, 0) belongs to hand.png; the system's own hand is used when that picture
    // cannot be loaded.
    Label->setCursor(Hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(Hand, 4, 0));
    return Label;
}

} // namespace modHyperlink
