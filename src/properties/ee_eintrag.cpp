#include "ee_eintrag.h"

#include "compile_message.h"
#include "ee_listing.h"
#include "elements/colors.h"
#include "expression/source_check.h"
#include "project/fl_append.h"
#include "property_editor.h"
#include "refusal_reasons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cassert>

namespace gaugix {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

std::string FromQString(const QString& text) {
    return text.toStdString();
}

QString PropertyText(const QString& source) {
    if (source.isEmpty())
        return source;
    const QByteArray utf8 = source.toUtf8();
    return QCoreApplication::translate(kPropertyContext, utf8.constData());
}

TEEEintrag::TEEEintrag()
    : QWidget(TPropertyEditor::EntryParent()), m_listing(TPropertyEditor::CurrentListing()) {
    assert(m_listing && "entries are created while a listing is being built");
    setGeometry(0, TPropertyEditor::NextTop, kWidth, kHeight);
    TPropertyEditor::NextTop += kHeight;
    m_listing->Entries.push_back(this);
    show();
    m_listing->FitContent();
}

void TEEEintrag::Update(TGXElement&) {}

QLabel* TEEEintrag::MakeLabel(const QString& text, int left, int top) {
    auto* label = new QLabel(PropertyText(text), this);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* TEEEintrag::MakeEdit(int left, int top, int width, int height) {
    auto* edit = new QLineEdit(this);
    edit->setGeometry(left, top, width, height);
    // The rows are only 20 pixels high; give the text all of it.
    edit->setTextMargins(0, 0, 0, 0);
    // A mark belongs to the text it was made for.
    connect(edit, &QLineEdit::textChanged, edit, [edit] {
        ShowRejected(edit, false);
        if (edit->property("notCompiled").toBool()) {
            edit->setProperty("notCompiled", false);
            edit->setProperty("ownToolTip", QString());
            edit->setToolTip({});
            paintGround(edit);
        }
    });
    return edit;
}

void TEEEintrag::ShowRejected(QLineEdit* edit, bool rejected, const QString& reason) {
    const bool was = edit->property("rejected").toBool();
    if (rejected) {
        if (!was)
            edit->setProperty("ownToolTip", edit->toolTip());
        edit->setToolTip(reason);
    } else if (was) {
        edit->setToolTip(edit->property("ownToolTip").toString());
    }
    if (was == rejected)
        return;
    edit->setProperty("rejected", rejected);
    paintGround(edit);
}

void TEEEintrag::ShowCompileState(QLineEdit* edit, int32_t inputKind, const std::string& source) {
    // Compiled on its own: the terminal's channel lists stay as the last rebuild made them.
    const SourceCheck check = CheckSource(source, inputKind);
    const bool notCompiled = !check.Valid && !check.Empty;
    const QString message = notCompiled ? CompileMessage(source, check.Error) : QString();
    // While a refusal's reason shows, the compile message waits behind it.
    edit->setProperty("ownToolTip", message);
    if (!edit->property("rejected").toBool())
        edit->setToolTip(message);
    edit->setProperty("notCompiled", notCompiled);
    paintGround(edit);
}

bool TEEEintrag::RefuseUnsaveable(QLineEdit* edit, const std::string& text) {
    const bool refused = CannotBeQuoted(text);
    ShowRejected(edit, refused, UnsaveableTextRefusal());
    return refused;
}

void TEEEintrag::paintGround(QLineEdit* edit) {
    uint32_t ground = 0;
    if (edit->property("rejected").toBool())
        ground = kRejectedColor;
    else if (edit->property("notCompiled").toBool())
        ground = kNotCompiledColor;
    if (ground == 0) {
        edit->setPalette(QPalette()); // back to the row's own colours
        return;
    }
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ToQColor(ground));
    edit->setPalette(palette);
}

QCheckBox* TEEEintrag::MakeCheckBox(const QString& text, int left, int top, int width, int height) {
    auto* box = new QCheckBox(PropertyText(text), this);
    // A caption like "Zeigen" may need more than the given width in a wider font;
    // the row has the room, and a clipped caption would be unreadable.
    const int needed = std::min(box->sizeHint().width(), kWidth - left);
    box->setGeometry(left, top, std::max(width, needed), height);
    return box;
}

void TEEEintrag::UseInputColor() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(kInputColor));
    setPalette(palette);
    setAutoFillBackground(true);
}

} // namespace gaugix
