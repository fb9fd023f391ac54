// `gaugix` on a command line without any display: --help, --version and a wrong
// option answer at once and never open a window.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one run left behind. The exit code stays -1 when the program did not start or did not
// finish in time, so such a run cannot pass for the 0, 1 or 2 the tests expect.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// configHome: the program settings' folder (XDG_CONFIG_HOME); by default an empty
// one, never the user's (whose remembered language would change every answer).
ProgramRun runGaugix(const QStringList& arguments, const QString& configHome = QString()) {
    // Static, so that one folder serves all runs that name no configHome and still exists while
    // each of them reads it.
    static const QTemporaryDir noSettings;
    QProcess process;
    // Starts from the caller's environment, because the program may need the rest of it; only the
    // settings folder and the display variables are changed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       configHome.isEmpty() ? noSettings.path() : configHome);
    // No display at all: a program that tried to open a window would fail here.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform chosen for the test run, such as offscreen, would be inherited and let a window
    // open even without a display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GAUGIX_APP_PATH), arguments);
    ProgramRun run;
    // False after 20 s, and also when the program could not be started. A hanging program is
    // killed and waited for, so that none is left running when the QProcess goes; its output is
    // not collected.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash exitCode() means nothing, so -2 stands for it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Both spellings of the help option must exit with 0 and write to stdout alone. The words looked
// for are German because these runs have no remembered language.
TEST(CommandLineTest, HelpAndVersionAnswerWithoutADisplay) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        // Both rounds share the same checks; the trace names the option in a failure's message.
        SCOPED_TRACE(option.toStdString());
        const ProgramRun run = runGaugix({option});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.contains(QStringLiteral("Aufruf:"))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("--version")));
        EXPECT_TRUE(run.out.contains(QStringLiteral("--headless")));
        EXPECT_TRUE(run.out.contains(QStringLiteral("--retry")));
        // Every kind of port is named, MQTT too.
        for (const char* port : {"seriellen", "UDP", "TCP", "MQTT"})
            EXPECT_TRUE(run.out.contains(QLatin1String(port))) << port;
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
    const ProgramRun version = runGaugix({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // The version macro is joined to the text by the compiler, so it has to be a string literal.
    // trimmed() takes off the line end the program prints.
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("Gaugix " GAUGIX_VERSION));
}

// Exit code 2 is for a wrong call; a proper call whose work fails ends with 1, as the export tests
// below show. stdout stays empty, so a script that reads it never takes an error text for a
// result.
TEST(CommandLineTest, WrongArgumentsExitWithTwoAndSayWhy) {
    // `mentions` is only a piece of the message, so the wording around it may change. The cases
    // are unknown options, a second file, an option without its value, options without the project
    // file they need, and options that do not fit together. In the --export-png case out.png is
    // taken as the option's value, which leaves no project file.
    const struct {
        QStringList arguments;
        const char* mentions;
    } cases[] = {
        {{QStringLiteral("--frobnicate")}, "frobnicate"},
        {{QStringLiteral("-x")}, "x"},
        {{QStringLiteral("a.gaux"), QStringLiteral("b.gaux")}, "Nur eine Datei"},
        {{QStringLiteral("--platform")}, "platform"},
        {{QStringLiteral("--export-png"), QStringLiteral("out.png")}, "Projektdatei"},
        {{QStringLiteral("--headless")}, "Projektdatei"},
        {{QStringLiteral("--retry"), QStringLiteral("a.gaux")}, "nur mit --headless"},
        {{QStringLiteral("--headless"), QStringLiteral("--export-png"), QStringLiteral("o.png"),
          QStringLiteral("a.gaux")},
         "nicht zusammen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = runGaugix(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.mentions))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--help")));
    }
}

TEST(CommandLineTest, ExportPngRendersTheProjectWithoutADisplay) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("anzeige.gaux"));
    {
        // The block closes the file, and so writes it out, before the program is started to read
        // it.
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A red numeric display at 20,30, 200 x 50.
        file.write("GXNUMERICDISP\r\ndenom \"Rot\"\r\nsource \"#5\"\r\n"
                   "position x=20 y=30\r\nsize x=200 y=50\r\n"
                   "bckGndColor $000000FF\r\n");
    }
    const QString image = dir.filePath(QStringLiteral("anzeige.png"));
    const ProgramRun run = runGaugix({QStringLiteral("--export-png"), image, project});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage written(image);
    ASSERT_FALSE(written.isNull());
    // The display ends at x = 20 + 200 = 220 and y = 30 + 50 = 80, so a smaller picture would cut
    // it off.
    EXPECT_GE(written.width(), 220);
    EXPECT_GE(written.height(), 80);
    // Counts over the display's own rectangle, 200 x 50 = 10000 pixels. More than 5000 must be
    // red, which leaves room for what is drawn over the background. $000000FF has red in its
    // lowest byte, hence 255, 0, 0.
    int red = 0;
    for (int y = 30; y < 80; ++y)
        for (int x = 20; x < 220; ++x)
            red += written.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 200 * 50 / 2) << "the display's background";

    // A project that cannot be read, an image that cannot be written: exit 1.
    const ProgramRun missing = runGaugix(
        {QStringLiteral("--export-png"), image, dir.filePath(QStringLiteral("nix.gaux"))});
    // The picture of the first run has the same path, so whether a file is there would prove
    // nothing; the exit code and the message have to tell.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.err.isEmpty());
    const ProgramRun unwritable = runGaugix(
        {QStringLiteral("--export-png"), dir.filePath(QStringLiteral("kein/bild.png")), project});
    // The folder "kein" was never made in the temporary folder, so the picture has nowhere to go.
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("Der Ordner existiert nicht")))
        << unwritable.err.toStdString();
    const ProgramRun device =
        runGaugix({QStringLiteral("--export-png"), QStringLiteral("/dev/full"), project});
    // On Linux /dev/full can be opened for writing, but each write to it fails as on a full disk.
    // The message expected here is about the kind of file, not about a failed write.
    EXPECT_EQ(device.exitCode, 1);
    EXPECT_TRUE(device.err.contains(QStringLiteral("/dev/full: Keine gewöhnliche Datei")))
        << device.err.toStdString();
}

