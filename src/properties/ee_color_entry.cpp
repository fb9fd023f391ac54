/*
 * Keeps the text box, the swatch and the dialog's starting colour in step with one colour of the
 * instrument. Update fills all three from the getter; a typed or chosen colour refreshes them
 * first and then goes through the setter.
 */
#include "ee_color_entry.h"

#include "color_swatch.h"
#include "project/file_object.h"
#include "property_dialogs.h"
#include "property_editor.h"
#include "refusal_reasons.h"
#include "text/number_text.h"

#include <QLineEdit>
#include <QToolButton>

namespace gaugix {

TEEEFarbe::TEEEFarbe(const QString& caption, ColorGetter getter, ColorSetter setter)
    : m_getter(std::move(getter)), m_setter(std::move(setter)) {
    MakeLabel(caption);
    m_edit = MakeEdit(140, 7, 90, 20);
    m_swatch = new ColorSwatch(this);
    m_swatch->setGeometry(235, 8, 92, 26);
    m_button = MakeDialogButton(this, 332, 7);
    OnEditingDone(m_edit, [this] { editingDone(); });
    connect(m_swatch, &ColorSwatch::clicked, this, [this] { openDialog(); });
    connect(m_button, &QToolButton::clicked, this, [this] { openDialog(); });
}

void TEEEFarbe::Update(TGXElement& element) {
    CurrentIndex = Index;
    uint32_t color = m_getter(element);
    m_edit->setText(ToQString(ColorToText(color)));
    m_swatch->SetBrushColor(color);
    m_dialogColor = color;
}

void TEEEFarbe::editingDone() {
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (element == nullptr)
        return;
    CurrentIndex = Index;
    uint32_t color = 0;
    const bool accepted = TextToColor(FromQString(m_edit->text()), color);
    ShowRejected(m_edit, !accepted, ColorTextRefusal());
    // The refused text stays in its box, while the swatch, the dialog colour and the instrument
    // keep their previous colour.
    if (!accepted)
        return;
    m_swatch->SetBrushColor(color);
    m_dialogColor = color;
    m_setter(*element, color);
}

void TEEEFarbe::openDialog() {
    // ChooseColor may be unset; a click then does nothing.
    if (!PropertyDialogs::ChooseColor)
        return;
    std::optional<uint32_t> chosen = PropertyDialogs::ChooseColor(m_dialogColor);
    // Looked up after the dialog returns, because the panel may show another instrument or none by
    // then.
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (!chosen || element == nullptr)
        return;
    CurrentIndex = Index;
    m_dialogColor = *chosen;
    m_swatch->SetBrushColor(*chosen);
    // setText does not emit editingFinished, so the setter runs once; if the text differs,
    // textChanged also removes a rejected mark.
    m_edit->setText(ToQString(ColorToText(*chosen)));
    m_setter(*element, *chosen);
}

} // namespace gaugix
