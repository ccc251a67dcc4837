// The editor's main window: the view of the one open lighting set, with its
// value boxes, colour swatches, menus and the commands New, Open, Save, Quit
// and About.
#pragma once

#include <QMainWindow>
#include <array>

#include "clsDeferredBoxes.h"
#include "clsLightingSet.h"
#include "clsLightingSetView.h"

class QLineEdit;
class clsLabel;
class clsPictureBox;
class clsTextBox;

class frmMain : public QMainWindow, private clsLightingSetView {
    Q_OBJECT

public:
    explicit frmMain(QWidget* Parent = nullptr);
    ~frmMain() override;

    clsLightingSet& Document() { return m_Document; }

    QLineEdit* txtSet() const;
    QLineEdit* txtColor(int Index) const;
    clsPictureBox* picColor(int Index) const;

    // Writes the set, asking for a name first when it has no path yet; the
    // value box being edited is cleaned first, as leaving it would. When the
    // set's own file cannot be written, the Save dialog follows the warning.
    // Gives true when nothing was written: a Save dialog was cancelled or the
    // write failed (then sFilePath is as it was before and the user has been
    // told why).
    bool SaveLightFile();

    // Asks for a file and reads it. Gives true when nothing changed: the Open
    // dialog was cancelled or the file could not be read (then the document,
    // its path and the caption are as they were and the user has been told).
    bool OpenLightFile();

protected:
    void showEvent(QShowEvent* Event) override;
    // Quit and the close box: the save-changes question first.
    void closeEvent(QCloseEvent* Event) override;

private:
    void CreateControls(QWidget* Client);
    void CreateFrame(QWidget* Client);
    void CreateMenus();
    void SetFocusOrder();
    void Bind();

    // The start-up steps, run once from the event loop after the first show:
    // a new set, the one-time tip, the web address when the splash's link
    // asked for it, and the splash unloaded.
    void FirstActivate();

    // True when the command may go on: nothing unsaved, No, or Yes and the
    // set was written.
    bool SaveChangesQuestion();
    // True for a successful read or write; otherwise puts PathBefore back
    // into the document and tells the user which file failed and why.
    bool Succeeded(const FileResult& Result, const std::string& PathBefore);
    // Asks for a name with the Save dialog and writes the set there. True
    // when written.
    bool SaveUnderChosenName();
    // Makes Path the set's path, cleans the box being edited and writes the
    // set. True when written; otherwise as Succeeded. PathBefore is a copy:
    // the caller may pass the path that this replaces.
    bool WriteLightFileTo(const std::string& Path, std::string PathBefore);
    // Runs the value rules of the value box that has this window's focus.
    void CleanFocusedBox();

    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuQuit_Click();
    void mnuAbout_Click();
    void picColor_Click(int Index);
    void lblHyperLink_Click();

    // The document's events.
    void SlotChanged(int Index) override;
    void SetNameChanged() override;
    void SwatchChanged(int Row, std::int32_t Color) override;
    void CaptionChanged(const std::string& Caption) override;

    clsLightingSet m_Document;
    bool m_Shown = false;

    clsTextBox* m_txtSet = nullptr;
    std::array<clsTextBox*, clsLightingSet::SlotCount> m_txtColor{};
    std::array<clsPictureBox*, clsLightingSet::ColourRowCount> m_picColor{};
    clsLabel* m_lblHyperLink = nullptr;
    // The boxes' side of SlotChanged and SetNameChanged.
    clsDeferredBoxes m_Boxes{m_Document, m_txtColor, m_txtSet};
};
