#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "clsDialogs.h"
#include "clsLabel.h"
#include "clsPictureBox.h"
#include "clsTextBox.h"
#include "modApp.h"
#include "modBrowseDir.h"
#include "modColor.h"
#include "modForms.h"
#include "modHyperlink.h"
#include "modMain.h"
#include "modSettings.h"
#include "modValueRules.h"

namespace {

// The window was laid out in twips, 15 to a pixel.
constexpr int Twips(int Value) {
    // Integer division drops any remainder: 6495 twips become 433 pixels and 3615 become 241.
    return Value / 15;
}

constexpr int ClientWidth = Twips(6495);
constexpr int ClientHeight = Twips(3615);

const QColor LinkColour(64, 64, 64);

// The value grid: row r (0 to 5), column c (0 red, 1 green, 2 blue).
constexpr int RowTop(int Row) {
    // Rows are 420 twips apart, so row 5 starts at 3000 twips, pixel 200. Boxes 315 twips high
    // leave 7 pixels between rows.
    return 900 + 420 * Row;
}
constexpr int IntegerLeft(int Column) {
    return 1860 + 1380 * Column;
}
constexpr int PointLeft(int Column) {
    return 2325 + 1380 * Column;
}
constexpr int FractionLeft(int Column) {
    // Within a column the point label starts 465 twips and the fraction box 540 twips after the
    // whole-number box. For column 1 the three lie at 3240, 3705 and 3780.
    return 2400 + 1380 * Column;
}

// A Helvetica-like face at 10 pixels puts "Terrain ambient color :" before
// its row's first box; DejaVu Sans, which every machine here has, is wider and
// needs a smaller size.
QFont ControlFont() {
    QFont Narrow(QStringLiteral("Nimbus Sans"));
    Narrow.setPointSizeF(7.5);
    // QFontInfo reports the font really found, which is another family when the wanted one is not
    // installed. The prefix test also accepts longer names such as "Nimbus Sans L".
    if (QFontInfo(Narrow).family().startsWith(Narrow.family())) {
        return Narrow;
    }
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPointSizeF(6.75);
    return Font;
}

// The value boxes: parchment-gold with a thin bronze edge, darker when the box
// has the focus.
const clsTextBox::Look BoxLook{.Back = QColor(228, 205, 122),
                               .Text = Qt::black,
                               .Border = QColor(139, 105, 38),
                               .FocusBorder = QColor(74, 42, 6),
                               .Selection = QColor(126, 78, 20),
                               .SelectedText = Qt::white};

QLabel* AddLabel(QWidget* Client, const QString& Name, const QString& Text, int Left, int Top,
                 int Width, int Height, Qt::Alignment Alignment = Qt::AlignLeft) {
    auto* Label = new QLabel(Text, Client);
    Label->setObjectName(Name);
    Label->setGeometry(Twips(Left), Twips(Top), Twips(Width), Twips(Height));
    Label->setAlignment(Alignment | Qt::AlignTop);
    // Black is set on the label itself, so that a desktop theme with light text does not change
    // the writing on the parchment.
    QPalette Palette = Label->palette();
    Palette.setColor(QPalette::WindowText, Qt::black);
    Label->setPalette(Palette);
    return Label;
}

clsTextBox* AddBox(QWidget* Client, const QString& Name, int Left, int Top, int Width, int Height,
                   int MaxLength, Qt::Alignment Alignment) {
    auto* Box = new clsTextBox(BoxLook, Client);
    Box->setObjectName(Name);
    Box->setGeometry(Twips(Left), Twips(Top), Twips(Width), Twips(Height));
    Box->setMaxLength(MaxLength);
    Box->setAlignment(Alignment | Qt::AlignVCenter);
    return Box;
}

// A piece of the gilded frame: a picture at its own size that takes no input.
void AddFramePiece(QWidget* Client, const QString& Name, const QPixmap& Picture, int Left,
                   int Top) {
    auto* Piece = new QLabel(Client);
    Piece->setObjectName(Name);
    Piece->setPixmap(Picture);
    Piece->setGeometry(Twips(Left), Twips(Top), Picture.width(), Picture.height());
    // The frame lies above the controls, because it is created after them. The right edge starts
    // at 6300 twips while the link label runs to 6495, so without this the frame would take clicks
    // meant for the link.
    Piece->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ArrayName(const char* Name, int Index) {
    // Builds names in the style of control arrays: "txtColor" and 14 give "txtColor(14)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(Name)).arg(Index);
}

QString Text(const std::string& Utf8) {
    return QString::fromStdString(Utf8);
}

} // namespace

frmMain::frmMain(QWidget* Parent) : QMainWindow(Parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Sunvane"));
    setWindowIcon(modApp::Icon());
    // A fixed single border: minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(ControlFont());

    auto* Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->setFixedSize(ClientWidth, ClientHeight);
    // The parchment is drawn from the top-left corner at its own size.
    Client->setAutoFillBackground(true);
    QPalette Palette = Client->palette();
    Palette.setBrush(QPalette::Window, QBrush(modApp::Picture(QStringLiteral("background.png"))));
    Client->setPalette(Palette);
    setCentralWidget(Client);

    // These calls depend on their order. CreateFrame follows the controls so that its pieces are
    // stacked above them, and SetFocusOrder and Bind use pointers that are null until
    // CreateControls has run.
    CreateControls(Client);
    CreateFrame(Client);
    CreateMenus();
    SetFocusOrder();
    // The window takes its size from its contents, the fixed client area plus the menu bar, and
    // the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Bind();
    m_txtSet->setFocus();
}

// m_Document is a member and is destroyed when this body ends, whereas the base class deletes the
// child widgets afterwards. A box that emitted a signal in between would run one of Bind's lambdas
// on a dead document, so the connections are cut here in both directions.
frmMain::~frmMain() {
    // The children outlive the document: nothing they say may reach it now.
    m_Document.SetView(nullptr);
    m_txtSet->disconnect(this);
    for (clsTextBox* Box : m_txtColor) {
        Box->disconnect(this);
    }
    for (clsPictureBox* Box : m_picColor) {
        Box->disconnect(this);
    }
}

QLineEdit* frmMain::txtSet() const {
    return m_txtSet;
}
QLineEdit* frmMain::txtColor(int Index) const {
    // at() throws std::out_of_range for an index outside the array. Whole parts are at 0 to 13 and
    // the matching fractions 14 higher.
    return m_txtColor.at(Index);
}
clsPictureBox* frmMain::picColor(int Index) const {
    return m_picColor.at(Index);
}

void frmMain::CreateControls(QWidget* Client) {
    AddLabel(Client, "Label1", "Lighting set :", 240, 360, 1575, 255);
    // QLineEdit stops at 32767 characters by default; this lifts that limit for the name.
    m_txtSet = AddBox(Client, "txtSet", 1860, 300, 1815, 285, std::numeric_limits<int>::max(),
                      Qt::AlignLeft);

    // Each heading is 1215 twips wide, from the left edge of the whole-number box to the right
    // edge of the fraction box, so the centred word stands over the pair.
    AddLabel(Client, "Label4", "Red", 1860, 660, 1215, 255, Qt::AlignHCenter);
    AddLabel(Client, "Label5", "Green", 3240, 660, 1215, 255, Qt::AlignHCenter);
    AddLabel(Client, "Label6", "Blue", 4620, 660, 1215, 255, Qt::AlignHCenter);

    struct RowLabel {
        const char* Name;
        const char* Text;
        int Width;
    };
    const RowLabel RowLabels[] = {
        {"Label2", "Sun Color :", 975},         {"Label7", "Sun Specular :", 1155},
        {"Label8", "Ambient color :", 1155},    {"Label9", "Terrain ambient color :", 1755},
        {"Label10", "Sun inclination :", 1335}, {"Label11", "Sun rotation :", 1335},
    };
    for (int Row = 0; Row < 6; ++Row) {
        AddLabel(Client, RowLabels[Row].Name, RowLabels[Row].Text, 240, RowTop(Row) + 60,
                 RowLabels[Row].Width, 255);
    }

    for (int Row = 0; Row < 6; ++Row) {
        // Colour rows have red, green and blue; the two sun angle rows have a single value in the
        // first column.
        const int Columns = Row < clsLightingSet::ColourRowCount ? 3 : 1;
        for (int Column = 0; Column < Columns; ++Column) {
            // With four colour rows, their boxes take 0 to 11, and 8 + Row continues with 12 and
            // 13 for the angles. Row 1, column 2 gives 5, with its fraction at 19; row 5 gives 13,
            // with its fraction at 27.
            const int Index = Row < clsLightingSet::ColourRowCount ? 3 * Row + Column : 8 + Row;
            const int Top = RowTop(Row);
            m_txtColor[Index] = AddBox(Client, ArrayName("txtColor", Index), IntegerLeft(Column),
                                       Top, 435, 315, 3, Qt::AlignHCenter);
            // The point label reaches 60 twips into the fraction box's place. The box is created
            // after it and so lies on top, which keeps its edge whole.
            AddLabel(Client, ArrayName("Label3", Index), ".", PointLeft(Column), Top + 120, 135,
                     255);
            m_txtColor[Index + 14] =
                AddBox(Client, ArrayName("txtColor", Index + 14), FractionLeft(Column), Top, 675,
                       315, 6, Qt::AlignHCenter);
        }
    }

    for (int Row = 0; Row < clsLightingSet::ColourRowCount; ++Row) {
        auto* Box = new clsPictureBox(Client);
        Box->setObjectName(ArrayName("picColor", Row));
        // The swatch ends at 6255 twips, 3 pixels short of the frame's right edge pieces at 6300.
        Box->setGeometry(Twips(5940), Twips(RowTop(Row)), Twips(315), Twips(315));
        m_picColor[Row] = Box;
    }

    m_lblHyperLink = modHyperlink::AddLinkLabel(
        Client, LinkColour, QRect(Twips(4080), Twips(3120), Twips(2415), Twips(255)));
}

void frmMain::CreateFrame(QWidget* Client) {
    // The edges first, so that the corners lie above them.
    const QPixmap Top = modApp::Picture(QStringLiteral("frame-top.png"));
    const QPixmap Bottom = modApp::Picture(QStringLiteral("frame-bottom.png"));
    const QPixmap Left = modApp::Picture(QStringLiteral("frame-left.png"));
    const QPixmap Right = modApp::Picture(QStringLiteral("frame-right.png"));
    // The pieces are not evenly spaced, so their positions are listed in twips: 1620, 1920 and
    // 2160 are 20 and 16 pixels apart, while 180 and 660 are 32 apart. The loop bounds below
    // repeat the lengths of these tables and must change with them.
    const int TopLefts[] = {180,  660,  1140, 1620, 1920, 2160, 2640,
                            3120, 3600, 4080, 4560, 5040, 5520, 5880};
    const int BottomLefts[] = {180,  660,  1140, 1620, 2100, 2580, 3060,
                               3540, 4020, 4500, 4980, 5460, 5940};
    const int LeftTops[] = {180, 660, 1140, 1620, 2100, 2460, 2700, 3120};
    const int RightTops[] = {180, 660, 1140, 1620, 2040, 2520, 2700, 3120};
    for (int I = 0; I < 14; ++I) {
        AddFramePiece(Client, ArrayName("Image5", I), Top, TopLefts[I], 0);
    }
    for (int I = 0; I < 13; ++I) {
        AddFramePiece(Client, ArrayName("Image7", I), Bottom, BottomLefts[I], 3420);
    }
    for (int I = 0; I < 8; ++I) {
        AddFramePiece(Client, ArrayName("Image6", I), Left, 0, LeftTops[I]);
        AddFramePiece(Client, ArrayName("Image8", I), Right, 6300, RightTops[I]);
    }
    AddFramePiece(Client, "Image1", modApp::Picture(QStringLiteral("frame-top-left.png")), 0, 0);
    AddFramePiece(Client, "Image4", modApp::Picture(QStringLiteral("frame-top-right.png")), 6300,
                  0);
    AddFramePiece(Client, "Image2", modApp::Picture(QStringLiteral("frame-bottom-left.png")), 0,
                  3420);
    AddFramePiece(Client, "Image3", modApp::Picture(QStringLiteral("frame-bottom-right.png")), 6300,
                  3420);
}

void frmMain::CreateMenus() {
    QMenuBar* Bar = menuBar();
    Bar->setNativeMenuBar(false);
    const auto AddMenu = [Bar](const char* Name, const QString& Caption) {
        QMenu* Menu = Bar->addMenu(Caption);
        Menu->setObjectName(QLatin1String(Name));
        return Menu;
    };
    const auto AddItem = [this](QMenu* Menu, const char* Name, const QString& Caption,
                                void (frmMain::*Command)()) {
        QAction* Item = Menu->addAction(Caption);
        Item->setObjectName(QLatin1String(Name));
        connect(Item, &QAction::triggered, this, Command);
    };

    QMenu* mnuFile = AddMenu("mnuFile", QStringLiteral("&File"));
    AddItem(mnuFile, "mnuNew", QStringLiteral("&New"), &frmMain::mnuNew_Click);
    AddItem(mnuFile, "mnuOpen", QStringLiteral("&Open"), &frmMain::mnuOpen_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuSepar01"));
    AddItem(mnuFile, "mnuSave", QStringLiteral("&Save"), &frmMain::mnuSave_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuSepar02"));
    AddItem(mnuFile, "mnuQuit", QStringLiteral("&Quit"), &frmMain::mnuQuit_Click);

    QMenu* mnuQuestion = AddMenu("mnuQuestion", QStringLiteral("&?"));
    AddItem(mnuQuestion, "mnuAbout", QStringLiteral("&About..."), &frmMain::mnuAbout_Click);
}

// Tab goes from the set name to the first red value and its fraction, then through the swatches,
// then the remaining whole parts and last the remaining fractions. Box 14 is visited early, which
// is why the second loop starts at 15.
void frmMain::SetFocusOrder() {
    std::vector<QWidget*> Order{m_txtSet, m_txtColor[0], m_txtColor[14]};
    for (clsPictureBox* Box : m_picColor) {
        Order.push_back(Box);
    }
    for (int Index = 1; Index <= 13; ++Index) {
        Order.push_back(m_txtColor[Index]);
    }
    for (int Index = 15; Index <= 27; ++Index) {
        Order.push_back(m_txtColor[Index]);
    }
    // Every other child refuses the focus, so the chain closes on itself:
    // Tab from the last goes back to the first.
    for (std::size_t I = 1; I < Order.size(); ++I) {
        // Each call puts the second widget right after the first, so the pairs must be linked from
        // front to back for the chain to hold.
        setTabOrder(Order[I - 1], Order[I]);
    }
}

void frmMain::Bind() {
    // The boxes show what the document holds; from now on its events keep
    // them in step.
    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        // The boxes are filled before any signal is connected, so this first fill is not written
        // back to the document as if it had been typed.
        m_txtColor[Index]->setText(Text(m_Document.Slot(Index)));
    }
    m_txtSet->setText(Text(m_Document.sSetName()));
    m_Document.SetView(this);

    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        clsTextBox* Box = m_txtColor[Index];
        // Index is captured by value, because the loop variable is gone by the time the signal
        // arrives.
        connect(Box, &QLineEdit::textChanged, this, [this, Index](const QString& Typed) {
            m_Document.Slot(Index, Typed.toStdString());
        });
        // Normalizing waits until the focus moves to another control, so a half-typed number is
        // left alone while the user is still typing.
        connect(Box, &clsTextBox::LostFocus, this,
                [this, Index] { m_Document.NormalizeField(Index); });
    }
    connect(m_txtSet, &QLineEdit::textChanged, this,
            [this](const QString& Typed) { m_Document.sSetName(Typed.toStdString()); });
    for (int Row = 0; Row < clsLightingSet::ColourRowCount; ++Row) {
        connect(m_picColor[Row], &clsPictureBox::Click, this, [this, Row] { picColor_Click(Row); });
    }
    connect(m_lblHyperLink, &clsLabel::Click, this, &frmMain::lblHyperLink_Click);
}

void frmMain::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. m_Shown covers the other repeat, a hide followed by a new show.
    if (m_Shown || Event->spontaneous()) {
        return;
    }
    m_Shown = true;
    modForms::CentreOnScreen(*this);
    // Once, from the event loop, after whoever showed the window has returned.
    QMetaObject::invokeMethod(this, &frmMain::FirstActivate, Qt::QueuedConnection);
}