// Unlike a missing project, this file opens and reads well but holds no project. The run must
// still end with 1, write no picture and leave the file as it was.
TEST(CommandLineTest, ExportPngOfAFileThatIsNoProjectExitsWithOneAndKeepsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notes = dir.filePath(QStringLiteral("notes.gaux"));
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Einkaufsliste\r\nMilch\r\n");
    }
    const QString image = dir.filePath(QStringLiteral("notes.png"));
    const ProgramRun run = runGaugix({QStringLiteral("--export-png"), image, notes});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Fehler beim Öffnen der Datei.")))
        << run.err.toStdString();
    // The folder is new, so a picture found here could only come from this run.
    EXPECT_FALSE(QFile::exists(image));
    QFile kept(notes);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Compared byte for byte: the file is opened without QIODevice::Text, so a changed line end
    // would show as well.
    EXPECT_EQ(kept.readAll(), QByteArray("Einkaufsliste\r\nMilch\r\n"));
}

// The language: German unless chosen, on the command line or remembered in the
// program settings; --language wins over the settings.
TEST(CommandLineTest, LanguageComesFromTheOptionOrTheSettings) {
    // Shared by all runs of this test. The test puts no settings into it until the end, so the
    // runs before that depend on the option alone.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const ProgramRun german = runGaugix({QStringLiteral("--help")}, config.path());
    // This answer is the reference for later: --language de must give exactly the same text, both
    // now and against remembered English.
    EXPECT_TRUE(german.out.startsWith(QStringLiteral("Aufruf:"))) << german.out.toStdString();
    EXPECT_EQ(
        runGaugix({QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("--help")},
                  config.path())
            .out,
        german.out);

    const ProgramRun english =
        runGaugix({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")},
                  config.path());
    EXPECT_EQ(english.exitCode, 0);
    EXPECT_TRUE(english.out.startsWith(QStringLiteral("Usage:"))) << english.out.toStdString();
    // Pieces from several parts of the help, so that a part left in German is noticed and not just
    // the first line.
    for (const char* text :
         {"Options:", "serial port", "--headless", "--language", "Shares the dashboard"})
        EXPECT_TRUE(english.out.contains(QLatin1String(text))) << text;
    EXPECT_FALSE(english.out.contains(QStringLiteral("Schnittstelle")));

    // A wrong call answers in the chosen language too, the option after the fault.
    const ProgramRun wrong =
        runGaugix({QStringLiteral("--headless"), QStringLiteral("--language=en")}, config.path());
    // Here the language is joined to its option with "=", the other spelling that must work.
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("--headless needs a project file.")))
        << wrong.err.toStdString();
    // --web's wrong address is told before any window, in the chosen language too.
    const ProgramRun web = runGaugix({QStringLiteral("--language"), QStringLiteral("en"),
                                      QStringLiteral("--web"), QStringLiteral("10.1:8080")},
                                     config.path());
    // The message quotes 10.1 without :8080, so the port is split off before the address is
    // judged.
    EXPECT_EQ(web.exitCode, 2);
    EXPECT_TRUE(web.err.contains(QStringLiteral("--web: \"10.1\" is not an IP address.")))
        << web.err.toStdString();
    const ProgramRun unknown =
        runGaugix({QStringLiteral("--language"), QStringLiteral("fr")}, config.path());
    // An unknown language chooses none, so the complaint itself comes in German.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("--language kennt nur de und en.")))
        << unknown.err.toStdString();

    // Remembered English: used without --language, and --language de overrides it.
    QDir(config.path()).mkpath(QStringLiteral("Gaugix"));
    // The settings file lies in a folder of its own below XDG_CONFIG_HOME. QFile creates files but
    // no folders, so the folder has to be made first.
    QFile settings(config.filePath(QStringLiteral("Gaugix/Gaugix.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nlanguage=en\n");
    // Closing writes the text out; `settings` lives until the end of the test, and the next run
    // would otherwise find an empty file.
    settings.close();
    EXPECT_EQ(runGaugix({QStringLiteral("--help")}, config.path()).out, english.out);
    EXPECT_EQ(
        runGaugix({QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("--help")},
                  config.path())
            .out,
        german.out);
}

// --export-png speaks the chosen language in what it tells on stderr.
TEST(CommandLineTest, ExportPngTellsItsFailureInEnglish) {
    // Also given as the settings folder. Nothing is remembered there, so the English can only come
    // from the option.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProgramRun run = runGaugix({QStringLiteral("--language"), QStringLiteral("en"),
                                      QStringLiteral("--export-png"), dir.filePath("x.png"),
                                      dir.filePath(QStringLiteral("nix.gaux"))},
                                     dir.path());
    // The project named does not exist, so the run fails on opening it: 1 for failed work, not 2,
    // since the call itself is right.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Error opening the file.")))
        << run.err.toStdString();
}

} // namespace
