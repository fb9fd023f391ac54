/*
 * Connects number boxes to an element's getters and setters, for int32_t and double. Three base
 * rows lay out the boxes and call a virtual Commit when editing is done; the derived rows parse
 * the text there and write it to the current element. They differ in what follows: some read the
 * value back into the box, others leave the typed text and mark it if it was not taken. Without a
 * current element, Commit does nothing.
 */
#include "ee_number_entries.h"

#include "property_editor.h"
#include "refusal_reasons.h"
#include "text/number_text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace gaugix {

namespace {
QString intText(int32_t value) {
    return ToQString(IntToText(value));
}

QString realText(double value) {
    return ToQString(RealToText(value));
}

bool parseInt(const QLineEdit* edit, int32_t& value) {
    return TextToInt(FromQString(edit->text()), value);
}

bool parseReal(const QLineEdit* edit, double& value) {
    return TextToReal(FromQString(edit->text()), value);
}
} // namespace

TEEEPaarFeld::TEEEPaarFeld(const QString& caption, const QString& caption1,
                           const QString& caption2) {
    MakeLabel(caption);
    MakeLabel(caption1, 145, 10);
    m_edit1 = MakeEdit(195, 7, 50, 20);
    MakeLabel(caption2, 260, 10);
    m_edit2 = MakeEdit(310, 7, 50, 20);
    // Each box passes itself along, so Commit knows which side to write. The call is virtual and
    // happens after construction, so it reaches the derived row's version.
    OnEditingDone(m_edit1, [this] { Commit(m_edit1); });
    OnEditingDone(m_edit2, [this] { Commit(m_edit2); });
}

// Does nothing by itself; the rows with getters and setters override it.
void TEEEPaarFeld::Commit(QLineEdit*) {}

TEEEIntPaar::TEEEIntPaar(const QString& caption, const QString& caption1, const QString& caption2,
                         IntGetter getter1, IntSetter setter1, IntGetter getter2, IntSetter setter2)
    : TEEEPaarFeld(caption, caption1, caption2), m_getter1(std::move(getter1)),
      m_getter2(std::move(getter2)), m_setter1(std::move(setter1)), m_setter2(std::move(setter2)),
      m_refusal(QCoreApplication::translate(
          "gaugix::RefusalReasons",
          "Nicht übernommen: Diesen Wert nimmt das Instrument nicht an.")) {}

void TEEEIntPaar::Update(TGXElement& element) {
    m_edit1->setText(intText(m_getter1(element)));
    m_edit2->setText(intText(m_getter2(element)));
}

// Writes only the side whose box was finished; the other box may hold a rejected text, which stays
// as it is.
void TEEEIntPaar::Commit(QLineEdit* sender) {
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (element == nullptr)
        return;
    int32_t value = 0;
    if (!parseInt(sender, value)) {
        // Returns before the setter, so the element keeps its old value while the typed text stays
        // to be corrected.
        ShowRejected(sender, true, IntTextRefusal(sender->text()));
        return;
    }
    // Reading the value back reveals a refusal: if 500 was written and the getter still gives 300,
    // the box keeps 500 and is marked with m_refusal. If both agree, ShowRejected gets false and
    // the box counts as accepted.
    const bool first = sender == m_edit1;
    (first ? m_setter1 : m_setter2)(*element, value);
    // The instrument may refuse the value (a position beyond its range).
    ShowRejected(sender, (first ? m_getter1 : m_getter2)(*element) != value, m_refusal);
}

TEEERealPaar::TEEERealPaar(const QString& caption, const QString& caption1, const QString& caption2,
                           RealGetter getter1, RealSetter setter1, RealGetter getter2,
                           RealSetter setter2)
    : TEEEPaarFeld(caption, caption1, caption2), m_getter1(std::move(getter1)),
      m_getter2(std::move(getter2)), m_setter1(std::move(setter1)), m_setter2(std::move(setter2)) {}

void TEEERealPaar::Update(TGXElement& element) {
    m_edit1->setText(realText(m_getter1(element)));
    m_edit2->setText(realText(m_getter2(element)));
}

// Unlike the integer pair this row marks nothing; the box itself shows what became of the input.
void TEEERealPaar::Commit(QLineEdit* sender) {
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (element == nullptr)
        return;
    double value = 0.0;
    if (parseReal(sender, value)) {
        if (sender == m_edit1)
            m_setter1(*element, value);
        else
            m_setter2(*element, value);
    }
    // Runs after a failed parse too: with 2.5 stored, an unreadable text gives way to the stored
    // value. Both boxes are refilled, so a setter that also changes the other value is shown
    // correctly.
    Update(*element);
}

TEEEEinfachFeld::TEEEEinfachFeld(const QString& caption) {
    MakeLabel(caption);
    m_edit = MakeEdit(140, 7, 90, 20);
    // Commit takes no sender here, since there is just one box.
    OnEditingDone(m_edit, [this] { Commit(); });
}

