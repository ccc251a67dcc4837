#include "clsFakeDialogs.h"

namespace {

// The next queued answer, or Fallback when the test queued none.
template <typename T> T Next(QQueue<T>& Queue, const T& Fallback, int& Unexpected) {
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

bool clsFakeDialogs::AllUsed() const {
    return m_Answers.isEmpty() && m_OpenFiles.isEmpty() && m_SaveFiles.isEmpty() &&
           m_Colours.isEmpty();
}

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
    Call Made;
    Made.What = Kind::MessageBox;
    Made.Owner = Owner;
    Made.Text = Text;
    Made.Title = Title;
    Made.ButtonSet = ButtonSet;
    Made.IconKind = Kind;
    m_Calls.append(Made);
    return Next(m_Answers, ButtonSet == Buttons::Ok ? Answer::Ok : Answer::Cancel, m_Unexpected);
}

QString clsFakeDialogs::OpenFile(QWidget* Owner, const QString& Title, const QString& Filter,
                                 const QString& StartDir) {
    Call Made;
    Made.What = Kind::OpenFile;
    Made.Owner = Owner;
    Made.Title = Title;
    Made.Filter = Filter;
    Made.StartDir = StartDir;
    m_Calls.append(Made);
    return Next(m_OpenFiles, QString(), m_Unexpected);
}

QString clsFakeDialogs::SaveFile(QWidget* Owner, const QString& Title, const QString& Filter,
                                 const QString& StartDir, const QString& DefExt) {
    Call Made;
    Made.What = Kind::SaveFile;
    Made.Owner = Owner;
    Made.Title = Title;
    Made.Filter = Filter;
    Made.StartDir = StartDir;
    Made.DefExt = DefExt;
    m_Calls.append(Made);
    return Next(m_SaveFiles, QString(), m_Unexpected);
}

std::int32_t clsFakeDialogs::ChooseColor(QWidget* Owner, std::int32_t Initial) {
    Call Made;
    Made.What = Kind::ChooseColor;
    Made.Owner = Owner;
    Made.Initial = Initial;
    m_Calls.append(Made);
    return Next(m_Colours, std::int32_t{-1}, m_Unexpected);
}
