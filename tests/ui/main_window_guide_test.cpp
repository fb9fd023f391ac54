// F1 and the user's guide: the window opens at the topic of the page or instrument
// in view, in the program's language, links and the back, forward and contents
// buttons move through the guide, and every link of every guide file leads to a
// file (and heading) the resources hold.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "properties/ee_listing.h"
#include "properties/property_editor.h"
#include "ui/help/guide_browser.h"
#include "ui/help/guide_language.h"
#include "ui/help/guide_window.h"
#include "ui/language.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTranslator>

namespace gaugix::testing {
namespace {

// Presses F1 in the real main window and compares the address shown by the guide browser with the
// topic expected for the selected page, the marked instrument or the one in the property panel.
// The window tests share two helpers: pressF1 brings the form to the front, sends the key and
// finds the guide window among the form's children, and shown turns the browser's source into
// text. Expected addresses are German, so the test that switches to English has to switch back.
// The final test needs no window and follows the links of the Markdown files in the resources,
// with headingAnchors supplying the valid fragments.
class GuideTest : public MainWindowFixture {
protected:
    // As a user does: in the main window, which the guide's window took the focus from.
    GuideWindow* pressF1() {
        QApplication::setActiveWindow(form.get());
        // EXPECT rather than ASSERT, because a fatal assertion may only stand in a function that
        // returns void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F1);
        QApplication::processEvents();
        // Null when F1 opened nothing; the guide window is found here only because it is a child
        // of the form.
        return form->findChild<GuideWindow*>();
    }
    static std::string shown(const GuideWindow* window) {
        return window->Browser()->source().toString().toStdString();
    }
};

TEST_F(GuideTest, F1OpensThePagesTopic) {
    const struct {
        int Page;
        const char* Url;
    } cases[] = {
        {0, "qrc:/guide/de/getting-started.md#5-verbinden"},
        {1, "qrc:/guide/de/editing.md"},
        {2, "qrc:/guide/de/commands.md#kanal-0-die-konsole"},
        {3, "qrc:/guide/de/commands.md#wie-die-befehle-ankommen"},
        {4, "qrc:/guide/de/ports.md"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Url);
        SelectPage(c.Page);
        // A marked instrument takes precedence over the page, so marks and panel are cleared
        // before each F1.
        form->EditPanel->UnmarkAll();
        TPropertyEditor::HidePanel();
        GuideWindow* window = pressF1();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(shown(window), c.Url);
        // The address alone would not show that the file was loaded; the text does.
        EXPECT_FALSE(window->Browser()->toPlainText().isEmpty());
    }
    // One window for all of them.
    EXPECT_EQ(form->findChildren<GuideWindow*>().size(), 1);
}

TEST_F(GuideTest, AHeadingInTheLinkIsScrolledTo) {
    SelectPage(2);
    GuideWindow* window = pressF1();
    ASSERT_NE(window, nullptr);
    // Scroll position and cursor rectangles only mean something once the window is laid out at its
    // real size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The console's section lies well below the top of the file; its heading is
    // scrolled to the top of the view.
    GuideBrowser* browser = window->Browser();
    // The search starts at the top of the document, so the first place with this text must be the
    // heading itself.
    const QTextCursor heading = browser->document()->find(QStringLiteral("Kanal 0: die Konsole"));
    ASSERT_FALSE(heading.isNull());
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    // cursorRect counts from the viewport's top edge, not the document's: 0 is the top of the view
    // however far it is scrolled. With a viewport 400 pixels high, the heading must start at 0 to
    // 99.
    const int top = browser->cursorRect(heading).top();
    EXPECT_GE(top, 0);
    EXPECT_LT(top, browser->viewport()->height() / 4);
}

TEST_F(GuideTest, F1WithAnInstrumentInViewOpensItsKindsPage) {
    SelectPage(1);
    // A marked time chart, its property panel hidden.
    form->AddInstrumentClick(kTimeChart);
    TPropertyEditor::HidePanel();
    // With the panel hidden, the mark alone must lead to the instrument's page; without a mark the
    // page's own topic would open.
    ASSERT_FALSE(form->EditPanel->Marked().empty());
    EXPECT_EQ(shown(pressF1()), "qrc:/guide/de/instruments/time-chart.md");

    // Every kind: added, marked and shown in the panel, as the add button does it.
    const struct {
        int Kind;
        const char* File;
    } kinds[] = {
        {kAnalogDisplay, "analog-display.md"},
        {kNumericDisplay, "numeric-display.md"},
        {kTimeChart, "time-chart.md"},
        {kMultiTimeChart, "multi-time-chart.md"},
        {kRemoteLabel, "remote-label.md"},
        {kStringSend, "string-send.md"},
        {kSwitchBar, "switch-bar.md"},
        {kPushButton, "push-button.md"},
        {kLed, "led.md"},
        {kFileRecorder, "file-recorder.md"},
        {kPicture, "picture-display.md"},
        {kSpectrum, "spectrum.md"},
        {kXYChart, "xy-chart.md"},
        {kTableRecorder, "table-recorder.md"},
    };
    for (const auto& c : kinds) {
        SCOPED_TRACE(c.File);
        form->AddInstrumentClick(c.Kind);
        ASSERT_NE(TPropertyEditor::ShownElement(), nullptr);
        // The instruments pile up on the canvas, so this makes sure the panel has moved on to the
        // one just added before F1 is judged by it.
        ASSERT_EQ(TPropertyEditor::ShownElement()->Kind, c.Kind);
        GuideWindow* window = pressF1();
        EXPECT_EQ(shown(window), std::string("qrc:/guide/de/instruments/") + c.File);
        EXPECT_FALSE(window->Browser()->document()->firstBlock().text().isEmpty());
    }

    // Unmarked with the panel closed, the page's topic again.
    form->EditPanel->UnmarkAll();
    // Both steps belong together: as the start of this test shows, hiding the panel leaves the
    // mark, and the mark still selects the instrument's page.
    TPropertyEditor::HidePanel();
    EXPECT_EQ(shown(pressF1()), "qrc:/guide/de/editing.md");
}

// The key goes to the focused edit field and not to the form, so pressF1 is not used: the line
// edit must not swallow F1.
TEST_F(GuideTest, F1WorksWhileTypingAnExpression) {
    SelectPage(1);
    TGXElement* numeric = Sample(kNumericDisplay);
    ASSERT_NE(numeric, nullptr);
    TPropertyEditor::ShowElement(numeric);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QLineEdit* field = nullptr;
    // findChildren also returns hidden fields; the null check keeps the first visible one.
    for (QLineEdit* edit :
         TPropertyEditor::Listing(kNumericDisplay)->ScrollBox()->findChildren<QLineEdit*>())
        if (edit->isVisible() && field == nullptr)
            field = edit;
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::MouseFocusReason);
    // A widget only has the focus while its window is active, hence the wait for the window above
    // and this one for the field.
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    QTest::keyClick(field, Qt::Key_F1);
    auto* window = form->findChild<GuideWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shown(window), "qrc:/guide/de/instruments/numeric-display.md");
}

