// A list of items typed one per line into a text box, such as a table recorder's
// columns ("Name = Ausdruck"). The text goes to the setter when the box loses the
// focus (or a file or connection key commits it); a text the instrument would not
// take stays in the box on light red, the reason in its tooltip.
#pragma once

#include "ee_eintrag.h"

#include <QColor>

#include <functional>

class QPlainTextEdit;

namespace gaugix {

class TEEEZeilenliste : public TEEEintrag {
    Q_OBJECT

public:
    // Why a text is not taken, or empty when it is.
    using Refusal = std::function<QString(const std::string&)>;

    // `lines`: how many lines the box shows before it scrolls.
    TEEEZeilenliste(const QString& caption, int lines, TextGetter getter, TextSetter setter,
                    Refusal refusal);
    void Update(TGXElement& element) override;
    // Hands the typed text to the instrument shown.
    void Commit();
    QPlainTextEdit* Box() const { return m_box; }
    bool Rejected() const { return m_rejected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRejected(const QString& reason);

    TextGetter m_getter;
    TextSetter m_setter;
    Refusal m_refusal;
    QPlainTextEdit* m_box;
    QColor m_normalGround;
    bool m_rejected = false;
    bool m_changed = false; // typed since shown or committed
};

} // namespace gaugix
