// Scripted dialogs for tests: each kind answers from its own queue, and every
// call is recorded with its arguments. Creating one installs it; destroying
// it puts the real dialogs back.
#pragma once

#include <QList>
#include <QQueue>
#include <QString>
#include <cstdint>

#include "clsDialogs.h"

class clsFakeDialogs : public clsDialogs {
public:
    enum class Kind { MessageBox, OpenFile, SaveFile, ChooseColor };

    struct Call {
        Kind What = Kind::MessageBox;
        QWidget* Owner = nullptr;
        QString Text{}; // message boxes
        QString Title{};
        QString Filter{}; // file dialogs
        QString StartDir{};
        QString DefExt{};
        Buttons ButtonSet = Buttons::Ok;
        Icon IconKind = Icon::None;
        std::int32_t Initial = -1; // colour dialog
    };

    clsFakeDialogs();
    ~clsFakeDialogs() override;
    clsFakeDialogs(const clsFakeDialogs&) = delete;
    clsFakeDialogs& operator=(const clsFakeDialogs&) = delete;

    // When a queue is empty the dialog is cancelled (a message box gives
    // Cancel, or Ok when it has only that button), and the call counts as
    // unexpected.
    void QueueAnswer(Answer Reply) { m_Answers.enqueue(Reply); }
    void QueueOpenFile(const QString& Path) { m_OpenFiles.enqueue(Path); }
    void QueueSaveFile(const QString& Path) { m_SaveFiles.enqueue(Path); }
    void QueueColor(std::int32_t Colour) { m_Colours.enqueue(Colour); }

    const QList<Call>& Calls() const { return m_Calls; }
    QList<Call> CallsOf(Kind What) const;
    int Unexpected() const { return m_Unexpected; }
    // Every queued answer has been given.
    bool AllUsed() const;
    void Clear();

    Answer MessageBox(QWidget* Owner, const QString& Text, const QString& Title, Buttons ButtonSet,
                      Icon Kind) override;
    QString OpenFile(QWidget* Owner, const QString& Title, const QString& Filter,
                     const QString& StartDir) override;
    QString SaveFile(QWidget* Owner, const QString& Title, const QString& Filter,
                     const QString& StartDir, const QString& DefExt) override;
    std::int32_t ChooseColor(QWidget* Owner, std::int32_t Initial) override;

private:
    QQueue<Answer> m_Answers;
    QQueue<QString> m_OpenFiles;
    QQueue<QString> m_SaveFiles;
    QQueue<std::int32_t> m_Colours;
    QList<Call> m_Calls;
    int m_Unexpected = 0;
};
