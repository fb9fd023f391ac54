// Rows for free texts and channel expressions. The typed text goes to the setter
// unchanged when editing is done; the instrument cuts it to its field's length. A
// text the project file cannot hold is refused. The expression rows show at once
// when what they stored does not compile.
#pragma once

#include "ee_eintrag.h"
#include "expression/element_input.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace gaugix {

class TEEEZeichenfeld : public TEEEintrag {
    Q_OBJECT

public:
    TEEEZeichenfeld(const QString& caption, TextGetter getter, TextSetter setter);
    void Update(TGXElement& element) override;
    QLineEdit* Edit() const { return m_edit; }

private:
    void editingDone();
    TextGetter m_getter;
    TextSetter m_setter;
    QLineEdit* m_edit;
};

// A text with a "show" flag beside it.
class TEEEZeichenUAuswahl : public TEEEintrag {
    Q_OBJECT

public:
    TEEEZeichenUAuswahl(const QString& caption, const QString& checkCaption, TextGetter textGetter,
                        TextSetter textSetter, BoolGetter boolGetter, BoolSetter boolSetter);
    void Update(TGXElement& element) override;
    QLineEdit* Edit() const { return m_edit; }
    QCheckBox* CheckBox() const { return m_checkBox; }
    // An instrument may name the row and its flag in its own words.
    void SetCaptions(const QString& caption, const QString& checkCaption);

protected:
    // The row holds a channel expression of this input kind; 0 for a free text.
    void SetInputKind(int32_t inputKind) { m_inputKind = inputKind; }

private:
    void editingDone();
    int32_t m_inputKind = 0;
    QLabel* m_caption;
    TextGetter m_textGetter;
    TextSetter m_textSetter;
    BoolGetter m_boolGetter;
    BoolSetter m_boolSetter;
    QLineEdit* m_edit;
    QCheckBox* m_checkBox;
};

// The input expression with its show flag.
class TEEEEingangUAuswahl : public TEEEZeichenUAuswahl {
    Q_OBJECT

public:
    TEEEEingangUAuswahl(TextGetter textGetter, TextSetter textSetter, BoolGetter boolGetter,
                        BoolSetter boolSetter);
};

// The output expression with its show flag.
class TEEEAusgangUAuswahl : public TEEEZeichenUAuswahl {
    Q_OBJECT

public:
    TEEEAusgangUAuswahl(TextGetter textGetter, TextSetter textSetter, BoolGetter boolGetter,
                        BoolSetter boolSetter);
};

// The input expression without a show flag.
class TEEEEingang : public TEEEintrag {
    Q_OBJECT

public:
    TEEEEingang(TextGetter getter, TextSetter setter);
    // Another caption, and the kind of input the text is checked as.
    TEEEEingang(const QString& caption, int32_t inputKind, TextGetter getter, TextSetter setter);
    void Update(TGXElement& element) override;
    QLineEdit* Edit() const { return m_edit; }

private:
    TextGetter m_getter;
    TextSetter m_setter;
    QLineEdit* m_edit;
    int32_t m_inputKind = kInputTextChannel;
};

} // namespace gaugix