void frmMain::FirstActivate() {
    m_Document.ResetLightingSet();
    m_txtSet->setFocus();

    const QString App = QStringLiteral("Sunvane");
    const QString Section = QStringLiteral("Option");
    const QString Key = QStringLiteral("Run");
    // The empty default makes a missing setting look empty, which marks the first run.
    if (modSettings::GetSetting(App, Section, Key, QString()).isEmpty()) {
        // Stored first, so that the tip is not shown again even when the
        // program ends while the box is open.
        modSettings::SaveSetting(App, Section, Key, QStringLiteral("1"));
        // This call blocks until the box is closed, so on a first run the web page opens and the
        // splash is unloaded only after that.
        clsDialogs::Current().MessageBox(
            this, QStringLiteral("Tip : Click the color box to pick a color from the palette"),
            QStringLiteral("The one and only tip"), clsDialogs::Buttons::Ok,
            clsDialogs::Icon::Information);
    }

    if (modMain::bOpenSite) {
        // Cleared before use, so one click on the splash's link opens the page once.
        modMain::bOpenSite = false;
        modHyperlink::OpenHyperlink(modHyperlink::WebAddress());
    }

    // The splash has only hidden itself so far. Its click or timer handler has returned by now,
    // since this method was queued, so none of its code is still running.
    modForms::UnloadSplash();
}

