// A colour row: the colour as "$00BBGGRR" text, a swatch and a dialog button.
#pragma once

#include "ee_eintrag.h"

class QLineEdit;
class QToolButton;

namespace gaugix {

class ColorSwatch;

class TEEEFarbe : public TEEEintrag {
    Q_OBJECT

public:
    TEEEFarbe(const QString& caption, ColorGetter getter, ColorSetter setter);
    void Update(TGXElement& element) override;

    QLineEdit* Edit() const { return m_edit; }
    ColorSwatch* Swatch() const { return m_swatch; }
    QToolButton* DialogButton() const { return m_button; }
    // The colour the dialog opens with.
    uint32_t DialogColor() const { return m_dialogColor; }

private:
    void editingDone();
    void openDialog();

    ColorGetter m_getter;
    ColorSetter m_setter;
    QLineEdit* m_edit;
    ColorSwatch* m_swatch;
    QToolButton* m_button;
    uint32_t m_dialogColor = 0;
};

} // namespace gaugix
