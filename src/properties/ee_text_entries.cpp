/*
 * Builds property rows around a line edit and moves text between the box and an instrument through
 * getters and setters given at construction. Update fills a row from an element; when editing is
 * done, the text goes to whatever TPropertyEditor::CurrentElement returns at that moment, unless
 * that is null or RefuseUnsaveable turns the text down. Rows that hold an expression also hand the
 * stored text to ShowCompileState. No row remembers the element it was filled from, so a pending
 * edit has to be committed before the current element changes.
 */
#include "ee_text_entries.h"

#include "expression/element_input.h"
#include "project/file_object.h"
#include "property_editor.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace gaugix {

TEEEZeichenfeld::TEEEZeichenfeld(const QString& caption, TextGetter getter, TextSetter setter)
    : m_getter(std::move(getter)), m_setter(std::move(setter)) {
    MakeLabel(caption);
    m_edit = MakeEdit(140, 7, 220, 20);
    OnEditingDone(m_edit, [this] { editingDone(); });
}

void TEEEZeichenfeld::Update(TGXElement& element) {
    // Set before the getter runs, as editingDone sets it before the setter, so a callback that
    // reads CurrentIndex finds this row's Index.
    CurrentIndex = Index;
    m_edit->setText(ToQString(m_getter(element)));
}

void TEEEZeichenfeld::editingDone() {
    TGXElement* element = TPropertyEditor::CurrentElement();
    const std::string text = FromQString(m_edit->text());
    // With no element to write to, the null test ends the commit before RefuseUnsaveable is
    // called.
    if (element == nullptr || RefuseUnsaveable(m_edit, text))
        return;
    CurrentIndex = Index;
    m_setter(*element, text);
}

TEEEZeichenUAuswahl::TEEEZeichenUAuswahl(const QString& caption, const QString& checkCaption,
                                         TextGetter textGetter, TextSetter textSetter,
                                         BoolGetter boolGetter, BoolSetter boolSetter)
    : m_textGetter(std::move(textGetter)), m_textSetter(std::move(textSetter)),
      m_boolGetter(std::move(boolGetter)), m_boolSetter(std::move(boolSetter)) {
    m_caption = MakeLabel(caption);
    m_edit = MakeEdit(140, 7, 150, 20);
    m_checkBox = MakeCheckBox(checkCaption, 300, 9, 60, 20);
    OnEditingDone(m_edit, [this] { editingDone(); });
    // The flag is stored on the click itself and does not wait for the text. The signal toggled
    // also fires when setChecked changes the state, which is why Update has to block it.
    connect(m_checkBox, &QCheckBox::toggled, this, [this](bool checked) {
        if (TGXElement* element = TPropertyEditor::CurrentElement())
            m_boolSetter(*element, checked);
    });
}

void TEEEZeichenUAuswahl::SetCaptions(const QString& caption, const QString& checkCaption) {
    // The labels were sized for the kind's own words; a longer name would be cut off.
    m_caption->setText(PropertyText(caption));
    m_caption->adjustSize();
    m_checkBox->setText(PropertyText(checkCaption));
    const QRect box = m_checkBox->geometry();
    // Grows the box to its size hint, at most up to kWidth, and never shrinks it. A box 60 wide
    // with a hint of 45 stays at 60; a hint of 90 gives 90 if that much room is left, otherwise
    // the room, but at least 60.
    m_checkBox->resize(
        std::max(box.width(), std::min(m_checkBox->sizeHint().width(), kWidth - box.left())),
        box.height());
}

void TEEEZeichenUAuswahl::Update(TGXElement& element) {
    const std::string text = m_textGetter(element);
    m_edit->setText(ToQString(text));
    if (m_inputKind != 0)
        ShowCompileState(m_edit, m_inputKind, text);
    // Showing a value is no change by the user.
    QSignalBlocker blocker(m_checkBox);
    m_checkBox->setChecked(m_boolGetter(element));
}

void TEEEZeichenUAuswahl::editingDone() {
    TGXElement* element = TPropertyEditor::CurrentElement();
    const std::string text = FromQString(m_edit->text());
    if (element == nullptr || RefuseUnsaveable(m_edit, text))
        return;
    m_textSetter(*element, text);
    // Reads the text back instead of checking what was typed, because the instrument may have cut
    // it; the state then fits what is stored.
    if (m_inputKind != 0)
        ShowCompileState(m_edit, m_inputKind, m_textGetter(*element));
}

TEEEEingangUAuswahl::TEEEEingangUAuswahl(TextGetter textGetter, TextSetter textSetter,
                                         BoolGetter boolGetter, BoolSetter boolSetter)
    : TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Eingang"),
                          QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), std::move(textGetter),
                          std::move(textSetter), std::move(boolGetter), std::move(boolSetter)) {
    // The sign stands at x = 128, in the gap before the edit box at 140. SetInputKind below
    // switches on the compile check, which the base class skips while the kind is 0.
    MakeLabel("=", 128, 10);
    UseInputColor();
    SetInputKind(kInputExpression);
}

TEEEAusgangUAuswahl::TEEEAusgangUAuswahl(TextGetter textGetter, TextSetter textSetter,
                                         BoolGetter boolGetter, BoolSetter boolSetter)
    : TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Signalausgang"),
                          QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), std::move(textGetter),
                          std::move(textSetter), std::move(boolGetter), std::move(boolSetter)) {
    MakeLabel("=>", 118, 10);
    UseInputColor();
    SetInputKind(kInputSendChannel);
}

TEEEEingang::TEEEEingang(TextGetter getter, TextSetter setter)
    : TEEEEingang(QT_TRANSLATE_NOOP("gaugix::Properties", "Signaleingang"), kInputTextChannel,
                  std::move(getter), std::move(setter)) {}

TEEEEingang::TEEEEingang(const QString& caption, int32_t inputKind, TextGetter getter,
                         TextSetter setter)
    : m_getter(std::move(getter)), m_setter(std::move(setter)), m_inputKind(inputKind) {
    MakeLabel(caption);
    MakeLabel("=", 128, 10);
    m_edit = MakeEdit(140, 7, 220, 20);
    // Same order as TEEEZeichenUAuswahl::editingDone, but the compile check runs for each stored
    // text: this row has no free-text mode, and an input kind of 0 would not turn the check off.
    OnEditingDone(m_edit, [this] {
        TGXElement* element = TPropertyEditor::CurrentElement();
        const std::string text = FromQString(m_edit->text());
        if (element == nullptr || RefuseUnsaveable(m_edit, text))
            return;
        m_setter(*element, text);
        ShowCompileState(m_edit, m_inputKind, m_getter(*element));
    });
    UseInputColor();
}

void TEEEEingang::Update(TGXElement& element) {
    const std::string text = m_getter(element);
    m_edit->setText(ToQString(text));
    ShowCompileState(m_edit, m_inputKind, text);
}

} // namespace gaugix
