/*
 * Edits a multi-line text that is written as a whole when the box loses the focus. Typing sets
 * m_changed and clears a shown rejection; Commit checks the text and either passes it to the
 * setter or marks the box. Update loads the element's text and resets both states.
 */
#include "ee_line_list_entry.h"

#include "ee_listing.h"
#include "elements/colors.h"
#include "property_editor.h"
#include "refusal_reasons.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace gaugix {

namespace {
constexpr int kBoxTop = 28;
constexpr int kBoxBottomMargin = 8;
} // namespace

TEEEZeilenliste::TEEEZeilenliste(const QString& caption, int lines, TextGetter getter,
                                 TextSetter setter, Refusal refusal)
    : m_getter(std::move(getter)), m_setter(std::move(setter)), m_refusal(std::move(refusal)) {
    MakeLabel(caption);
    m_box = new QPlainTextEdit(this);
    m_box->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_box->setTabChangesFocus(true);
    const int boxHeight = QFontMetrics(m_box->font()).lineSpacing() * lines + 8;
    m_box->setGeometry(10, kBoxTop, 350, boxHeight);
    // Remembered so that showRejected can bring the normal background back.
    m_normalGround = m_box->palette().color(QPalette::Base);
    // With a line spacing of 15 and 4 lines the box is 15 * 4 + 8 = 68 high and the row 28 + 68 +
    // 8 = 104. NextTop then moves by only what exceeds kHeight.
    const int height = kBoxTop + boxHeight + kBoxBottomMargin;
    setFixedHeight(height);
    TPropertyEditor::NextTop += height - kHeight;
    UseInputColor();
    m_box->installEventFilter(this);
    connect(m_box, &QPlainTextEdit::textChanged, this, [this] {
        m_changed = true;
        showRejected({});
    });
    Listing()->FitContent();
}

void TEEEZeilenliste::Update(TGXElement& element) {
    {
        // Loading a text is not typing, so the textChanged handler must not run for it.
        QSignalBlocker blocker(m_box);
        m_box->setPlainText(ToQString(m_getter(element)));
    }
    m_changed = false;
    showRejected({});
}

void TEEEZeilenliste::Commit() {
    TGXElement* element = TPropertyEditor::CurrentElement();
    // Without typing nothing is written, so merely passing through the box leaves the element
    // alone.
    if (element == nullptr || !m_changed)
        return;
    const std::string text = FromQString(m_box->toPlainText());
    // The quote check comes first; m_refusal is optional and sees only texts without a quote.
    QString reason = text.find('"') != std::string::npos ? UnsaveableTextRefusal() : QString();
    if (reason.isEmpty() && m_refusal)
        reason = m_refusal(text);
    if (!reason.isEmpty()) {
        showRejected(reason);
        // m_changed stays true, so the next loss of focus checks the text again.
        return;
    }
    m_setter(*element, text);
    m_changed = false;
}

bool TEEEZeilenliste::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && event->type() == QEvent::FocusOut)
        Commit();
    // The event is passed on after the commit, so the box still handles its own loss of focus.
    return TEEEintrag::eventFilter(watched, event);
}

void TEEEZeilenliste::showRejected(const QString& reason) {
    const bool rejected = !reason.isEmpty();
    m_box->setToolTip(reason);
    // The tooltip is set before this test, so a new reason appears even if the colour stays.
    if (rejected == m_rejected)
        return;
    m_rejected = rejected;
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Base, rejected ? ToQColor(kRejectedColor) : m_normalGround);
    m_box->setPalette(palette);
}

} // namespace gaugix