TEST_F(GuideTest, TheEnglishProgramOpensTheEnglishGuide) {
    // The caller deletes the returned translator, which also takes it out of the application.
    QTranslator* english = InstallLanguage(*qApp, Language::English);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(GuideLanguage(), QStringLiteral("en"));
    SelectPage(2);
    // The address is copied as text so that German can be restored before anything is compared.
    // The application object outlives this test, and the other tests expect German addresses.
    const std::string url = shown(pressF1());
    delete english;
    InstallLanguage(*qApp, Language::German);
    EXPECT_EQ(url, "qrc:/guide/en/commands.md#channel-0-the-console");
    EXPECT_EQ(GuideLanguage(), QStringLiteral("de"));
}

TEST_F(GuideTest, LinksAndButtonsMoveThroughTheGuide) {
    SelectPage(4);
    GuideWindow* window = pressF1();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    GuideBrowser* browser = window->Browser();
    // The page F1 opened is the first in the history, so there is nothing to go back to.
    EXPECT_FALSE(window->BackButton()->isEnabled());

    QTest::mouseClick(window->ContentsButton(), Qt::LeftButton);
    EXPECT_EQ(shown(window), "qrc:/guide/de/index.md");
    EXPECT_TRUE(window->BackButton()->isEnabled());

    // A click on the link to the time chart's page, where it stands on the screen.
    const QString label = QStringLiteral("Zeitdiagramm");
    QTextCursor found = browser->document()->find(label);
    // The word may also stand in plain text; each round searches on from the last match until one
    // lies in a link, or the cursor is null because there is none.
    while (!found.isNull() && !found.charFormat().isAnchor())
        found = browser->document()->find(label, found);
    ASSERT_FALSE(found.isNull());
    QTextCursor middle(browser->document());
    // Two characters into the word, between "Ze" and "it", so the click lands well inside the link
    // and not on its edge.
    middle.setPosition(found.selectionStart() + 2);
    browser->setTextCursor(middle);
    // Scrolls to the browser's own text cursor, which is why that was set first. The rectangle
    // must be read after this, since scrolling moves it.
    browser->ensureCursorVisible();
    const QRect place = browser->cursorRect(middle);
    // The viewport receives the mouse events of a scroll area, and the rectangle is in its
    // coordinates.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(shown(window), "qrc:/guide/de/instruments/time-chart.md");
    EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Zeitdiagramm")));

    QTest::mouseClick(window->BackButton(), Qt::LeftButton);
    EXPECT_EQ(shown(window), "qrc:/guide/de/index.md");
    EXPECT_TRUE(window->ForwardButton()->isEnabled());
    QTest::mouseClick(window->ForwardButton(), Qt::LeftButton);
    EXPECT_EQ(shown(window), "qrc:/guide/de/instruments/time-chart.md");
    // Going forward once returns to the newest page of the history, so the button goes off again.
    EXPECT_FALSE(window->ForwardButton()->isEnabled());
}