void frmMain::lblHyperLink_Click() {
    modHyperlink::OpenHyperlink(modHyperlink::WebAddress());
}

// The document's events.

void frmMain::SlotChanged(int Index) {
    m_Boxes.SlotChanged(Index);
}

void frmMain::SetNameChanged() {
    m_Boxes.SetNameChanged();
}

void frmMain::SwatchChanged(int Row, std::int32_t Color) {
    modMain::FillPicture(*m_picColor[Row], Color);
}

void frmMain::CaptionChanged(const std::string& Caption) {
    // Qt takes "[*]" in a title for the place of its modified mark and drops
    // it; doubled, it stands for itself, so a file name shows as it is.
    setWindowTitle(Text(Caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

// Commands.

bool frmMain::SaveChangesQuestion() {
    if (!m_Document.bModified()) {
        return true;
    }
    switch (clsDialogs::Current().MessageBox(
        this, QStringLiteral("Do you want to save changes?"), QStringLiteral("Confirmation"),
        clsDialogs::Buttons::YesNoCancel, clsDialogs::Icon::None)) {
    case clsDialogs::Answer::Cancel:
        return false;
    case clsDialogs::Answer::Yes:
        // SaveLightFile gives true when nothing was written, hence the negation: cancelling the
        // Save dialog or a failed write also stops the command that asked.
        return !SaveLightFile();
    default:
        return true;
    }
}

void frmMain::mnuNew_Click() {
    if (!SaveChangesQuestion()) {
        return;
    }
    m_Document.ResetLightingSet();
}

void frmMain::mnuOpen_Click() {
    if (!SaveChangesQuestion()) {
        return;
    }
    // The result can be ignored, because Succeeded has already told the user about a failure.
    OpenLightFile();
}

void frmMain::mnuSave_Click() {
    SaveLightFile();
}

void frmMain::mnuQuit_Click() {
    // close() asks; the program ends only when the window did close.
    if (close()) {
        QCoreApplication::quit();
    }
}

void frmMain::closeEvent(QCloseEvent* Event) {
    if (SaveChangesQuestion()) {
        Event->accept();
    } else {
        Event->ignore();
    }
}

void frmMain::mnuAbout_Click() {
    const QString CrLf = QStringLiteral("\r\n");
    const QString Message = QStringLiteral("Sunvane v%1.%2.%3")
                                .arg(modApp::Major())
                                .arg(modApp::Minor())
                                .arg(modApp::Revision()) +
                            CrLf + QStringLiteral("Written by the Sunvane developers") + CrLf +
                            QStringLiteral("Splash picture by the Sunvane artists") + CrLf + CrLf +
                            QStringLiteral("Copyright (C) 2026 the Sunvane developers") + CrLf +
                            QStringLiteral("sunvane@example.org");
    clsDialogs::Current().MessageBox(this, Message, QStringLiteral("About..."),
                                     clsDialogs::Buttons::Ok, clsDialogs::Icon::None);
}

bool frmMain::Succeeded(const FileResult& Result, const std::string& PathBefore) {
    if (Result.Ok()) {
        return true;
    }
    // The document itself is as it was; only the path was put in beforehand.
    m_Document.sFilePath(PathBefore);
    // The old path is back before this box opens, so the document is consistent while the message
    // blocks.
    clsDialogs::Current().MessageBox(this, Text(Result.Message()), QStringLiteral("Sunvane"),
                                     clsDialogs::Buttons::Ok, clsDialogs::Icon::Warning);
    return false;
}

bool frmMain::SaveLightFile() {
    const std::string Path = m_Document.sFilePath();
    if (Path.empty()) {
        return !SaveUnderChosenName();
    }
    if (WriteLightFileTo(Path, Path)) {
        return false;
    }
    // A file that cannot be written now (read-only, its folder gone, a full
    // disk) would fail every later Save too: offer another place at once.
    return !SaveUnderChosenName();
}

bool frmMain::SaveUnderChosenName() {
    const QString Path = modBrowseDir::ShowSaveDialog(
        QStringLiteral("Save light file"), QStringLiteral("*.lgt"), this, QStringLiteral("lgt"));
    if (Path.isEmpty()) {
        return false;
    }
    // On failure a name just chosen is not kept: the next Save asks again.
    return WriteLightFileTo(Path.toStdString(), m_Document.sFilePath());
}

bool frmMain::WriteLightFileTo(const std::string& Path, std::string PathBefore) {
    m_Document.sFilePath(Path);
    CleanFocusedBox();
    return Succeeded(m_Document.WriteLightFile(), PathBefore);
}

void frmMain::CleanFocusedBox() {
    // A menu command or a question does not take the focus from the box being
    // edited, so its value rules have not run yet; without them the window
    // would show what was not saved.
    const auto Focused = std::find(m_txtColor.begin(), m_txtColor.end(), focusWidget());
    if (Focused != m_txtColor.end()) {
        m_Document.NormalizeField(static_cast<int>(Focused - m_txtColor.begin()));
    }
}

bool frmMain::OpenLightFile() {
    const QString Path =
        modBrowseDir::ShowOpenDialog(QStringLiteral("Open"), QStringLiteral("*.lgt"), this);
    if (Path.isEmpty()) {
        return true;
    }
    const std::string PathBefore = m_Document.sFilePath();
    m_Document.sFilePath(Path.toStdString());
    // The boxes show the file's texts once it has been read, and whenever the
    // window paints meanwhile.
    const FileResult Read = m_Boxes.WhileReading([this] { return m_Document.ReadLightFile(); });
    return !Succeeded(Read, PathBefore);
}

void frmMain::picColor_Click(int Index) {
    // Each row holds three neighbouring slots, so row 2 covers 6, 7 and 8.
    const int Red = 3 * Index;
    // A channel that has not been cleaned yet presets the value the value
    // rules will give it, so a pick never fails on what the user typed.
    const auto Channel = [this](int Slot) {
        return static_cast<std::int16_t>(modValueRules::ChannelValue(m_Document.Slot(Slot)));
    };
    const std::int32_t Chosen =
        modColor::ShowColorDialog(this, Channel(Red), Channel(Red + 1), Channel(Red + 2));
    // -1 stands for no choice, and the document is left untouched.
    if (Chosen == -1) {
        return;
    }
    // The picked channels, 0 to 255 each, go in as decimal text, just as if typed, and reach the
    // boxes through SlotChanged. These writes address whole-part slots; the fractions are 14
    // higher.
    m_Document.Slot(Red, std::to_string(modColor::GetRed(Chosen)));
    m_Document.Slot(Red + 1, std::to_string(modColor::GetGreen(Chosen)));
    m_Document.Slot(Red + 2, std::to_string(modColor::GetBlue(Chosen)));
    // The same step a box triggers when it loses the focus, run once after all three channels are
    // in place.
    m_Document.NormalizeField(Red);
}
