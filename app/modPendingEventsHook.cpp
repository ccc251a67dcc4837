#include "modPendingEventsHook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <utility>

#include "modPendingEvents.h"

namespace modPendingEventsHook {

namespace {
constexpr qint64 IntervalMs = 20;
// The splitter calls once per character: reading the clock on every call
// would cost more than the splitting, so only every 256th call looks at it.
constexpr unsigned CallsPerClockCheck = 256;

std::function<void()> BeforePass;
int PassDepth = 0;
} // namespace

void ProcessPendingEvents() {
    static QElapsedTimer SinceLast;
    static unsigned Calls = 0;
    if (++Calls % CallsPerClockCheck != 0) {
        return;
    }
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
