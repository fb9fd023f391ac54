// `gaugix` on a command line without any display: --help, --version and a wrong
// option answer at once and never open a window.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun runGaugix(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display at all: a program that tried to open a window would fail here.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GAUGIX_APP_PATH), arguments);
    ProgramRun run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(CommandLineTest, HelpAndVersionAnswerWithoutADisplay) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        SCOPED_TRACE(option.toStdString());
        const ProgramRun run = runGaugix({option});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.contains(QStringLiteral("Aufruf:"))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("--version")));
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
    const ProgramRun version = runGaugix({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("Gaugix " GAUGIX_VERSION));
}

TEST(CommandLineTest, WrongArgumentsExitWithTwoAndSayWhy) {
    const struct {
        QStringList arguments;
        const char* mentions;
    } cases[] = {
        {{QStringLiteral("--frobnicate")}, "frobnicate"},
        {{QStringLiteral("-x")}, "x"},
        {{QStringLiteral("a.gaux"), QStringLiteral("b.gaux")}, "Nur eine Datei"},
        {{QStringLiteral("--platform")}, "platform"},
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

} // namespace
