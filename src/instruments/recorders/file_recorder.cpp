/*
 * Passes each value an instrument receives to a file writer and shows a caption made of its name
 * and source. SetValue is the data path; the remaining methods keep the caption current or
 * describe the settings to the project file and the property panel. RegisterFileSet must run
 * before an instance is constructed, because the constructor copies s_fileSet.
 */
#include "file_recorder.h"

#include "elements/common_keys.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_file_entries.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_text_entries.h"

#include <QtGlobal>

namespace gaugix {

namespace {
constexpr const char* kFileRecorderDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Schreibt eingehende numerische Werte in Datei. Optional können die Werte "
    "durchnummeriert werden und/oder mit einem Zeitstempel (in Sekunden) versehen werden. "
    "Nach dem Öffnen des Projekts und nach \"Werte zurücksetzen\" wird die Datei "
    "überschrieben. Ansonsten werden bei mehrmaligem Verbinden die Werte jeweils "
    "angehängt.\rDie Option \"csv-kompatibel\" ermöglicht eine Spaltentrennung beim Öffnen "
    "der Datei mit Tabellenkalkulationen.");
} // namespace

TGXFileRec::TGXFileRec(ElementContext& context) : TRecorderElement(context, "record.dat") {
    Kind = kFileRecorder;
    FileSet = s_fileSet;
    // The name has to be set before the caption that shows it. The base constructor cannot reach
    // this class's UpdateCaption, since virtual calls made there stop at the base, so the caption
    // is built here.
    SetDenom("Rekorder");
    UpdateCaption();
    CreateEditComp();
}

TGXFileRec* TGXFileRec::CreateOnCanvas(ElementContext& context) {
    auto* recorder = new TGXFileRec(context);
    recorder->show();
    return recorder;
}

void TGXFileRec::SetValue(double value) {
    // The base class takes the value first, then it goes to the file. Nothing is compared with the
    // previous value, so a repeated value is passed on as well.
    TGXElement::SetValue(value);
    m_file.Store(value);
}

// Each part appears only if it is switched on and not empty: "Rekorder" with the source "A" gives
// "Rekorder=A", and with an empty source just "Rekorder", without a dangling equals sign.
void TGXFileRec::UpdateCaption() {
    std::string caption;
    if (m_showDenom && !GetDenom().empty())
        caption = GetDenom();
    if (m_showSource && !GetSource().empty())
        caption += "=" + GetSource();
    SetCaptionText(caption);
}

void TGXFileRec::SourceChanged() {
    UpdateCaption();
}

void TGXFileRec::SetShowDenom(bool show) {
    // There is no early return for an unchanged setting, so each call rebuilds the caption and
    // calls EditSync.
    m_showDenom = show;
    UpdateCaption();
    EditSync();
}

void TGXFileRec::SetShowSource(bool show) {
    m_showSource = show;
    UpdateCaption();
    EditSync();
}

TFLSet& TGXFileRec::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory holds the context by reference, so the context must outlive every use of this
    // set.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXFileRec;
    // The strings below are the names in the project file; changing one would cut off the setting
    // stored under the old name.
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.Bool("showDenom", &T::GetShowDenom, &T::SetShowDenom);
    keys.Bool("showSource", &T::GetShowSource, &T::SetShowSource);
    CommonKeys::PositionAndSize(keys);
    keys.String("file", &T::GetFileName, &T::SetFileName);
    keys.Bool("ordinal", &T::GetNumbering, &T::SetNumbering);
    keys.Bool("timestamp", &T::GetTimestamp, &T::SetTimestamp);
    keys.Bool("csvfile", &T::GetCsv, &T::SetCsv);
    return set;
}

void TGXFileRec::EEInit() {
    using T = TGXFileRec;
    using E = TGXElement;
    using R = TRecorderElement;
    // Rows join the listing as they are constructed, so the listing must be registered first and
    // the statement order is the order on screen.
    auto* listing = new TEEListing();
    TPropertyEditor::RegisterListing(listing, kFileRecorder);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Dateirekorder"));
    new TEEELinie();
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<T>(&T::GetShowDenom),
                            Put<T>(&T::SetShowDenom));
    new TEEEEingangUAuswahl(Get<E>(&E::GetSource), Put<E>(&E::SetSource), Get<T>(&T::GetShowSource),
                            Put<T>(&T::SetShowSource));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    // The file name is reached through TRecorderElement, as name and source are through
    // TGXElement; only the settings of this class use T.
    new TEEEDateiauswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Dateiname"),
                         Get<R>(&R::GetFileName), Put<R>(&R::SetFileName));
    new TEEELinie();
    // This switch and the next two edit what the keys "ordinal", "timestamp" and "csvfile" store,
    // so a new recording option needs both a key and a row.
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Nummerierung"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "Aufzeichnen"),
                        Get<T>(&T::GetNumbering), Put<T>(&T::SetNumbering));
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Zeitstempel"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "Aufzeichnen"),
                        Get<T>(&T::GetTimestamp), Put<T>(&T::SetTimestamp));
    new TEEELinie();
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Dateiformat"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "csv-kompatibel"),
                        Get<T>(&T::GetCsv), Put<T>(&T::SetCsv));
    new TEEELinie();
    new TEEEBeschreibung(220, kFileRecorderDescription);
    new TEEELinie();
    // The finished listing starts hidden, so building it at start-up puts nothing on show.
    listing->ScrollBox()->hide();
}

} // namespace gaugix
