// The interface's language: German unless English is chosen, remembered in the
// program settings, switched in the About window with an offer to restart that
// keeps the open project.
#include "main_window_fixture.h"

#include "ui/language.h"
#include "ui/language_restart.h"
#include "ui/pages/tool_pages.h"
#include "ui/program_settings.h"
#include "ui/widgets/about_dialog.h"
#include "ui/widgets/icon_button.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

namespace gaugix::testing {
namespace {

// Tests the interface language from the stored setting to the restart that applies it. The stored
// code is read back as a Language, a window built with the English translator installed is
// compared with the plain German one, and picks in the About window are followed to the restart.
// That restart runs through replaceable hooks, so the tests record what would be started instead
// of launching or quitting anything. Settings and application translators outlive a single window,
// which is why the order of set-up and clean-up matters here.
TEST(LanguageSettingTest, StoredChoiceIsUsedAndGermanIsTheDefault) {
    // Has to run before the loop, which writes the same key.
    EXPECT_EQ(StoredLanguage(), Language::German) << "nothing stored";
    const struct {
        const char* stored;
        Language expected;
    } cases[] = {
        {"en", Language::English},
        {"de", Language::German},
        {"fr", Language::German},
        {"", Language::German},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written past StoreLanguage, since a Language value cannot express codes such as "fr" or
        // an empty one.
        ProgramSettings().setValue(QStringLiteral("language"), QString::fromUtf8(c.stored));
        EXPECT_EQ(StoredLanguage(), c.expected);
    }
    // The loop's last case left an empty string behind, so the "en" read back can only come from
    // this call.
    StoreLanguage(Language::English);
    EXPECT_EQ(ProgramSettings().value(QStringLiteral("language")).toString(), "en");
}

// The window built after English was installed, as main does for --language en.
class EnglishWindowTest : public MainWindowFixture {
protected:
    void SetUp() override {
        m_translator = InstallLanguage(*qApp, Language::English);
        ASSERT_NE(m_translator, nullptr) << "the catalogue is not in the resources";
        MainWindowFixture::SetUp();
    }
    void TearDown() override {
        // The window is torn down before the translators, because removing one sends a language
        // change event through the application.
        MainWindowFixture::TearDown();
        qApp->removeTranslator(m_translator);
        // Deleted before the search below, so findChildren cannot return it and it is not freed
        // twice.
        delete m_translator;
        InstallLanguage(*qApp, Language::German);
        // Qt's German texts are not what the other tests see.
        for (QTranslator* qt : qApp->findChildren<QTranslator*>()) {
            // findChildren returns a finished list, so deleting its entries does not disturb the
            // loop.
            qApp->removeTranslator(qt);
            delete qt;
        }
    }

private:
    QTranslator* m_translator = nullptr;
};

TEST_F(EnglishWindowTest, TabsButtonsAndMessagesSpeakEnglish) {
    EXPECT_EQ(form->TabBar->Captions, QStringList({"Run", "Edit", "Console", "Terminal", "Ports"}));
    EXPECT_EQ(form->Tools->ButtonConnect->text(), "Connect");
    EXPECT_EQ(form->Tools->ButtonDisconnect->text(), "Disconnect");
    EXPECT_EQ(form->StatusLabel->text(), "Disconnected");
    EXPECT_EQ(form->IconButton1->toolTip(), "New project (Ctrl+N)");

    // A message with a number filled in, and the question before unsaved work goes.
    openAnswer = QStringLiteral("/nonexistent/project.gaux");
    form->OpenClick();
    // Stops the test here, as back() on an empty list is undefined.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.back(), "Error opening the file.");
    EXPECT_EQ(dialogs.back().Title, "Open");
    EXPECT_EQ(dialogs.back().Filter, "Gaugix project (*.gaux)");
}

// Uses the plain fixture without installing a language, so it also notices an English translator
// left behind by an earlier test in the same process.
TEST_F(MainWindowFixture, GermanStaysTheDefault) {
    EXPECT_EQ(form->TabBar->Captions,
              QStringList({"Ausführen", "Bearbeiten", "Konsole", "Terminal", "Schnittstelle"}));
    EXPECT_EQ(form->Tools->ButtonConnect->text(), "Verbinden");
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
}

// The About window's choice, with the restart answered by the test.
class LanguageChoiceTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The hooks belong to the About window, so it must be open before they can be replaced.
        QTest::mouseClick(form->IconButton5, Qt::LeftButton);
        ASSERT_NE(form->FormAbout, nullptr);
        RestartHooks& restart = form->FormAbout->Restart;
        // Reads acceptRestart at the moment of the question, so a test can change the answer
        // between two choices.
        restart.Ask = [this](QWidget*, Language language) {
            offered.push_back(language);
            return acceptRestart;
        };
        // Reports success without launching a process.
        restart.Start = [this](const QString& program, const QStringList& arguments) {
            started.push_back(program);
            startedArguments = arguments;
            return true;
        };
        restart.Quit = [this] { ++quits; };
    }
    void TearDown() override {
        // SetUp may have stopped before either window existed.
        if (form && form->FormAbout)
            form->FormAbout->close();
        MainWindowFixture::TearDown();
    }

