/*
 * Records the numbers of several input expressions as the columns of one table file, with a line
 * per value or per tick of a sampling timer. Column 1 uses the element's own input and SetValue,
 * while each further column has its own input and sink; both routes end in SetColumnValue of the
 * same file object. StreamStart passes on the columns and line mode before the base opens the
 * file, and StreamStop halts the timer before the base closes it. Project keys and property
 * entries share the same setters, which ignore columns beyond the current count, so the count has
 * to be set first.
 */
#include "table_recorder.h"

#include "chart/chart_recording.h"
#include "elements/common_keys.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_file_entries.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_line_list_entry.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"
#include "protocol/terminal.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace gaugix {

namespace {
// The limit of 32 is spelled out here and in ColumnsTextRefusal, so a change of kMaxColumns has to
// touch both texts.
constexpr const char* kTableRecorderDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Schreibt die Werte mehrerer Eingänge als Spalten einer Tabelle in eine Datei, eine "
    "Zeile je Messung, unter einer Kopfzeile mit den Spaltennamen. Je Zeile unter "
    "\"Spalten\" steht eine Spalte als \"Name = Ausdruck\", bis zu 32 Spalten. Eine Zeile "
    "wird geschrieben, sobald ein Eingang einen Wert erhält (mit den aktuellen Werten der "
    "übrigen), oder im Takt der \"Abtastperiode\" (in Sekunden). Optional mit laufender "
    "Nummer, Zeitstempel in Sekunden und Datum und Uhrzeit (ISO 8601). Nach dem Öffnen des "
    "Projekts und nach \"Werte löschen\" wird die Datei überschrieben, sonst wird "
    "angehängt.\rBsp: \"Druck = #5\" und \"Temperatur = #6/10\" ergeben zwei Spalten.");

// The number of rows is also the column count of a new recorder, as the constructor takes it from
// this array.
constexpr const char* kDefaultColumns[][2] = {{"Wert1", "#5"}, {"Wert2", "#6"}};

// Strips the carriage return too, so lines ending in CR LF parse like those ending in LF. Text of
// blanks alone gives an empty string, which parseColumns uses to detect blank lines.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// The non-blank lines of a columns text, each split into name and expression.
std::vector<std::pair<std::string, std::string>> parseColumns(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> columns;
    std::size_t start = 0;
    // The last line needs no line break: for "a\nb" start goes 0, 2, 4 and the loop ends as 4
    // exceeds the size of 3. Empty text passes once, as a single blank line that is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (trimmed(line).empty())
            continue;
        // The first "=" ends the name, unless it is "==" of an expression without one.
        const std::size_t equal = line.find('=');
        // "A = #5 == 3" becomes the name "A" with the expression "#5 == 3", while "#5 == 3" stays
        // whole and gets an empty name.
        if (equal == std::string_view::npos || line.substr(equal, 2) == "==")
            columns.emplace_back(std::string(), trimmed(line));
        else
            columns.emplace_back(trimmed(line.substr(0, equal)), trimmed(line.substr(equal + 1)));
    }
    return columns;
}
} // namespace

TGXTableRec::TGXTableRec(ElementContext& context) : TRecorderElement(context, "tabelle.csv") {
    Kind = kTableRecorder;
    FileSet = s_fileSet;
    for (int column = 2; column <= kMaxColumns; ++column) {
        // Columns count from 1, the extra inputs and the file's columns from 0: column 2 sits in
        // m_extra[0] and writes to file column 1.
        ExtraInput& item = m_extra[column - 2];
        item.Input.InputKind = kInputExpression;
        item.Input.Sink = &item.Sink;
        item.Input.Owner = this; // the channel table leads back to the recorder
        item.Sink.Owner = this;
        item.Sink.Column = column - 1;
    }
    m_file.Format = {true, true, true, false};
    resize(140, 40);
    SetDenom("Tabelle");
    SetColumnCount(std::size(kDefaultColumns));
    for (int column = 1; column <= m_columnCount; ++column) {
        SetColumnName(column, kDefaultColumns[column - 1][0]);
        SetColumnSource(column, kDefaultColumns[column - 1][1]);
    }
    // The tick takes no values with it: it stores a line from what the file object already holds
    // for each column. StreamStart sets the interval and enables it.
    m_timer = SamplingScheduler::Shared().Add([this](int64_t) { m_file.StoreLine(); });
    CreateEditComp();
}

