// What the window started for a user remembers between runs, in settings of the
// test's own: its size and place (the first start keeps 954 x 463, every start
// shows the edit page), and "Zuletzt geöffnet" under the Open button's right-click
// menu, driven by real right clicks and clicks.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "ui/project/recent_projects.h"
#include "ui/project/recent_projects_menu.h"
#include "ui/widgets/icon_button.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace gaugix::testing {
namespace {

class WindowMemoryTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        StartUp::RememberBetweenRuns(*form);
    }

    // Closes the window as the user does and starts the program again.
    void restart() {
        form->close();
        form.reset();
        context.reset();
        context = std::make_unique<AppContext>();
        form = std::make_unique<TMainForm>(*context);
        DialogHooks hooks;
        hooks.OpenFileName = [this](QWidget*, const FileDialogSetup&) { return openAnswer; };
        hooks.SaveFileName = [this](QWidget*, const FileDialogSetup&) { return saveAnswer; };
        hooks.Message = [this](QWidget*, const QString& text) { messages.push_back(text); };
        StartUp::Run(*form, *context, hooks);
        StartUp::RememberBetweenRuns(*form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // A project of one numeric display named `name`.
    QString project(const QString& name) {
        const QString path = dir.filePath(name + QStringLiteral(".gaux"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("GXNUMERICDISP\r\ndenom \"%1\"\r\n").arg(name).toUtf8());
        return path;
    }
    void open(const QString& path) {
        openAnswer = path;
        form->OpenClick();
    }
    QString openedName() {
        return Elements().size() == 1 ? QString::fromStdString(Elements()[0]->GetDenom())
                                      : QString();
    }

    // The Open button's right-click menu, opened by a real right click.
    QMenu* recentMenu() {
        const QPoint at = form->IconButton2->mapTo(form.get(), form->IconButton2->rect().center());
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
        QMenu* menu = form->RecentMenu;
        EXPECT_TRUE(WaitUntil([menu] { return menu->isVisible(); }));
        return menu;
    }
    // The menu's files, top first; its first line is the title.
    QStringList listed() {
        QMenu* menu = recentMenu();
        QStringList files;
        const QList<QAction*> actions = menu->actions();
        EXPECT_EQ(actions.value(0)->text(), QStringLiteral("Zuletzt geöffnet"));
        for (QAction* action : actions)
            if (!action->data().toString().isEmpty())
                files << action->data().toString();
        menu->close();
        return files;
    }
    void chooseRecent(const QString& path) {
        QMenu* menu = recentMenu();
        for (QAction* action : menu->actions())
            if (action->data().toString() == path) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        ADD_FAILURE() << "not listed: " << path.toStdString();
        menu->close();
    }

    QTemporaryDir dir;
};

TEST_F(WindowMemoryTest, SizeAndPlaceAreKeptAndEveryStartShowsTheEditPage) {
    // The first start keeps the design size.
    EXPECT_EQ(form->size(), QSize(TMainForm::kDesignWidth, TMainForm::kDesignHeight));

    const QRect moved(20, 30, 700, 500);
    form->setGeometry(moved);
    ASSERT_TRUE(WaitUntil([this, moved] { return form->geometry() == moved; }));
    SelectPage(0);
    restart();
    EXPECT_EQ(form->geometry(), moved);
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(form->EditPanel->EditMode());
    // The sheet area follows the restored size as its anchors say.
    EXPECT_EQ(form->Panel1->size(), QSize(700, 500 - TMainForm::kDesignHeight + 344));
}

TEST_F(WindowMemoryTest, TheLastFiveProjectsAreListedNewestFirstAndOpenWithAClick) {
    EXPECT_TRUE(listed().isEmpty());
    QStringList files;
    for (int i = 1; i <= 6; ++i)
        files << project(QStringLiteral("Nr%1").arg(i));
    for (const QString& file : files)
        open(file);
    EXPECT_EQ(listed(), QStringList({files[5], files[4], files[3], files[2], files[1]}));

    // A click opens the project and moves it to the top; no file is listed twice.
    chooseRecent(files[2]);
    EXPECT_EQ(openedName(), QStringLiteral("Nr3"));
    EXPECT_EQ(QString::fromStdString(context->FileLoad.FileName), files[2]);
    EXPECT_EQ(listed(), QStringList({files[2], files[5], files[4], files[3], files[1]}));

    // Saved under a new name: listed too. A file that is no project is not.
    saveAnswer = dir.filePath(QStringLiteral("Kopie.gaux"));
    form->SaveAsClick();
    const QString notes = dir.filePath(QStringLiteral("notizen.gaux"));
    QFile text(notes);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Einkaufsliste\n");
    text.close();
    open(notes);
    ASSERT_EQ(messages.size(), 1);
    messages.clear();
    EXPECT_EQ(listed(), QStringList({saveAnswer, files[2], files[5], files[4], files[3]}));

    // The list outlives the program.
    restart();
    EXPECT_EQ(listed(), QStringList({saveAnswer, files[2], files[5], files[4], files[3]}));
}

TEST_F(WindowMemoryTest, AMissingProjectLeavesTheListWithAMessageAndTheDashboardStays) {
    const QString kept = project(QStringLiteral("Bleibt"));
    const QString gone = project(QStringLiteral("Weg"));
    open(gone);
    open(kept);
    ASSERT_TRUE(QFile::remove(gone));

    chooseRecent(gone);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Die Datei %1 gibt es nicht mehr. Sie wurde aus der "
                                          "Liste „Zuletzt geöffnet“ entfernt.")
                               .arg(QDir::toNativeSeparators(gone)));
    EXPECT_EQ(openedName(), QStringLiteral("Bleibt"));
    EXPECT_EQ(QString::fromStdString(context->FileLoad.FileName), kept);
    EXPECT_EQ(listed(), QStringList({kept}));
}

TEST_F(WindowMemoryTest, OnlyTheWindowStartedForAUserRemembers) {
    // A window without RememberBetweenRuns (a picture export, the other tests)
    // neither lists nor records projects.
    form.reset();
    context.reset();
    context = std::make_unique<AppContext>();
    form = std::make_unique<TMainForm>(*context);
    StartUp::Run(*form, *context);
    EXPECT_EQ(form->RecentMenu, nullptr);
    form->FileHandling->OpenProjectFile(project(QStringLiteral("Export")));
    EXPECT_TRUE(RecentProjects::Files().isEmpty());
}

} // namespace
} // namespace gaugix::testing