    // As a user picks an entry: the box's activation, not a program's setting.
    void Choose(const QString& entry) {
        QComboBox* box = form->FormAbout->LanguageBox;
        const int index = box->findText(entry);
        // findText gives -1 for a missing entry. The assertion leaves only Choose; the calling
        // test goes on.
        ASSERT_GE(index, 0) << entry.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for the user's own picks.
        emit box->activated(index);
    }

    bool acceptRestart = true;
    std::vector<Language> offered;
    QStringList started;
    QStringList startedArguments;
    int quits = 0;
};

TEST_F(LanguageChoiceTest, ComboShowsTheLanguageAndSavesTheChoice) {
    QComboBox* box = form->FormAbout->LanguageBox;
    EXPECT_EQ(box->currentText(), "Deutsch");
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), "English");

    acceptRestart = false;
    Choose(QStringLiteral("English"));
    EXPECT_EQ(StoredLanguage(), Language::English);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.front(), Language::English);
    EXPECT_TRUE(started.isEmpty()) << "declined: the choice waits for the next start";
    EXPECT_EQ(quits, 0);

    // Back to the language shown: stored, nothing to restart for.
    Choose(QStringLiteral("Deutsch"));
    EXPECT_EQ(StoredLanguage(), Language::German);
    // Still 1 from the English choice: picking the language already shown adds no second offer.
    EXPECT_EQ(offered.size(), 1u);
}

TEST_F(LanguageChoiceTest, RestartKeepsTheSavedProjectAndAsksAboutUnsavedWork) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("labor.gaux"));
    saveAnswer = project;
    ASSERT_TRUE(form->FileHandling->SaveProjectAs());
    // A change after the save: the restart must not let it go unasked.
    Elements().front()->SetLeftChecked(Elements().front()->GetLeft() + 8);
    saveChoice = SaveChoice::Cancel;
    // acceptRestart is still true, so it is the cancelled save question that stops this restart.
    Choose(QStringLiteral("English"));
    EXPECT_EQ(questions.size(), 1u) << "Änderungen speichern?";
    EXPECT_TRUE(started.isEmpty()) << "cancelled: no restart";
    EXPECT_EQ(StoredLanguage(), Language::English) << "the choice holds for the next start";

    saveChoice = SaveChoice::Save;
    // English is already stored, yet choosing it restarts, because the window still shows German.
    Choose(QStringLiteral("English"));
    EXPECT_EQ(questions.size(), 2u);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.front(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(startedArguments, QStringList({"--language", "en", project}));
    // One quit over both rounds, so the cancelled one did not end the program.
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(ProgramSettings().value(QStringLiteral("window/geometry")).isNull())
        << "the new window opens where this one was";
    EXPECT_FALSE(form->FileHandling->HasUnsavedChanges()) << "saved before the restart";
}

TEST(LanguageRestartTest, ArgumentsWithoutAProjectFile) {
    // An empty path adds no third argument.
    EXPECT_EQ(LanguageRestart::Arguments(Language::German, QString()),
              QStringList({"--language", "de"}));
    // The path with a space stays one list entry and needs no quoting.
    EXPECT_EQ(LanguageRestart::Arguments(Language::English, QStringLiteral("/a b/c.gaux")),
              QStringList({"--language", "en", "/a b/c.gaux"}));
}

} // namespace
} // namespace gaugix::testing
