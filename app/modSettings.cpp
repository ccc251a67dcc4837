/*
 * Opens a store for each call, with AppName as both organisation and application name, so reads
 * and writes meet in the same place.
 */
#include "modSettings.h"

#include <QSettings>

namespace modSettings {

QString GetSetting(const QString& AppName, const QString& Section, const QString& Key,
                   const QString& Default) {
    QSettings Store(AppName, AppName);
    return Store.value(Section + "/" + Key, Default).toString();
}

void SaveSetting(const QString& AppName, const QString& Section, const QString& Key,
                 const QString& Value) {
    QSettings Store(AppName, AppName);
    Store.setValue(Section + "/" + Key, Value);
    // Writes the change out before returning instead of leaving it to Qt's later flush.
    Store.sync();
}

} // namespace modSettings
