// The one way the window reaches message boxes and the file and colour
// dialogs, so that tests can answer them in place of a person.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

class clsDialogs {
public:
    enum class Buttons { Ok, YesNoCancel };
    enum class Icon { None, Information, Warning };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~clsDialogs() = default;

    // Modal for the program; the caller waits. Yes is the default button of
    // YesNoCancel; Escape and the close box answer Cancel (Ok for Buttons::Ok).
    virtual Answer MessageBox(QWidget* Owner, const QString& Text, const QString& Title,
                              Buttons ButtonSet, Icon Kind) = 0;

    // The full path the user confirmed, or "" for Cancel and the close box.
    // Filter is a single pattern such as "*.lgt". SaveFile asks before it
    // gives back a file that exists. Neither reads a file to show it.
    virtual QString OpenFile(QWidget* Owner, const QString& Title, const QString& Filter,
                             const QString& StartDir) = 0;
    virtual QString SaveFile(QWidget* Owner, const QString& Title, const QString& Filter,
                             const QString& StartDir, const QString& DefExt) = 0;

    // Initial and the result are red + 256 * green + 65536 * blue; -1: none chosen.
    virtual std::int32_t ChooseColor(QWidget* Owner, std::int32_t Initial) = 0;

    // The real Qt dialogs unless a test installed others.
    static clsDialogs& Current();
    // Not owned; nullptr restores the real ones.
    static void Install(clsDialogs* Dialogs);
};
