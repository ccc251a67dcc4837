#include "clsQtDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "clsFileIconProvider.h"
#include "modColorValue.h"

namespace {

// One filter whose description is the pattern in parentheses: "(*.lgt)".
QString NameFilter(const QString& Pattern) {
    return "(" + Pattern + ")";
}

QString FirstSelected(QFileDialog& Dialog) {
    const QStringList Files = Dialog.selectedFiles();
    // first() must not be called on an empty list, so no selection becomes the same empty string
    // as a cancelled dialog.
    return Files.isEmpty() ? QString() : Files.first();
}

// Provider outlives Dialog.
void SetUpFileDialog(QFileDialog& Dialog, clsFileIconProvider& Provider, const QString& Title,
                     const QString& Filter, const QString& StartDir) {
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    // After the option: Qt ignores a provider given while a native dialog is
    // to stand in for its own widgets.
    Dialog.setIconProvider(&Provider);
    Dialog.setWindowTitle(Title);
    Dialog.setWindowModality(Qt::ApplicationModal);
    Dialog.setNameFilter(NameFilter(Filter));
    Dialog.setDirectory(StartDir);
    // No checks: a typed name comes back whether or not such a file exists.
    Dialog.setFileMode(QFileDialog::AnyFile);
}

} // namespace

clsDialogs::Answer clsQtDialogs::MessageBox(QWidget* Owner, const QString& Text,
                                            const QString& Title, Buttons ButtonSet, Icon Kind) {
    QMessageBox Box(Owner);
    Box.setWindowModality(Qt::ApplicationModal);
    Box.setWindowTitle(Title);
    // The program's line breaks are CR LF; a label shows a lone LF as the break.
    QString Shown = Text;
    Shown.replace("\r\n", "\n");
    // Without this Qt guesses the format, and a text that happens to look like HTML would be
    // rendered instead of shown as written.
    Box.setTextFormat(Qt::PlainText);
    Box.setText(Shown);
    switch (Kind) {
    case Icon::None:
        Box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        Box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        Box.setIcon(QMessageBox::Warning);
        break;
    }
    if (ButtonSet == Buttons::YesNoCancel) {
        Box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        Box.setDefaultButton(QMessageBox::Yes);
        Box.setEscapeButton(QMessageBox::Cancel);
    } else {
        Box.setStandardButtons(QMessageBox::Ok);
        Box.setDefaultButton(QMessageBox::Ok);
        Box.setEscapeButton(QMessageBox::Ok);
    }
    Box.exec();
    QAbstractButton* Clicked = Box.clickedButton();
    // standardButton() gives NoButton for a null pointer, so a box closed without a click lands in
    // the default case.
    switch (Box.standardButton(Clicked)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        // Escape, the close box, or no button at all.
        return ButtonSet == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

QString clsQtDialogs::OpenFile(QWidget* Owner, const QString& Title, const QString& Filter,
                               const QString& StartDir) {
    clsFileIconProvider Provider;
    QFileDialog Dialog(Owner);
    SetUpFileDialog(Dialog, Provider, Title, Filter, StartDir);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (Dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    return FirstSelected(Dialog);
}

QString clsQtDialogs::SaveFile(QWidget* Owner, const QString& Title, const QString& Filter,
                               const QString& StartDir, const QString& DefExt) {
    clsFileIconProvider Provider;
    QFileDialog Dialog(Owner);
    SetUpFileDialog(Dialog, Provider, Title, Filter, StartDir);
    // Qt's own question before a file is replaced; No goes back to the dialog.
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setDefaultSuffix(DefExt);
    if (Dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    return FirstSelected(Dialog);
}

std::int32_t clsQtDialogs::ChooseColor(QWidget* Owner, std::int32_t Initial) {
    // Qt keeps the custom colours for the whole process: every pick starts
    // again with sixteen black ones.
    for (int I = 0; I < QColorDialog::customCount(); ++I) {
        QColorDialog::setCustomColor(I, QColor(0, 0, 0));
    }
    QColorDialog Dialog(Owner);
    Dialog.setWindowModality(Qt::ApplicationModal);
    Dialog.setOption(QColorDialog::DontUseNativeDialog);
    std::int32_t Red = 0, Green = 0, Blue = 0;
    modColorValue::SplitRGB(Initial, Red, Green, Blue);
    Dialog.setCurrentColor(QColor(Red, Green, Blue));
    if (Dialog.exec() != QDialog::Accepted) {
        return modColorValue::NoColor;
    }
    const QColor Chosen = Dialog.selectedColor();
    if (!Chosen.isValid()) {
        return modColorValue::NoColor;
    }
    return modColorValue::RGBValue(Chosen.red(), Chosen.green(), Chosen.blue());
}
