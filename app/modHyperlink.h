// The program's web address and the link labels that show it.
#pragma once

#include <QString>

class QColor;
class QRect;
class QWidget;
class clsLabel;

namespace modHyperlink {

// The one web address, fixed when the program is built. Both link labels show
// it and every call of OpenHyperlink is given it.
const QString& WebAddress();

// Asks the user's web browser to open Address; an address without a scheme
// is taken as https. Whether the browser could be started is not looked at:
// there is nothing the user could do about it here.
void OpenHyperlink(const QString& Address);

// A label showing the web address in the link font, underlined, with the
// pointing-hand cursor (hot spot at the fingertip).
clsLabel* AddLinkLabel(QWidget* Parent, const QColor& TextColour, const QRect& Geometry);

} // namespace modHyperlink
