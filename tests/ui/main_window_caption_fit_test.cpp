// No caption is cut: every text of every page's tool row, the About window and
// every instrument kind's property listing fits its widget (with the style's
// margins and, for check boxes and radio buttons, the indicator) and runs under no
// control beside it; help texts and descriptions without a scroll bar show every line. Run in
// German and, where the program's resources hold the English catalogue, with English installed,
// since the English texts must fit the same fixed layouts.
#include "main_window_fixture.h"

#include "properties/ee_eintrag.h"
#include "properties/ee_listing.h"
#include "properties/property_editor.h"
#include "ui/pages/tool_pages.h"
#include "ui/widgets/about_dialog.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTranslator>

#include <cstdio>
#include <optional>
#include <string>

namespace gaugix::testing {
namespace {

const QString kEnglishCatalogue = QStringLiteral(":/i18n/gaugix_en.qm");

// A button's caption as drawn: "&&" is an "&", a single "&" marks the shortcut.
QString withoutMnemonic(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

struct Caption {
    QString Text;
    int Needed = 0;    // pixels the widest line takes, margins included
    int Available = 0; // pixels the widget gives it
    QRect Drawn;       // where the text lies, in the parent's coordinates; null for buttons
};

// The text's own stretch of a rectangle it is aligned in.
QRect alignedIn(const QRect& room, int width, Qt::Alignment alignment) {
    QRect drawn = room;
    drawn.setWidth(width);
    if (alignment & Qt::AlignRight)
        drawn.moveRight(room.right());
    else if (alignment & Qt::AlignHCenter)
        drawn.moveLeft(room.left() + (room.width() - width) / 2);
    return drawn;
}

int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The space a button kind draws its text in, from the style itself.
QRect buttonContents(QAbstractButton* button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    return button->style()->subElementRect(element, &option, button);
}

int iconRoom(const QAbstractButton* button) {
    return button->icon().isNull() ? 0 : button->iconSize().width() + 4;
}

// The caption of a text widget and the room it has; nothing for other widgets and
// for texts that wrap.
std::optional<Caption> captionOf(QWidget* widget) {
    widget->ensurePolished();
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty())
            return std::nullopt;
        QString text = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        const int indent = std::max(label->indent(), 0);
        const QRect room =
            label->contentsRect().adjusted(label->margin() + indent, 0, -label->margin(), 0);
        const int needed = widestLine(metrics, text);
        return Caption{
            text, needed, room.width(),
            alignedIn(room, needed,
                      QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
                .translated(label->pos())};
    }
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button == nullptr || button->text().isEmpty())
        return std::nullopt;
    const QString text = withoutMnemonic(button->text());
    const int needed = widestLine(metrics, text);
    const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
    if (check || qobject_cast<QRadioButton*>(button) != nullptr) {
        const QRect room = buttonContents(button, check ? QStyle::SE_CheckBoxContents
                                                        : QStyle::SE_RadioButtonContents);
        const int width = needed + iconRoom(button);
        return Caption{text, width, room.width(),
                       alignedIn(room, width, Qt::AlignLeft).translated(button->pos())};
    }
    if (qobject_cast<QPushButton*>(button) != nullptr)
        return Caption{text, needed + iconRoom(button),
                       buttonContents(button, QStyle::SE_PushButtonContents).width(), QRect()};
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return std::nullopt;
        const int frame = tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        const int beside =
            tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? iconRoom(tool) : 0;
        return Caption{text, needed + beside, tool->width() - 2 * frame, QRect()};
    }
    return std::nullopt;
}

