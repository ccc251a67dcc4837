// Per-user settings, by application, section and key.
#pragma once

#include <QString>

namespace modSettings {

// The text stored under Section/Key for AppName, or Default when there is none.
QString GetSetting(const QString& AppName, const QString& Section, const QString& Key,
                   const QString& Default);

void SaveSetting(const QString& AppName, const QString& Section, const QString& Key,
                 const QString& Value);

} // namespace modSettings
