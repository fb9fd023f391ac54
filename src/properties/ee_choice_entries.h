// Rows for a flag (check box) and for one choice out of a fixed list.
#pragma once

#include "ee_eintrag.h"

#include <QStringList>

class QCheckBox;
class QComboBox;

namespace gaugix {

// Every change of the check mark is written at once.
class TEEEAuswahlFeld : public TEEEintrag {
    Q_OBJECT

public:
    TEEEAuswahlFeld(const QString& caption, const QString& checkCaption, BoolGetter getter,
                    BoolSetter setter);
    void Update(TGXElement& element) override;
    QCheckBox* CheckBox() const { return m_checkBox; }

protected:
    virtual void Commit();

private:
    BoolGetter m_getter;
    BoolSetter m_setter;
    QCheckBox* m_checkBox;
};

// A choose-only selection box; the setter gets the item number, first item 0.
class TEEEAuswahlbox : public TEEEintrag {
    Q_OBJECT

public:
    TEEEAuswahlbox(const QString& caption, const QStringList& items, IntGetter getter,
                   IntSetter setter);
    void Update(TGXElement& element) override;
    QComboBox* ComboBox() const { return m_comboBox; }

private:
    IntGetter m_getter;
    IntSetter m_setter;
    QComboBox* m_comboBox;
};

} // namespace gaugix