TGXTableRec::~TGXTableRec() {
    m_timer.reset(); // the sampling thread stores through the file
    // The element base takes out the inputs it knows through CollectInputs only
    // while this object is whole; a recorder deleted otherwise must not leave them.
    std::lock_guard lock(Context().Terminal->DecodeLock);
    // Goes through all extra inputs, not just those up to m_columnCount, because a column dropped
    // by a lower count may still be listed until the next rebuild.
    for (ExtraInput& item : m_extra)
        Context().Terminal->RemoveInput(&item.Input);
}

TGXTableRec* TGXTableRec::CreateOnCanvas(ElementContext& context) {
    auto* recorder = new TGXTableRec(context);
    recorder->show();
    return recorder;
}

// Hands out only the columns in use. The addresses point into this object, so they are valid only
// as long as it lives.
void TGXTableRec::CollectInputs(std::vector<ElementInput*>& inputs) {
    inputs.push_back(&Input);
    for (int column = 2; column <= m_columnCount; ++column)
        inputs.push_back(&m_extra[column - 2].Input);
}

// Column 1 arrives here instead of through a ColumnSink, and goes to the file as column 0 with the
// command count, just as the sinks pass on theirs.
void TGXTableRec::SetValue(double value) {
    TGXElement::SetValue(value);
    m_file.SetColumnValue(0, value, command());
}

uint64_t TGXTableRec::command() const {
    return Context().Terminal != nullptr ? Context().Terminal->NumberCommands : 0;
}

void TGXTableRec::ResetValue() {
    TRecorderElement::ResetValue();
    if (m_timer)
        m_timer->Reset();
    // The extra columns have no initial value of their own, so the element's InitValue serves for
    // the whole table.
    m_file.ResetValues(InitValue);
}

// Column names edited during a connection reach the file only here, since columnsChanged leaves an
// open file alone. The line mode and period are read only here as well, so changing them while
// connected has no effect until the next start.
void TGXTableRec::StreamStart() {
    m_file.SetColumns(HeaderNames());
    // In sampled mode a value only updates its column; otherwise lines would come from both the
    // values and the timer.
    m_file.SetLineOnEveryValue(!m_sampled);
    TRecorderElement::StreamStart();
    if (m_sampled && m_timer) {
        // Sampled lines come whether or not values arrive: every tick writes out.
        NeedsRedraw = true;
        // The period is kept in seconds and the timer takes whole milliseconds: 0.2 s gives 200.
        // Rounding keeps a product just below a whole number from losing a millisecond.
        m_timer->SetInterval(static_cast<int32_t>(std::lround(1000.0 * m_dutycycle)));
        m_timer->SetEnabled(true);
    }
}

// The timer is switched off first so that ticks do not go on storing lines into a file that is
// being closed.
void TGXTableRec::StreamStop() {
    if (m_timer)
        m_timer->SetEnabled(false);
    TRecorderElement::StreamStop();
}

// With the name "Tabelle" and two columns the caption reads "Tabelle (2 Spalten)"; with an empty
// name it is just "(2 Spalten)".
void TGXTableRec::UpdateCaption() {
    std::string caption = GetDenom();
    if (!caption.empty())
        caption += ' ';
    caption += (m_columnCount == 1 ? tr("(%1 Spalte)") : tr("(%1 Spalten)"))
                   .arg(m_columnCount)
                   .toStdString();
    SetCaptionText(caption);
}

// A changed expression can change the header line, because a column without a name is headed by
// its expression.
void TGXTableRec::SourceChanged() {
    columnsChanged();
}

void TGXTableRec::ShowCompileState() {
    ShowCompileStateOfAllInputs();
}

// Any number gives a valid input: 1 and below lead to the element's own, and numbers above the
// maximum to the last extra one, so the index stays within m_extra.
ElementInput& TGXTableRec::inputOf(int column) {
    return column <= 1 ? Input : m_extra[std::min(column, kMaxColumns) - 2].Input;
}

const ElementInput& TGXTableRec::inputOf(int column) const {
    return column <= 1 ? Input : m_extra[std::min(column, kMaxColumns) - 2].Input;
}

// The file names the columns at the next connect; until then the caption counts them.
void TGXTableRec::columnsChanged() {
    if (!m_file.IsOpen())
        m_file.SetColumns(HeaderNames());
    UpdateCaption();
}

