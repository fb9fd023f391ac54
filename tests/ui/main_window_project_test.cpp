// New, Open, Save and Save As through the main window's buttons, with the dialogs
// answered by the test: the round trip is byte-identical, and each flow's rules on
// FileName, the page, the property panel and the two error messages hold.
#include "main_window_fixture.h"

#include "instruments/displays/numeric_display.h"
#include "instruments/displays/remote_label.h"
#include "instruments/instrument_kinds.h"
#include "serial/com_port.h"
#include "udp/udp_port.h"
#include "ui/pages/tool_pages.h"
#include "ui/widgets/icon_button.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace gaugix::testing {
namespace {

// Drives the file flows by clicking the real buttons. openAnswer and saveAnswer stand for the
// user's choice in the dialog, and an empty answer is a cancel.
class ProjectTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void clickIcon(TIconButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(14, 14));
    }

    // Ports of both kinds and both instrument kinds, each with settings of its own.
    void buildProject() {
        // The start-up port is changed in place, so the project has this serial port first and the
        // UDP port second, the order checked after opening.
        auto* com = dynamic_cast<TComPort*>(context->Ports.Ports().front());
        ASSERT_NE(com, nullptr);
        com->SetPortName("/dev/ttyUSB3");
        // Differs from the start-up port's 115200 baud, as the parity does from its N, so a
        // setting lost in the file would show up.
        com->SetBaudRate(9600);
        com->SetParity('E');
        auto* udp = new TUDPPort(context->Ports, context->PortEnv);
        udp->SetLocalIp("127.0.0.1");
        udp->SetLocalPort("15005");
        udp->SetClientIp("127.0.0.2");
        udp->SetClientPort("15006");

        auto* numeric = dynamic_cast<TGXNumericDisp*>(Sample(kNumericDisplay));
        ASSERT_NE(numeric, nullptr);
        numeric->SetSource("#5+1");
        numeric->SetDenom("Temperatur");
        // The degree sign is not ASCII, so the round trip also covers the text encoding in both
        // directions.
        numeric->SetUnit("°C");
        numeric->SetShowUnit(true);
        numeric->SetDecimal(1);
        numeric->SetFrameColor(0x123456);
        // The add buttons start at index 0 and the kinds at 1, hence the minus one. The new
        // instrument is appended, so it is the last element.
        form->Tools->AddButtons[kRemoteLabel - 1]->click();
        TGXElement* added = Elements().back();
        added->SetLeftChecked(300);
        added->SetTopChecked(120);
        added->SetSource("#9");
    }

    QTemporaryDir dir;
};

TEST_F(ProjectTest, SavedOpenedAndSavedAgainIsByteIdentical) {
    buildProject();
    saveAnswer = path("erste.gaux");
    clickIcon(form->IconButton3); // Save As
    const QByteArray first = ReadFileBytes(saveAnswer);
    // Two saves that both failed could compare equal as empty arrays, so the first must have
    // content.
    ASSERT_FALSE(first.isEmpty());

    openAnswer = saveAnswer;
    clickIcon(form->IconButton2); // Open
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(context->Ports.Count(), 2);
    EXPECT_NE(dynamic_cast<TComPort*>(context->Ports.Ports()[0]), nullptr);
    EXPECT_NE(dynamic_cast<TUDPPort*>(context->Ports.Ports()[1]), nullptr);
    // The sample instruments plus the one remote label that buildProject added.
    ASSERT_EQ(Elements().size(), sampleCount + 1);
    ASSERT_NE(Sample(kNumericDisplay), nullptr);
    EXPECT_EQ(Sample(kNumericDisplay)->GetSource(), "#5+1");
    EXPECT_EQ(Elements().back()->Kind, kRemoteLabel);
    EXPECT_EQ(Elements().back()->geometry().topLeft(), QPoint(300, 120));
    EXPECT_EQ(Page(), 1);

    // A second name keeps the first file out of the comparison: the bytes read next can only come
    // from the new save.
    saveAnswer = path("zweite.gaux");
    clickIcon(form->IconButton3);
    EXPECT_EQ(ReadFileBytes(saveAnswer), first);
    // Save writes the same bytes again, to the file of the last Save As.
    clickIcon(form->IconButton4);
    EXPECT_EQ(ReadFileBytes(saveAnswer), first);
    EXPECT_EQ(QString::fromStdString(context->FileLoad.FileName), path("zweite.gaux"));
}

