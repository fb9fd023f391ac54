// A font row: name and size boxes, a colour swatch and the font dialog button.
// The row keeps a working font (what the font dialog opens with); every change
// writes the whole working font through the setter.
#pragma once

#include "ee_eintrag.h"

class QLineEdit;
class QToolButton;

namespace gaugix {

class ColorSwatch;

class TEEEFont : public TEEEintrag {
    Q_OBJECT

public:
    TEEEFont(const QString& caption, FontGetter getter, FontSetter setter);
    void Update(TGXElement& element) override;

    QLineEdit* NameEdit() const { return m_nameEdit; }
    QLineEdit* SizeEdit() const { return m_sizeEdit; }
    ColorSwatch* Swatch() const { return m_swatch; }
    QToolButton* DialogButton() const { return m_button; }
    const FontRecord& WorkingFont() const { return m_font; }

private:
    void editingDone();
    void openFontDialog();
    void openColorDialog();

    FontGetter m_getter;
    FontSetter m_setter;
    FontRecord m_font;
    QLineEdit* m_nameEdit;
    QLineEdit* m_sizeEdit;
    ColorSwatch* m_swatch;
    QToolButton* m_button;
};

} // namespace gaugix
