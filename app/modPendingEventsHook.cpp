#include "modPendingEventsHook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <utility>

#include "modPendingEvents.h"

namespace modPendingEventsHook {

namespace {
constexpr qint64 IntervalMs = 20;
// The splitter takes a turn per character: reading the clock at every turn
// would cost more than the splitting, so only every 256th turn looks at it.
constexpr std::size_t TurnsPerClockCheck = 256;

std::function<void()> BeforePass;
int PassDepth = 0;
} // namespace

void ProcessPendingEvents(std::size_t Turns) {
    static QElapsedTimer SinceLast;
    static std::size_t TurnsSinceCheck = 0;
    TurnsSinceCheck += Turns;
    if (TurnsSinceCheck < TurnsPerClockCheck) {
        return;
    }
    TurnsSinceCheck = 0;
    if (SinceLast.isValid() && SinceLast.elapsed() < IntervalMs) {
        return;
    }
    SinceLast.start();
    RunPass();
}

void RunPass() {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    if (BeforePass) {
        BeforePass();
    }
    ++PassDepth;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --PassDepth;
}

std::function<void()> SetBeforePass(std::function<void()> Handler) {
    return std::exchange(BeforePass, std::move(Handler));
}

bool InPass() {
    return PassDepth > 0;
}

void Install() {
    modPendingEvents::SetPendingEventsHook(&ProcessPendingEvents);
}

} // namespace modPendingEventsHook