void TGXTableRec::SetColumnCount(int32_t count) {
    count = std::clamp(count, 1, kMaxColumns);
    if (count == m_columnCount)
        return;
    // Clears what an earlier, higher count left behind: going from 3 columns to 2 and back to 3
    // gives an empty third one. Column 1's expression is left alone, as it belongs to the
    // element's own input.
    for (int column = m_columnCount + 1; column <= count; ++column) {
        m_names[column - 1].clear();
        if (column >= 2)
            inputOf(column).Source.clear();
    }
    // Columns beyond the count leave the channel lists at the next rebuild.
    m_columnCount = count;
    columnsChanged();
    EditSync();
}

std::string TGXTableRec::GetColumnName(int column) const {
    return column >= 1 && column <= m_columnCount ? m_names[column - 1] : std::string();
}

void TGXTableRec::SetColumnName(int column, const std::string& name) {
    if (column < 1 || column > m_columnCount)
        return;
    m_names[column - 1] = CutToCharacters(name, kMaxDenomLength);
    columnsChanged();
    EditSync();
}

std::string TGXTableRec::GetColumnSource(int column) const {
    return column >= 1 && column <= m_columnCount ? inputOf(column).Source : std::string();
}

void TGXTableRec::SetColumnSource(int column, const std::string& source) {
    if (column < 1 || column > m_columnCount)
        return;
    // Column 1's expression goes through the element's SetSource; for the others the length cut
    // and the notifications follow below.
    if (column == 1) {
        SetSource(source);
        return;
    }
    // Compiled at the next BuildDependencies, like column 1.
    inputOf(column).Source = CutToCharacters(source, kMaxSourceLength);
    SourceChanged();
    EditSync();
}

// Gives exactly one entry per column, so positions match the file's columns. A column with neither
// name nor expression gets an empty entry.
std::vector<std::string> TGXTableRec::HeaderNames() const {
    std::vector<std::string> names;
    for (int column = 1; column <= m_columnCount; ++column)
        names.push_back(m_names[column - 1].empty() ? inputOf(column).Source : m_names[column - 1]);
    return names;
}

std::string TGXTableRec::GetColumnsText() const {
    std::string text;
    for (int column = 1; column <= m_columnCount; ++column) {
        if (column > 1)
            text += '\n';
        // The " = " is written even without a name. Read back, " = #5 == 3" gives an empty name
        // and the whole expression, and an empty column still counts as a line instead of being
        // skipped as blank.
        text += GetColumnName(column) + " = " + GetColumnSource(column);
    }
    return text;
}

// Uses the same parser and limits as SetColumnsText, so the reason given here matches what is
// ignored there; change both together.
std::string TGXTableRec::ColumnsTextRefusal(const std::string& text) {
    const std::size_t count = parseColumns(text).size();
    if (count == 0)
        return tr("Nicht übernommen: Mindestens eine Spalte.").toStdString();
    if (count > static_cast<std::size_t>(kMaxColumns))
        return tr("Nicht übernommen: Höchstens 32 Spalten.").toStdString();
    return {};
}

// Takes the text as a whole or not at all: the check comes before the first change, so a refused
// text leaves the existing columns as they were.
void TGXTableRec::SetColumnsText(const std::string& text) {
    const auto columns = parseColumns(text);
    if (columns.empty() || columns.size() > static_cast<std::size_t>(kMaxColumns))
        return;
    SetColumnCount(static_cast<int32_t>(columns.size()));
    for (int column = 1; column <= m_columnCount; ++column) {
        SetColumnName(column, columns[column - 1].first);
        SetColumnSource(column, columns[column - 1].second);
    }
}

void TGXTableRec::SetSampled(bool sampled) {
    m_sampled = sampled;
    EditSync();
}

void TGXTableRec::SetDutycycle(double seconds) {
    // A value that is no number would stop the timer for good; it keeps the old.
    if (std::isnan(seconds))
        return;
    // Infinite values need no check of their own, as the clamp brings them to the nearest limit.
    m_dutycycle = std::clamp(seconds, ChartRecording::kMinDutycycle, ChartRecording::kMaxDutycycle);
    EditSync();
}