bool isControl(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

class CaptionFitTest : public MainWindowFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "en") {
            if (!QFile::exists(kEnglishCatalogue))
                GTEST_SKIP() << "no English catalogue at " << kEnglishCatalogue.toStdString()
                             << " in the resources yet";
            ASSERT_TRUE(m_translator.load(kEnglishCatalogue));
            ASSERT_FALSE(m_translator.isEmpty()); // else the run would check German again
            QCoreApplication::installTranslator(&m_translator);
            m_installed = true;
        }
        MainWindowFixture::SetUp();
    }

    void TearDown() override {
        MainWindowFixture::TearDown();
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }

    // Every text widget under root that root shows: its text fits, and no control
    // beside it covers the part the text needs.
    void checkTexts(QWidget* root, const std::string& where) {
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(root))
                continue;
            checkTextBox(widget, where);
            const std::optional<Caption> caption = captionOf(widget);
            if (!caption)
                continue;
            ++m_checked;
            if (caption->Needed > caption->Available)
                report(where, *caption,
                       QStringLiteral("needs %1 px, has %2")
                           .arg(caption->Needed)
                           .arg(caption->Available));
            checkNeighbours(widget, *caption, where);
        }
    }

    // Help texts and descriptions are boxes that cannot be scrolled by a bar: each
    // line of theirs must show.
    void checkTextBox(QWidget* widget, const std::string& where) {
        auto* box = qobject_cast<QPlainTextEdit*>(widget);
        if (box == nullptr || !box->isReadOnly() ||
            box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            return;
        ++m_checked;
        const int hidden = box->verticalScrollBar()->maximum();
        if (hidden > 0)
            report(where, Caption{box->toPlainText().left(40) + QStringLiteral("…"), 0, 0, QRect()},
                   QStringLiteral("shows all but its last %1 line(s)").arg(hidden));
    }

    void checkNeighbours(QWidget* widget, const Caption& caption, const std::string& where) {
        QWidget* parent = widget->parentWidget();
        if (parent == nullptr)
            return;
        if (caption.Drawn.isNull())
            return;
        const QRect used = caption.Drawn;
        for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == widget || !sibling->isVisibleTo(parent) || !isControl(sibling))
                continue;
            if (used.intersects(sibling->geometry()))
                report(where, caption,
                       QStringLiteral("runs under %1 \"%2\"")
                           .arg(QString::fromLatin1(sibling->metaObject()->className()),
                                captionOf(sibling) ? captionOf(sibling)->Text : QString()));
        }
    }

    void report(const std::string& where, const Caption& caption, const QString& why) {
        const std::string line =
            where + ": \"" + caption.Text.toStdString() + "\" " + why.toStdString();
        std::printf("cut caption: %s\n", line.c_str());
        ADD_FAILURE() << line;
    }

    int m_checked = 0;

private:
    QTranslator m_translator;
    bool m_installed = false;
};

TEST_P(CaptionFitTest, ToolRowsAndAboutWindow) {
    const struct {
        int Page;
        QWidget* ToolPages::*Row;
        const char* Name;
    } pages[] = {
        {0, &ToolPages::PageRun, "run page"},
        {1, &ToolPages::PageEdit, "edit page"},
        {2, &ToolPages::PageConsole, "console page"},
        {3, &ToolPages::PageTerm, "terminal page"},
        {4, &ToolPages::PageInterface, "interface page"},
    };
    for (const auto& page : pages) {
        SelectPage(page.Page);
        QApplication::processEvents();
        checkTexts(form->Tools->*page.Row, page.Name);
    }
    EXPECT_GT(m_checked, 30);

    TFormAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const int before = m_checked;
    checkTexts(&about, "About window");
    EXPECT_EQ(m_checked - before, 3); // heading, the language caption and the button
}

TEST_P(CaptionFitTest, EveryPropertyListing) {
    SelectPage(1);
    for (int kind = 1; kind <= TPropertyEditor::kMaxKind; ++kind) {
        form->AddInstrumentClick(kind);
        TEEListing* listing = TPropertyEditor::Listing(kind);
        ASSERT_NE(listing, nullptr) << "kind " << kind;
        ASSERT_NE(TPropertyEditor::ShownElement(), nullptr);
        ASSERT_EQ(TPropertyEditor::ShownElement()->Kind, kind);
        QApplication::processEvents();
        const int before = m_checked;
        for (TEEEintrag* entry : listing->Entries)
            checkTexts(entry, "properties of kind " + std::to_string(kind));
        EXPECT_GT(m_checked - before, 5) << "kind " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
} // namespace gaugix::testing
