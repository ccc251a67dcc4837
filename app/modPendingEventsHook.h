// Lets the window repaint while a long file read is under way.
#pragma once

#include <cstddef>
#include <functional>

namespace modPendingEventsHook {

// Gives the lighting-set library a pending-events hook that runs Qt's queued
// events, timers and paints, but holds back keyboard and mouse input until the
// read has ended: no command or edit can run in the middle of a read. The real
// work happens at most every 20 ms; the calls in between only count, and look
// at the clock now and then.
void Install();

// The hook itself, for Turns turns of the splitter's scan.
void ProcessPendingEvents(std::size_t Turns);

// One pass, whatever the time: the handler given to SetBeforePass, then Qt's
// pending events other than user input.
void RunPass();

// Handler runs at the start of every pass, before any event is handled (an
// empty one: nothing). Gives the handler it replaces.
std::function<void()> SetBeforePass(std::function<void()> Handler);

// True while a pass runs, in whatever it calls too.
bool InPass();

} // namespace modPendingEventsHook
