/*
 * Edits a font through two text boxes, a colour swatch and two dialogs that all work on m_font.
 * Update fills m_font from the element; after that each edit changes part or all of it and hands
 * the whole record to the setter. So m_font has to match the shown element, or a change of colour
 * would also write a stale name and size.
 */
#include "ee_font_entry.h"

#include "color_swatch.h"
#include "property_dialogs.h"
#include "property_editor.h"
#include "text/number_text.h"

#include <QLineEdit>
#include <QToolButton>

namespace gaugix {

TEEEFont::TEEEFont(const QString& caption, FontGetter getter, FontSetter setter)
    : m_getter(std::move(getter)), m_setter(std::move(setter)), m_font(DefaultFont()) {
    MakeLabel(caption);
    m_nameEdit = MakeEdit(140, 7, 90, 20);
    m_sizeEdit = MakeEdit(235, 7, 35, 20);
    m_swatch = new ColorSwatch(this);
    m_swatch->setGeometry(275, 8, 52, 26);
    m_button = MakeDialogButton(this, 332, 7);
    OnEditingDone(m_nameEdit, [this] { editingDone(); });
    OnEditingDone(m_sizeEdit, [this] { editingDone(); });
    connect(m_button, &QToolButton::clicked, this, [this] { openFontDialog(); });
    connect(m_swatch, &ColorSwatch::clicked, this, [this] { openColorDialog(); });
}

void TEEEFont::Update(TGXElement& element) {
    // Starts from the defaults because the getter fills the record by reference: a field it does
    // not touch shows its default, not the value of the element shown before.
    FontRecord font = DefaultFont();
    m_getter(element, font);
    m_nameEdit->setText(ToQString(font.Name));
    m_sizeEdit->setText(ToQString(IntToText(font.Size)));
    m_swatch->SetBrushColor(font.Color);
    m_font = font;
}

void TEEEFont::editingDone() {
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (element == nullptr)
        return;
    // A new name is written even when the size is rejected, a new size even when the
    // name is one the project file could not hold.
    const std::string name = FromQString(m_nameEdit->text());
    if (!RefuseUnsaveable(m_nameEdit, name))
        m_font.Name = name;
    int32_t size = 0;
    if (TextToInt(FromQString(m_sizeEdit->text()), size))
        m_font.Size = size;
    else
        m_sizeEdit->setText(ToQString(IntToText(m_font.Size)));
    // Runs even when both texts were rejected; the setter then gets the working font unchanged.
    m_setter(*element, m_font);
}

void TEEEFont::openFontDialog() {
    if (!PropertyDialogs::ChooseFont)
        return;
    std::optional<FontRecord> chosen = PropertyDialogs::ChooseFont(m_font);
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (!chosen || element == nullptr)
        return;
    m_font = *chosen;
    // Replaced before the boxes and the setter are served, so both get the same name.
    if (m_font.Name.empty())
        m_font.Name = "default";
    m_swatch->SetBrushColor(m_font.Color);
    m_nameEdit->setText(ToQString(m_font.Name));
    m_sizeEdit->setText(ToQString(IntToText(m_font.Size)));
    m_setter(*element, m_font);
}

void TEEEFont::openColorDialog() {
    if (!PropertyDialogs::ChooseColor)
        return;
    std::optional<uint32_t> chosen = PropertyDialogs::ChooseColor(m_font.Color);
    TGXElement* element = TPropertyEditor::CurrentElement();
    if (!chosen || element == nullptr)
        return;
    // Only the colour changes here; name and size go to the setter as m_font last held them.
    m_swatch->SetBrushColor(*chosen);
    m_font.Color = *chosen;
    m_setter(*element, m_font);
}

} // namespace gaugix
