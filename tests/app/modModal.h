// Answering a real modal dialog from a test: the dialog's exec() blocks, so
// the answer comes from a timer running inside its event loop.
#pragma once

#include <functional>

class QWidget;

namespace modModal {

// Calls Answer once with the active modal widget as soon as there is one
// (looking every 10 ms, for at most about 10 s).
void WhenShown(std::function<void(QWidget*)> Answer);

} // namespace modModal
