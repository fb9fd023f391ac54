/*
 * Answers the property rows' requests for a colour, font or file with Qt's static modal dialogs.
 * Each chooser converts the current value for Qt, opens the dialog over the active window and
 * converts the answer back. The three functions are the initial values of the replaceable static
 * members, and UseStandardDialogs assigns them again.
 */
#include "property_dialogs.h"

#include "ee_eintrag.h"
#include "elements/colors.h"
#include "elements/fonts.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>

namespace gaugix {

namespace {
std::optional<uint32_t> standardColorDialog(uint32_t current) {
    QColor chosen = QColorDialog::getColor(ToQColor(current), QApplication::activeWindow());
    // A cancelled colour dialog returns an invalid QColor. This must be tested before the
    // conversion, since a plain number could not carry the cancel.
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

std::optional<FontRecord> standardFontDialog(const FontRecord& current) {
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, ToQFont(current), QApplication::activeWindow());
    // On cancel getFont still returns a usable font, the initial one, so only the flag tells a
    // cancel from a choice.
    if (!ok)
        return std::nullopt;
    // The font dialog has no colour; the font keeps its own.
    return FromQFont(chosen, current.Color);
}

std::optional<std::string> standardFileDialog(const FileDialogRequest& request) {
    QWidget* parent = QApplication::activeWindow();
    // Title and filter are the rows' German texts, shown in the chosen language.
    const QString title = QCoreApplication::translate(kPropertyContext, request.Title.c_str());
    const QString directory = QString::fromStdString(request.Directory);
    const QString filter = QCoreApplication::translate(kPropertyContext, request.Filter.c_str());
    QString chosen;
    if (request.Save) {
        chosen = QFileDialog::getSaveFileName(parent, title, directory, filter);
    } else {
        // The open dialog only ever returns files that exist.
        chosen = QFileDialog::getOpenFileName(parent, title, directory, filter);
    }
    // Both file dialogs report a cancel as an empty name.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.toStdString();
}
} // namespace

PropertyDialogs::ColorChooser PropertyDialogs::ChooseColor = standardColorDialog;
PropertyDialogs::FontChooser PropertyDialogs::ChooseFont = standardFontDialog;
PropertyDialogs::FileChooser PropertyDialogs::ChooseFile = standardFileDialog;

void PropertyDialogs::UseStandardDialogs() {
    ChooseColor = standardColorDialog;
    ChooseFont = standardFontDialog;
    ChooseFile = standardFileDialog;
}

} // namespace gaugix
