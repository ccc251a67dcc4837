/*
 * Stands in for the user in tests by answering dialog calls from queues filled beforehand. Each
 * dialog method first appends a record of its arguments to the shared call list, then takes its
 * reply through Next, which falls back to a cancelling reply when the queue is empty. The
 * constructor and destructor switch the installed dialogs, so one object should live at a time.
 */
#include "clsFakeDialogs.h"

namespace {

// The next queued answer, or Fallback when the test queued none.
template <typename T> T Next(QQueue<T>& Queue, const T& Fallback, int& Unexpected) {
    // An empty queue never blocks the test; the miss is only counted, so a test has to look at
    // Unexpected() to notice it.
    if (Queue.isEmpty()) {
        ++Unexpected;
        return Fallback;
    }
    return Queue.dequeue();
}

} // namespace

clsFakeDialogs::clsFakeDialogs() {
    clsDialogs::Install(this);
}

clsFakeDialogs::~clsFakeDialogs() {
    clsDialogs::Install(nullptr);
}

QList<clsFakeDialogs::Call> clsFakeDialogs::CallsOf(Kind What) const {
    QList<Call> Found;
    for (const Call& Each : m_Calls) {
        if (Each.What == What) {
            Found.append(Each);
        }
    }
    return Found;
}

// Tells only that nothing is left over; calls that found an empty queue show up in Unexpected()
// instead.
bool clsFakeDialogs::AllUsed() const {
    return m_Answers.isEmpty() && m_OpenFiles.isEmpty() && m_SaveFiles.isEmpty() &&
           m_Colours.isEmpty();
}

// Drops unused replies along with the records, so counts start from zero for the next command.
void clsFakeDialogs::Clear() {
    m_Answers.clear();
    m_OpenFiles.clear();
    m_SaveFiles.clear();
    m_Colours.clear();
    m_Calls.clear();
    m_Unexpected = 0;
}

clsDialogs::Answer clsFakeDialogs::MessageBox(QWidget* Owner, const QString& Text,
                                              const QString& Title, Buttons ButtonSet, Icon Kind) {
    m_Calls.append({.What = Kind::MessageBox,
                    .Owner = Owner,
                    .Text = Text,
                    .Title = Title,
                    .ButtonSet = ButtonSet,
                    .IconKind = Kind});
    return Next(m_Answers, ButtonSet == Buttons::Ok ? Answer::Ok : Answer::Cancel, m_Unexpected);
}

QString clsFakeDialogs::OpenFile(QWidget* Owner, const QString& Title, const QString& Filter,
                                 const QString& StartDir) {
    m_Calls.append({.What = Kind::OpenFile,
                    .Owner = Owner,
                    .Title = Title,
                    .Filter = Filter,
                    .StartDir = StartDir});
    return Next(m_OpenFiles, QString(), m_Unexpected);
}

QString clsFakeDialogs::SaveFile(QWidget* Owner, const QString& Title, const QString& Filter,
                                 const QString& StartDir, const QString& DefExt) {
    m_Calls.append({.What = Kind::SaveFile,
                    .Owner = Owner,
                    .Title = Title,
                    .Filter = Filter,
                    .StartDir = StartDir,
                    .DefExt = DefExt});
    return Next(m_SaveFiles, QString(), m_Unexpected);
}

std::int32_t clsFakeDialogs::ChooseColor(QWidget* Owner, std::int32_t Initial) {
    m_Calls.append({.What = Kind::ChooseColor, .Owner = Owner, .Initial = Initial});
    // Black is 0, so cancelling needs a value outside the colours.
    return Next(m_Colours, std::int32_t{-1}, m_Unexpected);
}
