// Opening large .lgt files in the editor's window, timed inside the program:
// from the moment the Open dialog gives its path until the event loop has
// nothing left to do, beside the reader alone on the same file (no window, no
// pending-events hook) and the reader with the hook but no window. Run it on
// a real display (bench/window_open.sh does, under Xvfb):
//   window_open_bench RUNS FILE...
// For each file it prints one line: bytes, then the medians in milliseconds
// of the window's open, the reader alone and the reader with the hook.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "clsDialogs.h"
#include "clsLightingSet.h"
#include "frmMain.h"
#include "modPendingEvents.h"
#include "modPendingEventsHook.h"

namespace {

// Answers the Open dialog with one path and starts the clock as it does; any
// other dialog means that the run went wrong.
class clsOpenAnswer : public clsDialogs {
public:
    clsOpenAnswer(const QString& Path, QElapsedTimer& Clock) : m_Path(Path), m_Clock(Clock) {
        Install(this);
    }
    ~clsOpenAnswer() override { Install(nullptr); }
    clsOpenAnswer(const clsOpenAnswer&) = delete;
    clsOpenAnswer& operator=(const clsOpenAnswer&) = delete;

    Answer MessageBox(QWidget*, const QString& Text, const QString&, Buttons, Icon) override {
        std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(Text));
        std::exit(1);
    }
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&) override {
        m_Clock.start();
        return m_Path;
    }
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&,
                     const QString&) override {
        return {};
    }
    std::int32_t ChooseColor(QWidget*, std::int32_t) override { return -1; }

private:
    QString m_Path;
    QElapsedTimer& m_Clock;
};

// Runs the event loop until a zero timer fires: the posted events (the
// repaints among them) and the window system's events have all been handled.
void RunUntilIdle() {
    QEventLoop Loop;
    QTimer::singleShot(0, &Loop, &QEventLoop::quit);
    Loop.exec();
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    const std::size_t Middle = Values.size() / 2;
    return Values.size() % 2 != 0 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2;
}

double Ms(const QElapsedTimer& Clock) {
    return static_cast<double>(Clock.nsecsElapsed()) / 1e6;
}

double WindowOpen(frmMain& Window, const QString& Path) {
    QElapsedTimer Clock;
    clsOpenAnswer Answer(Path, Clock);
    Window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    RunUntilIdle();
    return Ms(Clock);
}

double ReaderAlone(const std::string& Path) {
    clsLightingSet Set;
    Set.sFilePath(Path);
    QElapsedTimer Clock;
    Clock.start();
    if (!Set.ReadLightFile()) {
        std::fprintf(stderr, "cannot read %s\n", Path.c_str());
        std::exit(1);
    }
    return Ms(Clock);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sunvane"));
    QApplication::setOrganizationName(QStringLiteral("Sunvane"));
    const QStringList Arguments = QApplication::arguments();
    const int Runs = Arguments.size() > 2 ? Arguments.at(1).toInt() : 0;
    if (Runs < 1) {
        std::fprintf(stderr, "usage: window_open_bench RUNS FILE...\n");
        return 2;
    }

    frmMain Window;
    Window.show();
    // The start-up steps run from the event loop once the window is shown.
    while (Window.windowTitle() != QStringLiteral("Sunvane : NEW")) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    RunUntilIdle();

    for (int File = 2; File < Arguments.size(); ++File) {
        const QString Path = Arguments.at(File);
        std::vector<double> Open, Alone, Hooked;
        for (int Run = 0; Run < Runs; ++Run) {
            modPendingEventsHook::Install();
            Open.push_back(WindowOpen(Window, Path));
            Hooked.push_back(ReaderAlone(Path.toStdString()));
            modPendingEvents::SetPendingEventsHook(nullptr);
            Alone.push_back(ReaderAlone(Path.toStdString()));
        }
        std::printf("%llu %.2f %.2f %.2f\n",
                    static_cast<unsigned long long>(std::filesystem::file_size(Path.toStdString())),
                    Median(Open), Median(Alone), Median(Hooked));
        std::fflush(stdout);
    }
    return 0;
}
