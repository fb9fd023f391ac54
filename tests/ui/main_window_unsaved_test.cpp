// Unsaved work: the window's title names the project and marks changes not saved,
// and "Neu", "Öffnen", "Zuletzt geöffnet" and closing the window ask before they
// would let such changes go; every answer keeps what it promises.
#include "main_window_fixture.h"

#include "instruments/instrument_kinds.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/undo_history.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace gaugix::testing {
namespace {

constexpr const char* kQuestion = "Änderungen speichern?";

class UnsavedTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString title() const { return form->windowTitle(); }

    // A change as a user makes it: the instrument marked by a click, then moved by
    // an arrow key; the undo checkpoint runs after the gesture.
    void moveAnInstrument() {
        TGXElement* numeric = Sample(kNumericDisplay);
        ASSERT_NE(numeric, nullptr);
        const QPoint before = numeric->pos();
        const QPoint at = numeric->geometry().center();
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          numeric->parentWidget()->mapTo(form.get(), at));
        QApplication::processEvents();
        QTest::keyClick(form->RunSheet->Canvas(), Qt::Key_Right);
        QApplication::processEvents();
        ASSERT_NE(numeric->pos(), before);
    }

    // A project file with one instrument fewer than the sample dashboard, and the
    // window back to the untouched sample.
    QString otherProject() {
        const QString file = path(QStringLiteral("andere.gaux"));
        delete Elements().back();
        saveAnswer = file;
        form->SaveAsClick();
        const QString written = QString::fromUtf8(ReadFileBytes(file));
        EXPECT_FALSE(written.isEmpty());
        saveAnswer.clear();
        return file;
    }

    QTemporaryDir dir;
};

// The untouched start says "Gaugix" only, however the user looks around; a change
// marks it, a save names it, undoing to the saved state takes the mark away, and
// "Neu" starts over.
TEST_F(UnsavedTest, TitleNamesTheProjectAndMarksChangesNotSaved) {
    EXPECT_EQ(title(), "Gaugix");
    for (const int page : {0, 4, 2, 3, 1}) {
        SelectPage(page);
        QApplication::processEvents();
    }
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(700, 300));
    QApplication::processEvents();
    EXPECT_EQ(title(), "Gaugix");

    moveAnInstrument();
    EXPECT_EQ(title(), "Unbenannt* – Gaugix");

    saveAnswer = path(QStringLiteral("labor.gaux"));
    form->SaveAsClick();
    EXPECT_EQ(title(), "labor.gaux – Gaugix");
    moveAnInstrument();
    EXPECT_EQ(title(), "labor.gaux* – Gaugix");
    form->Undo->Undo();
    EXPECT_EQ(title(), "labor.gaux – Gaugix");
    form->Undo->Redo();
    EXPECT_EQ(title(), "labor.gaux* – Gaugix");
    form->SaveClick();
    EXPECT_EQ(title(), "labor.gaux – Gaugix");

    // A port added on the interface page is a change as well.
    SelectPage(4);
    QTest::mouseClick(form->Tools->BitBtnUDP, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(title(), "labor.gaux* – Gaugix");

    saveChoice = SaveChoice::Discard;
    form->NewClick();
    EXPECT_EQ(title(), "Gaugix");
    openAnswer = saveAnswer;
    form->OpenClick();
    EXPECT_EQ(title(), "labor.gaux – Gaugix");
    EXPECT_EQ(questions.size(), 1);
}