// The anchors a file's headings get in the browser.
QSet<QString> headingAnchors(const QString& path) {
    QFile file(path);
    // An unreadable file yields no anchors, so a link to one of its headings counts as broken.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> anchors;
    // Toggled by each line that starts with a fence, so that a line such as "# comment" in a code
    // block is not taken for a heading.
    bool inCode = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```")))
            inCode = !inCode;
        // One to six "#" and at least one space: "## Kanal 0: die Konsole" gives "Kanal 0: die
        // Konsole", while a command such as "#5F1;" does not match.
        static const QRegularExpression heading(QStringLiteral("^#{1,6} +(.*)$"));
        const QRegularExpressionMatch match = heading.match(line);
        // The browser's own function forms the anchor, so the test cannot drift from what the
        // browser looks up. Equal headings in a file end up as one entry.
        if (!inCode && match.hasMatch())
            anchors.insert(GuideBrowser::HeadingAnchor(match.captured(1).trimmed()));
    }
    return anchors;
}

TEST(GuideFiles, EveryLinkLeadsToAFileAndHeadingOfTheGuide) {
    QStringList files;
    QDirIterator it(QStringLiteral(":/guide"), {QStringLiteral("*.md")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Without this, an empty resource directory would pass, as the loops below would have nothing
    // to check.
    ASSERT_GT(files.size(), 20);
    // Links, not images; in-line code (`...`) holds none.
    static const QRegularExpression link(QStringLiteral("(?<!!)\\[[^\\]]*\\]\\(([^)\\s]+)\\)"));
    // Counts the links followed inside the guide, so that a pattern that stopped matching fails at
    // the end instead of passing unnoticed.
    int checked = 0;
    for (const QString& path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QString text = QString::fromUtf8(file.readAll());
        text.remove(QRegularExpression(QStringLiteral("`[^`\\n]*`")));
        // The resource path ":/guide/de/ports.md" becomes the address "qrc:/guide/de/ports.md",
        // against which relative links can be resolved.
        const QUrl base = QUrl(QStringLiteral("qrc") + path);
        for (auto match = link.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            if (target.startsWith(QLatin1String("http")) ||
                target.startsWith(QLatin1String("mailto:")))
                continue;
            // From "qrc:/guide/de/index.md", the target "instruments/time-chart.md" gives
            // "qrc:/guide/de/instruments/time-chart.md"; a target that is only "#heading" stays in
            // the same file. The next line turns the result back into a path QFile can open.
            const QUrl url = base.resolved(QUrl(target));
            const QString resolved = QLatin1Char(':') + url.path();
            SCOPED_TRACE(path.toStdString() + " -> " + target.toStdString());
            // Resolving also works off "../", so a link that climbs out of the guide is caught
            // here.
            EXPECT_TRUE(resolved.startsWith(QLatin1String(":/guide/")));
            EXPECT_TRUE(QFile::exists(resolved));
            if (url.hasFragment()) {
                EXPECT_TRUE(headingAnchors(resolved).contains(url.fragment()))
                    << "no heading for #" << url.fragment().toStdString();
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
    // Each language has the same files.
    for (const QString& path : files)
        if (path.startsWith(QLatin1String(":/guide/de/"))) {
            QString english = path;
            english.replace(QLatin1String(":/guide/de/"), QLatin1String(":/guide/en/"));
            EXPECT_TRUE(files.contains(english)) << english.toStdString();
        }
}

} // namespace
} // namespace gaugix::testing