void TEEEEinfachFeld::Commit() {}

TEEEIntFeld::TEEEIntFeld(const QString& caption, IntGetter getter, IntSetter setter)
    : TEEEEinfachFeld(caption), m_getter(std::move(getter)), m_setter(std::move(setter)) {}

void TEEEIntFeld::Update(TGXElement& element) {
    m_edit->setText(intText(m_getter(element)));
}

void TEEEIntFeld::Commit() {
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (element == nullptr)
        return;
    int32_t value = 0;
    const bool accepted = parseInt(m_edit, value);
    // Called for accepted texts too, with false, so a mark from an earlier attempt does not stay.
    ShowRejected(m_edit, !accepted, IntTextRefusal(m_edit->text()));
    if (!accepted)
        return;
    m_setter(*element, value);
    // Shows what the element really holds: if 150 is typed and the setter limits it to 100, the
    // box changes to 100.
    Update(*element);
}

TEEERealFeld::TEEERealFeld(const QString& caption, RealGetter getter, RealSetter setter)
    : TEEEEinfachFeld(caption), m_getter(std::move(getter)), m_setter(std::move(setter)) {}

void TEEERealFeld::Update(TGXElement& element) {
    m_edit->setText(realText(m_getter(element)));
}

void TEEERealFeld::Commit() {
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (element == nullptr)
        return;
    double value = 0.0;
    const bool accepted = parseReal(m_edit, value);
    // Same order as in TEEEIntFeld::Commit: report the state first, then write and read back only
    // what could be parsed.
    ShowRejected(m_edit, !accepted, RealTextRefusal());
    if (!accepted)
        return;
    m_setter(*element, value);
    Update(*element);
}

TEEEDoppelFeld::TEEEDoppelFeld(const QString& caption1, const QString& caption2) {
    MakeLabel(caption1);
    m_edit1 = MakeEdit(140, 7, 50, 20);
    MakeLabel(caption2, 200, 10);
    m_edit2 = MakeEdit(310, 7, 50, 20);
    // Both boxes call the same Commit, which does not learn which of them was finished.
    OnEditingDone(m_edit1, [this] { Commit(); });
    OnEditingDone(m_edit2, [this] { Commit(); });
}

void TEEEDoppelFeld::Commit() {}

TEEEIntDoppel::TEEEIntDoppel(const QString& caption1, const QString& caption2, IntGetter getter1,
                             IntSetter setter1, IntGetter getter2, IntSetter setter2)
    : TEEEDoppelFeld(caption1, caption2), m_getter1(std::move(getter1)),
      m_getter2(std::move(getter2)), m_setter1(std::move(setter1)), m_setter2(std::move(setter2)) {}

void TEEEIntDoppel::Update(TGXElement& element) {
    m_edit1->setText(intText(m_getter1(element)));
    m_edit2->setText(intText(m_getter2(element)));
}

// Goes through both boxes whichever was finished, so an untouched value is written again. Nothing
// is read back: a value the setter alters shows its typed form until the next Update.
void TEEEIntDoppel::Commit() {
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (element == nullptr)
        return;
    int32_t value = 0;
    // The setters are paired by address, which avoids copying the function objects. Each box is
    // judged alone: with 5 in the first and an unreadable text in the second, m_setter1 gets 5,
    // the second box is marked and m_setter2 is not called.
    for (auto [edit, setter] : {std::pair{m_edit1, &m_setter1}, std::pair{m_edit2, &m_setter2}}) {
        const bool accepted = parseInt(edit, value);
        ShowRejected(edit, !accepted, IntTextRefusal(edit->text()));
        if (accepted)
            (*setter)(*element, value);
    }
}

TEEERealDoppel::TEEERealDoppel(const QString& caption1, const QString& caption2, RealGetter getter1,
                               RealSetter setter1, RealGetter getter2, RealSetter setter2)
    : TEEEDoppelFeld(caption1, caption2), m_getter1(std::move(getter1)),
      m_getter2(std::move(getter2)), m_setter1(std::move(setter1)), m_setter2(std::move(setter2)) {}

void TEEERealDoppel::Update(TGXElement& element) {
    m_edit1->setText(realText(m_getter1(element)));
    m_edit2->setText(realText(m_getter2(element)));
}

void TEEERealDoppel::Commit() {
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (element == nullptr)
        return;
    double value = 0.0;
    // The first box is written before the second, so m_setter2 meets an element that already has
    // the new first value. This matters where one value limits the other.
    for (auto [edit, setter] : {std::pair{m_edit1, &m_setter1}, std::pair{m_edit2, &m_setter2}}) {
        const bool accepted = parseReal(edit, value);
        ShowRejected(edit, !accepted, RealTextRefusal());
        if (accepted)
            (*setter)(*element, value);
    }
}

} // namespace gaugix
