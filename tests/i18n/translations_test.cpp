// Every text the translated folders mark for translation has a finished English
// translation in translations/gaugix_en*.ts, with the same %1, %2 ... as the
// German. lupdate reads the sources as they are now, so a new or changed German
// text fails here until it is translated.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

namespace {

// The folders whose texts must all be translated.
const QStringList kTranslatedFolders = {QStringLiteral("src")};

struct Message {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// Runs a tool in the source folder; its output when it fails.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(QStringLiteral(GAUGIX_SOURCE_DIR));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return program + QStringLiteral(" did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAll());
    return QString();
}

std::vector<Message> readCatalogue(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            // "vanished" and "obsolete" ones lupdate -no-obsolete has dropped.
            message.unfinished =
                type == QLatin1String("unfinished") || message.translation.isEmpty();
            messages.push_back(message);
        }
    }
    return messages;
}

std::multiset<QString> placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%\\d+"));
    std::multiset<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

class TranslationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QDir translations(QStringLiteral(GAUGIX_SOURCE_DIR "/translations"));
        const QStringList parts =
            translations.entryList({QStringLiteral("gaugix_en*.ts")}, QDir::Files, QDir::Name);
        ASSERT_FALSE(parts.isEmpty()) << "no translations/gaugix_en*.ts";
        // The committed translations, all parts in one file, brought up to date with
        // the sources: what is new or changed there comes out unfinished.
        const QString merged = dir.filePath(QStringLiteral("merged.ts"));
        QStringList convert;
        for (const QString& part : parts)
            convert << QStringLiteral("-i") << translations.filePath(part);
        convert << QStringLiteral("-o") << merged;
        ASSERT_EQ(run(QStringLiteral(GAUGIX_LCONVERT), convert), QString());
        QStringList update{QStringLiteral("-locations"),
                           QStringLiteral("none"),
                           QStringLiteral("-no-obsolete"),
                           QStringLiteral("-source-language"),
                           QStringLiteral("de"),
                           QStringLiteral("-target-language"),
                           QStringLiteral("en")};
        update << kTranslatedFolders << QStringLiteral("-ts") << merged;
        ASSERT_EQ(run(QStringLiteral(GAUGIX_LUPDATE), update), QString());
        messages = readCatalogue(merged);
    }

    QTemporaryDir dir;
    std::vector<Message> messages;
};

TEST_F(TranslationsTest, EveryMarkedTextIsTranslated) {
    ASSERT_GT(messages.size(), 100u) << "lupdate found next to nothing in the sources";
    QStringList missing;
    for (const Message& message : messages)
        if (message.unfinished)
            missing << message.context + QStringLiteral(": ") + message.source;
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " without English:\n"
                                   << missing.join('\n').toStdString();
}

TEST_F(TranslationsTest, TranslationsFillInWhatTheGermanFillsIn) {
    QStringList wrong;
    for (const Message& message : messages)
        if (!message.unfinished &&
            placeholders(message.source) != placeholders(message.translation))
            wrong << message.context + QStringLiteral(": ") + message.source +
                         QStringLiteral(" -> ") + message.translation;
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
}

} // namespace
