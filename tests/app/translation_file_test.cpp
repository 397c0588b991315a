// The English translation file: every entry finished (none unfinished, obsolete or vanished), its
// placeholders those of the German text, nothing German in it, and it holds exactly the texts
// the sources mark (lupdate run again into a scratch copy finds no text it lacks).
#include "tests/app/english_texts.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Entry {
    QString context, source, translation, type;
};

std::vector<Entry> ReadTs(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entry = Entry{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value("type").toString();
            entry.translation = xml.readElementText();
            entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

QStringList Placeholders(const QString& text)
{
    QStringList marks;
    for (auto it = QRegularExpression("%\\d").globalMatch(text); it.hasNext();)
        marks << it.next().captured(0);
    marks.sort();
    return marks;
}

TEST(TranslationFile, EveryEntryIsFinishedEnglishAndKeepsItsPlaceholders)
{
    const std::vector<Entry> entries = ReadTs(STERNKARTE_TRANSLATIONS);
    ASSERT_FALSE(entries.empty());
    for (const Entry& e : entries) {
        SCOPED_TRACE((e.context + ": " + e.source).toStdString());
        EXPECT_TRUE(e.type.isEmpty()) << "type=" << e.type.toStdString();
        EXPECT_FALSE(e.translation.isEmpty());
        EXPECT_EQ(Placeholders(e.translation), Placeholders(e.source));
        EXPECT_TRUE(GermanLeftIn(e.translation).isEmpty()) << e.translation.toStdString();
    }
}

TEST(TranslationFile, HoldsExactlyTheTextsTheSourcesMark)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString fresh = scratch.filePath("fresh.ts");
    QProcess lupdate;
    lupdate.start(STERNKARTE_LUPDATE,
                  {"-silent", "-locations", "none", "-no-obsolete", "-source-language", "de_DE", "-target-language",
                   "en_GB", "-tr-function-alias", "translate+=Wording,translate+=Said,QT_TRANSLATE_NOOP+=WORDING_NOOP",
                   STERNKARTE_SOURCE_DIR "/app", STERNKARTE_SOURCE_DIR "/core", STERNKARTE_SOURCE_DIR "/chart", "-ts", fresh});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    QSet<QString> marked, kept;
    for (const Entry& e : ReadTs(fresh))
        marked << e.context + "\n" + e.source;
    for (const Entry& e : ReadTs(STERNKARTE_TRANSLATIONS))
        kept << e.context + "\n" + e.source;
    for (const QString& text : marked - kept)
        ADD_FAILURE() << "not in the translation file (run scripts/update-translations.sh): " << text.toStdString();
    for (const QString& text : kept - marked)
        ADD_FAILURE() << "no longer in the sources: " << text.toStdString();
}

} // namespace
