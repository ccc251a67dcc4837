// The dialogs of clsDialogs on Qt's own (non-native) widgets, which behave the
// same on every desktop and can be driven from tests.
#pragma once

#include "clsDialogs.h"

class clsQtDialogs : public clsDialogs {
public:
    Answer MessageBox(QWidget* Owner, const QString& Text, const QString& Title, Buttons ButtonSet,
                      Icon Kind) override;
    QString OpenFile(QWidget* Owner, const QString& Title, const QString& Filter,
                     const QString& StartDir) override;
    QString SaveFile(QWidget* Owner, const QString& Title, const QString& Filter,
                     const QString& StartDir, const QString& DefExt) override;
    std::int32_t ChooseColor(QWidget* Owner, std::int32_t Initial) override;
};
