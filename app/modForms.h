// The program's two windows, each loaded when it is first needed, as the
// start-up and the splash ask for them.
#pragma once

class QWidget;
class frmMain;
class frmSplash;

namespace modForms {

// The main window, created (loaded, not shown) on first use.
frmMain& MainForm();
// The splash, created on first use; its timer runs from then on.
frmSplash& SplashForm();
// The window when it is loaded, otherwise nullptr.
frmMain* LoadedMain();
frmSplash* LoadedSplash();

// Moves Form, frame and all, to the middle of the screen it is on.
void CentreOnScreen(QWidget& Form);

// Destroys the splash, its window and its timer; nothing when it is not loaded.
void UnloadSplash();
// Destroys both windows; called before the application object goes away.
void UnloadAll();

} // namespace modForms