TEST_F(ProjectTest, DialogsHaveTheirTitlesFiltersAndExtension) {
    // Both dialogs are cancelled because no answer is set; their requests are still recorded, in
    // the order of the clicks.
    clickIcon(form->IconButton2);
    clickIcon(form->IconButton3);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].Title, "Öffnen");
    EXPECT_TRUE(dialogs[0].Filter.contains("*.gaux"));
    EXPECT_TRUE(dialogs[0].Filter.startsWith("Gaugix Projekt"));
    EXPECT_EQ(dialogs[1].Title, "Speichern unter");
    EXPECT_EQ(dialogs[1].DefaultSuffix, "gaux");
    // No project has been opened or saved yet, so the dialog starts in the working directory.
    EXPECT_EQ(dialogs[0].Directory, QDir::currentPath());
}

TEST_F(ProjectTest, CancelledOpenChangesNothing) {
    clickIcon(form->IconButton2);
    EXPECT_EQ(Elements().size(), sampleCount);
    // The one port is the start-up port. A refused or unreadable file empties the project, a
    // cancelled dialog must not.
    EXPECT_EQ(context->Ports.Count(), 1);
}

TEST_F(ProjectTest, SaveWithoutNameAsksAndCancelWritesNothing) {
    // The panel is opened first so that its closing can be seen; saving hides it even though the
    // dialog is then cancelled.
    TPropertyEditor::ShowElement(Elements().at(0));
    ASSERT_TRUE(form->PanelProperties->isVisible());
    clickIcon(form->IconButton4); // Save, no file name yet
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Title, "Speichern unter");
    EXPECT_TRUE(context->FileLoad.FileName.empty());
    EXPECT_FALSE(form->PanelProperties->isVisible());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ProjectTest, NameWithoutExtensionGetsGaux) {
    saveAnswer = path("ohne");
    clickIcon(form->IconButton3);
    EXPECT_TRUE(QFile::exists(path("ohne.gaux")));
    EXPECT_EQ(QString::fromStdString(context->FileLoad.FileName), path("ohne.gaux"));
    // ProjectDir ends in a slash, which dir.path() does not: for a folder /tmp/x it is "/tmp/x/".
    EXPECT_EQ(QString::fromStdString(context->FileLoad.ProjectDir), dir.path() + "/");
}

TEST_F(ProjectTest, UnwritableFileShowsTheSaveMessage) {
    // The folder "fehlt" does not exist, so the file cannot be created there.
    saveAnswer = path("fehlt/projekt.gaux");
    clickIcon(form->IconButton3);
    EXPECT_EQ(messages, QStringList{"Fehler beim Speichern: Datei kann nicht geöffnet werden."});
    EXPECT_EQ(Elements().size(), sampleCount);
    // The chosen name is kept although nothing was written, so FileName alone does not prove that
    // a file exists.
    EXPECT_EQ(QString::fromStdString(context->FileLoad.FileName), saveAnswer);
}

TEST_F(ProjectTest, UnreadableFileShowsTheOpenMessageAndLeavesAnEmptyProject) {
    // Starts on the run page so that the change to page 1 can be seen.
    SelectPage(0);
    // Called directly, without the dialog, with a path that does not exist.
    form->FileHandling->OpenProjectFile(path("gibt-es-nicht.gaux"));
    EXPECT_EQ(messages, QStringList{"Fehler beim Öffnen der Datei."});
    EXPECT_TRUE(Elements().empty());
    // The old project is not restored after the failure; even the start-up port is gone.
    EXPECT_EQ(context->Ports.Count(), 0);
    EXPECT_TRUE(context->FileLoad.FileName.empty()) << "a save must ask for a name";
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(form->Notebook1->currentIndex(), 1);
}

