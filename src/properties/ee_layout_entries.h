// Rows that only structure the listing: the title, the separator line and the
// description text. They show no values.
#pragma once

#include "ee_eintrag.h"

class QLabel;
class QPlainTextEdit;

namespace gaugix {

// The instrument's title in bold.
class TEEETitel : public TEEEintrag {
    Q_OBJECT

public:
    explicit TEEETitel(const QString& caption);
    QLabel* Caption() const { return m_caption; }

private:
    QLabel* m_caption;
};

// A silver line that takes 1 pixel of the listing instead of a whole row.
class TEEELinie : public TEEEintrag {
    Q_OBJECT

public:
    static constexpr uint32_t kLineColor = 0xC0C0C0;
    TEEELinie();
};

// A read-only help text of a given height; CR LF in the text starts a new line.
class TEEEBeschreibung : public TEEEintrag {
    Q_OBJECT

public:
    TEEEBeschreibung(int height, const std::string& text);
    const std::string& Text() const { return m_text; }
    QPlainTextEdit* TextBox() const { return m_textBox; }

private:
    std::string m_text;
    QPlainTextEdit* m_textBox;
};

} // namespace gaugix