// Each way of letting the project go, with each answer: "Abbrechen" keeps
// everything, "Verwerfen" goes on, "Speichern" saves (asking for a name when there
// is none) and goes on only when the save worked.
TEST_F(UnsavedTest, EveryWayOfLettingChangesGoAsksAndKeepsItsAnswer) {
    enum class Way { New, Open, Recent, Close };
    enum class Name { None, Given, Refused };
    const struct {
        Way way;
        SaveChoice answer;
        Name name; // what "Speichern unter" is answered with
        bool goesOn;
    } cases[] = {
        {Way::New, SaveChoice::Cancel, Name::Given, false},
        {Way::New, SaveChoice::Discard, Name::Given, true},
        {Way::New, SaveChoice::Save, Name::Given, true},
        {Way::New, SaveChoice::Save, Name::None, false},
        {Way::New, SaveChoice::Save, Name::Refused, false},
        {Way::Open, SaveChoice::Cancel, Name::Given, false},
        {Way::Open, SaveChoice::Discard, Name::Given, true},
        {Way::Open, SaveChoice::Save, Name::Given, true},
        {Way::Open, SaveChoice::Save, Name::None, false},
        {Way::Recent, SaveChoice::Cancel, Name::Given, false},
        {Way::Recent, SaveChoice::Discard, Name::Given, true},
        {Way::Recent, SaveChoice::Save, Name::Refused, false},
        {Way::Close, SaveChoice::Cancel, Name::Given, false},
        {Way::Close, SaveChoice::Discard, Name::Given, true},
        {Way::Close, SaveChoice::Save, Name::Given, true},
        {Way::Close, SaveChoice::Save, Name::None, false},
    };
    const QString other = otherProject();
    const std::size_t otherCount = sampleCount - 1;
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        // The sample dashboard, unnamed and changed.
        context->FileLoad.FileName.clear();
        form->Undo->Clear();
        form->Tools->AddButtons[kRemoteLabel - 1]->click();
        const std::size_t changedCount = Elements().size();
        const auto labels = std::count_if(Elements().begin(), Elements().end(),
                                          [](TGXElement* e) { return e->Kind == kRemoteLabel; });
        questions.clear();
        messages.clear();
        saveChoice = c.answer;
        const QString target = path(QStringLiteral("gesichert%1.gaux").arg(index));
        saveAnswer = c.name == Name::None ? QString() : target;
        if (c.name == Name::Refused) { // a folder stands where the file would go
            ASSERT_TRUE(QDir().mkpath(target));
        }
        openAnswer = other;
        form->show();

        switch (c.way) {
        case Way::New:
            form->NewClick();
            break;
        case Way::Open:
            form->OpenClick();
            break;
        case Way::Recent:
            form->FileHandling->OpenRecentProject(other);
            break;
        case Way::Close:
            form->close();
            break;
        }
        EXPECT_EQ(questions, QStringList{kQuestion});
        EXPECT_EQ(messages.size(), c.name == Name::Refused ? 1 : 0)
            << messages.join("|").toStdString();
        const bool saved = c.answer == SaveChoice::Save && c.name == Name::Given;
        if (saved) {
            // The added instrument is in the file.
            EXPECT_EQ(ReadFileBytes(target).count("GXREMOTELABEL\r\n"), labels);
        } else if (c.name != Name::Refused) {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        if (!c.goesOn) {
            EXPECT_EQ(Elements().size(), changedCount);
            EXPECT_FALSE(form->Undo->Stack().isClean());
            EXPECT_TRUE(form->isVisible());
            continue;
        }
        switch (c.way) {
        case Way::New:
            EXPECT_TRUE(Elements().empty());
            break;
        case Way::Open:
        case Way::Recent:
            EXPECT_EQ(Elements().size(), otherCount);
            EXPECT_EQ(QString::fromStdString(context->FileLoad.FileName), other);
            break;
        case Way::Close:
            EXPECT_FALSE(form->isVisible());
            break;
        }
        // Nothing is asked while nothing is changed.
        if (c.way != Way::Close) {
            form->NewClick();
            EXPECT_EQ(questions.size(), 1);
        }
    }
}

// Text still being typed into a property field is a change too: it is committed
// before the question, and saving keeps it.
TEST_F(UnsavedTest, TextBeingTypedCountsAndIsSaved) {
    TGXElement* numeric = Sample(kNumericDisplay);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      numeric->parentWidget()->mapTo(form.get(), numeric->geometry().center()));
    QApplication::processEvents();
    form->Undo->Clear();
    QLineEdit* sourceField = nullptr;
    for (QLineEdit* field : form->PanelProperties->findChildren<QLineEdit*>())
        if (field->isVisible() && field->text() == QString::fromStdString(numeric->GetSource()))
            sourceField = field;
    ASSERT_NE(sourceField, nullptr);
    sourceField->setFocus();
    sourceField->selectAll();
    QTest::keyClicks(sourceField, QStringLiteral("#42"));
    saveChoice = SaveChoice::Save;
    saveAnswer = path(QStringLiteral("getippt.gaux"));
    form->NewClick();
    EXPECT_EQ(questions, QStringList{kQuestion});
    EXPECT_TRUE(ReadFileBytes(saveAnswer).contains("#42"));
    EXPECT_TRUE(Elements().empty());
}

// Where no one can answer (no question hook: headless, picture export) nothing
// waits for an answer.
TEST_F(UnsavedTest, WithoutAnyoneToAskNothingWaits) {
    form->FileHandling->Hooks().AskSave = nullptr;
    form->Tools->AddButtons[kRemoteLabel - 1]->click();
    form->NewClick();
    EXPECT_TRUE(Elements().empty());
    EXPECT_TRUE(questions.isEmpty());
}

// The platform's question: its text and three buttons, and what each one answers.
TEST_F(UnsavedTest, ThePlatformQuestionOffersSpeichernVerwerfenAbbrechen) {
    const DialogHooks platform = DialogHooks::Platform();
    const struct {
        const char* button;
        SaveChoice answer;
    } cases[] = {{"Speichern", SaveChoice::Save},
                 {"Verwerfen", SaveChoice::Discard},
                 {"Abbrechen", SaveChoice::Cancel}};
    for (const auto& c : cases) {
        QStringList seen;
        QString text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            for (QAbstractButton* button : box->buttons()) {
                seen << button->text();
                if (button->text() == QString::fromUtf8(c.button))
                    button->click();
            }
        });
        EXPECT_EQ(platform.AskSave(form.get(), QString::fromUtf8(kQuestion)), c.answer);
        EXPECT_EQ(text, kQuestion);
        seen.sort();
        EXPECT_EQ(seen, (QStringList{"Abbrechen", "Speichern", "Verwerfen"}));
    }
}

} // namespace
} // namespace gaugix::testing
