/*
 * Owns the two windows through two file-level pointers. MainForm and SplashForm create on demand,
 * while the Loaded functions only look, so they suit code that must not bring a window into being.
 */
#include "modForms.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <memory>

#include "frmMain.h"
#include "frmSplash.h"

namespace modForms {
namespace {

std::unique_ptr<frmMain> Main;
std::unique_ptr<frmSplash> Splash;

} // namespace

frmMain& MainForm() {
    if (!Main) {
        Main = std::make_unique<frmMain>();
    }
    return *Main;
}

frmSplash& SplashForm() {
    if (!Splash) {
        Splash = std::make_unique<frmSplash>();
    }
    return *Splash;
}

frmMain* LoadedMain() {
    return Main.get();
}

frmSplash* LoadedSplash() {
    return Splash.get();
}

void CentreOnScreen(QWidget& Form) {
    QScreen* Screen = Form.screen() ? Form.screen() : QGuiApplication::primaryScreen();
    if (Screen == nullptr) {
        return;
    }
    // The frame's size is used because move() places the frame's corner, not that of the drawing
    // area.
    Form.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Form.frameGeometry().size(),
                                  Screen->availableGeometry())
                  .topLeft());
}

void UnloadSplash() {
    Splash.reset();
}

// Asking for a window after this would create a new one.
void UnloadAll() {
    Splash.reset();
    Main.reset();
}

} // namespace modForms