TFLSet& TGXTableRec::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory keeps a reference to the context, which must therefore outlive the set.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    // The constructor copies this pointer into FileSet, so a recorder created before the
    // registration gets null there.
    s_fileSet = &set;
    using T = TGXTableRec;
    FileSetBuilder<T> keys(set);
    keys.String("denom", &TGXElement::GetDenom, &TGXElement::SetDenom);
    // The count first: reading a column beyond it is ignored.
    keys.Integer("columns", &T::GetColumnCount, &T::SetColumnCount);
    for (int n = 1; n <= kMaxColumns; ++n) {
        // Keys are registered for every possible column but written only for those in use: a
        // recorder with two columns writes name1, source1, name2 and source2.
        const auto used = [n](const FileObject& object) {
            const auto* recorder = dynamic_cast<const T*>(&object);
            return recorder != nullptr && n <= recorder->GetColumnCount();
        };
        keys.String(
                "name" + std::to_string(n), [n](const T& rec) { return rec.GetColumnName(n); },
                [n](T& rec, const std::string& name) { rec.SetColumnName(n, name); })
            .WrittenFor = used;
        keys.String(
                "source" + std::to_string(n), [n](const T& rec) { return rec.GetColumnSource(n); },
                [n](T& rec, const std::string& source) { rec.SetColumnSource(n, source); })
            .WrittenFor = used;
    }
    CommonKeys::PositionAndSize(keys);
    keys.String("file", &T::GetFileName, &T::SetFileName);
    keys.Bool("sampled", &T::GetSampled, &T::SetSampled);
    keys.Real("dutycycle", &T::GetDutycycle, &T::SetDutycycle);
    keys.Bool("ordinal", &T::GetNumbering, &T::SetNumbering);
    keys.Bool("timestamp", &T::GetTimestamp, &T::SetTimestamp);
    keys.Bool("datetime", &T::GetDateTime, &T::SetDateTime);
    keys.Bool("csvfile", &T::GetCsv, &T::SetCsv);
    return set;
}

void TGXTableRec::EEInit() {
    using T = TGXTableRec;
    using E = TGXElement;
    using R = TRecorderElement;
    auto* listing = new TEEListing();
    TPropertyEditor::RegisterListing(listing, kTableRecorder);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Tabellenschreiber"));
    new TEEELinie();
    new TEEEZeichenfeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"), Get<E>(&E::GetDenom),
                        Put<E>(&E::SetDenom));
    // The last argument only supplies the reason for a refusal; SetColumnsText checks the text
    // again itself.
    new TEEEZeilenliste(
        QT_TRANSLATE_NOOP("gaugix::Properties", "Spalten (Name = Ausdruck)"), 6,
        Get<T>(&T::GetColumnsText), Put<T>(&T::SetColumnsText),
        [](const std::string& text) { return QString::fromStdString(ColumnsTextRefusal(text)); });
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEEDateiauswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Dateiname"),
                         Get<R>(&R::GetFileName), Put<R>(&R::SetFileName));
    new TEEELinie();
    // The order of the choices must match GetLineMode and SetLineMode: 0 is a line per value, 1 is
    // the sampling period.
    new TEEEAuswahlbox(QT_TRANSLATE_NOOP("gaugix::Properties", "Zeile schreiben"),
                       {QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "bei jedem Wert"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "im Takt der Abtastperiode")},
                       Get<T>(&T::GetLineMode), Put<T>(&T::SetLineMode));
    new TEEERealFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Abtastperiode/Sek"),
                     Get<T>(&T::GetDutycycle), Put<T>(&T::SetDutycycle));
    new TEEELinie();
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Nummerierung"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "Aufzeichnen"),
                        Get<T>(&T::GetNumbering), Put<T>(&T::SetNumbering));
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Zeitstempel"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "Aufzeichnen"),
                        Get<T>(&T::GetTimestamp), Put<T>(&T::SetTimestamp));
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Datum/Uhrzeit"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "Aufzeichnen"),
                        Get<T>(&T::GetDateTime), Put<T>(&T::SetDateTime));
    new TEEELinie();
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Dateiformat"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "csv-kompatibel"),
                        Get<T>(&T::GetCsv), Put<T>(&T::SetCsv));
    new TEEELinie();
    new TEEEBeschreibung(240, kTableRecorderDescription);
    new TEEELinie();
    listing->ScrollBox()->hide();
}

} // namespace gaugix