// Each file was chosen in "Öffnen"; whatever could not be opened as a project is
// refused with the open message, leaves an empty project without a name, and the
// next Ctrl+S asks for a name instead of writing over it.
TEST_F(ProjectTest, AFileThatIsNoProjectIsRefusedAndNeverOverwritten) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Plain text, a block whose keyword begins with GX but is unknown, and binary data. The last
    // gives its length of 16 because it contains zero bytes, at which a plain string would end.
    const Case cases[] = {
        {"notes.gaux", "Einkaufsliste\r\nMilch\r\n"},
        {"fremd.gaux", "GXFOO\r\nposition x=1 y=2\r\nGaugix\r\n"},
        {"bild.gaux", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromUtf8(c.name));
        {
            // The inner block closes the file, so its bytes are written before the program opens
            // it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.bytes);
        }
        messages.clear();
        openAnswer = file;
        clickIcon(form->IconButton2);
        EXPECT_EQ(messages, QStringList{"Fehler beim Öffnen der Datei."});
        EXPECT_TRUE(Elements().empty());
        EXPECT_EQ(context->Ports.Count(), 0);
        EXPECT_TRUE(context->FileLoad.FileName.empty());

        // The open click has recorded a dialog of its own; cleared, the list counts just the one
        // that Ctrl+S brings up.
        dialogs.clear();
        saveAnswer.clear(); // the user cancels the dialog
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(dialogs.size(), 1u) << "Ctrl+S asked for a name";
        EXPECT_EQ(dialogs[0].Title, "Speichern unter");
        // The refused file must still hold its bytes after both the failed open and the cancelled
        // save.
        EXPECT_EQ(ReadFileBytes(file), c.bytes);
    }

    // An empty file is an empty project.
    const QString empty = path("leer.gaux");
    QFile(empty).open(QIODevice::WriteOnly);
    messages.clear();
    openAnswer = empty;
    clickIcon(form->IconButton2);
    EXPECT_TRUE(messages.isEmpty());
    // Unlike the refused files, this one keeps its name, so a later save goes to it without
    // asking.
    EXPECT_EQ(QString::fromStdString(context->FileLoad.FileName), empty);
}

TEST_F(ProjectTest, AProjectOfMoreInstrumentsThanCanBeDrawnIsRefusedBeforeAnythingIsMade) {
    QByteArray text = "GXUDPPORT\r\nip \"127.0.0.1\"\r\n";
    // The bound is inclusive, so the file has one instrument more than kMaxInstruments.
    for (std::size_t i = 0; i <= kMaxInstruments; ++i)
        text += "GXLED\r\nposition x=10 y=10\r\n";
    const QString file = path("riesig.gaux");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    openAnswer = file;
    clickIcon(form->IconButton2);
    EXPECT_EQ(messages, QStringList{"Fehler beim Öffnen der Datei: Das Projekt hat mehr als "
                                    "10000 Instrumente."});
    EXPECT_TRUE(Elements().empty());
    // The port comes before the instruments in the file, so a count of 0 shows that it was not
    // left behind when the limit was exceeded.
    EXPECT_EQ(context->Ports.Count(), 0);
    EXPECT_TRUE(context->FileLoad.FileName.empty());
    EXPECT_EQ(Page(), 1);
}

TEST_F(ProjectTest, NewWhileConnectedDisconnectsAndEmptiesEverything) {
    // Saved first, so that FileName and ProjectDir have values that New could clear.
    saveAnswer = path("alt.gaux");
    clickIcon(form->IconButton3);
    QUdpSocket device;
    ASSERT_TRUE(device.bind(QHostAddress::LocalHost, 0));
    UseUdpPortTo(device.localPort()); // the default serial port could not be opened
    SelectPage(0);
    form->ButtonConnectClick();
    // Without a live connection the disconnect checked below would prove nothing.
    ASSERT_TRUE(Terminal().Connected.load());

    clickIcon(form->IconButton1);
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_EQ(context->Ports.Count(), 0);
    EXPECT_TRUE(Elements().empty());
    EXPECT_TRUE(context->FileLoad.FileName.empty());
    // New drops the file name but keeps the folder of the last project.
    EXPECT_EQ(QString::fromStdString(context->FileLoad.ProjectDir), dir.path() + "/");
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace gaugix::testing
