// The per-user settings as the window tests want them.
#pragma once

#include <QString>

namespace modTestSettings {

// Stores "1" under the tip's key, as after a first start, so that a window
// test's first show does not raise the one-time tip. Gives false when the
// setting could not be stored.
bool TipShown();

// The tip's stored value; Set stores one, an empty text removes the key.
QString Tip();
bool SetTip(const QString& Value);

} // namespace modTestSettings
