/*
 * Reads and writes one per-user settings key, with a new QSettings object for each call.
 */
#include "modTestSettings.h"

#include <QSettings>

namespace modTestSettings {
namespace {
const QString Key = QStringLiteral("Option/Run");
} // namespace

bool TipShown() {
    return SetTip(QStringLiteral("1"));
}

QString Tip() {
    return QSettings(QStringLiteral("Sunvane"), QStringLiteral("Sunvane")).value(Key).toString();
}

bool SetTip(const QString& Value) {
    QSettings Store(QStringLiteral("Sunvane"), QStringLiteral("Sunvane"));
    if (Value.isEmpty()) {
        Store.remove(Key);
    } else {
        Store.setValue(Key, Value);
    }
    // Writes the change out now, so that status() covers the storing and not only the call above.
    Store.sync();
    return Store.status() == QSettings::NoError;
}

} // namespace modTestSettings
