/*
 * Connects a check box and a selection box to an instrument's value. Update reads the value
 * through the getter with the control's signals blocked, so showing a value does not write it
 * back. A change by the user goes through the setter to whichever instrument the panel shows at
 * that moment, or nowhere if there is none.
 */
#include "ee_choice_entries.h"

#include "project/file_object.h"
#include "property_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace gaugix {

TEEEAuswahlFeld::TEEEAuswahlFeld(const QString& caption, const QString& checkCaption,
                                 BoolGetter getter, BoolSetter setter)
    : m_getter(std::move(getter)), m_setter(std::move(setter)) {
    MakeLabel(caption);
    m_checkBox = MakeCheckBox(checkCaption, 145, 9, 60, 20);
    // Commit is virtual, so a derived row can replace what a click writes.
    connect(m_checkBox, &QCheckBox::toggled, this, [this] { Commit(); });
}

void TEEEAuswahlFeld::Update(TGXElement& element) {
    QSignalBlocker blocker(m_checkBox);
    m_checkBox->setChecked(m_getter(element));
}

void TEEEAuswahlFeld::Commit() {
    if (TGXElement* element = TPropertyEditor::CurrentElement())
        m_setter(*element, m_checkBox->isChecked());
}

TEEEAuswahlbox::TEEEAuswahlbox(const QString& caption, const QStringList& items, IntGetter getter,
                               IntSetter setter)
    : m_getter(std::move(getter)), m_setter(std::move(setter)) {
    MakeLabel(caption);
    m_comboBox = new QComboBox(this);
    m_comboBox->setEditable(false);
    // The choices' own context: a choice may share its German word with a caption.
    for (const QString& item : items)
        m_comboBox->addItem(QCoreApplication::translate(kChoiceContext, item.toUtf8().constData()));
    m_comboBox->move(140, 6);
    m_comboBox->resize(220, m_comboBox->sizeHint().height());
    // Connected after the items are in, because adding the first item to an empty box selects it
    // and would signal a change.
    connect(m_comboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        TGXElement* element = TPropertyEditor::CurrentElement();
        if (element == nullptr || index < 0)
            return;
        // Set right before the setter, since other rows change the same variable.
        CurrentIndex = Index;
        m_setter(*element, index);
    });
}

void TEEEAuswahlbox::Update(TGXElement& element) {
    CurrentIndex = Index;
    int item = m_getter(element);
    QSignalBlocker blocker(m_comboBox);
    // A value outside the list clears the selection: with three items, 3 becomes -1 and the box
    // shows no choice.
    m_comboBox->setCurrentIndex(item >= 0 && item < m_comboBox->count() ? item : -1);
}

} // namespace gaugix
