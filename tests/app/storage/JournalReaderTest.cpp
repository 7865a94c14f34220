// Reading the weigh-in journal back: each kind of line a spreadsheet may write, each line that
// cannot be read, and the files that are no journal to read.

#include "JournalReader.h"
#include "WeighInJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// "dd/MM/yyyy weight difference percentage" for each row (six digits), to compare in one line.
QStringList Texts(const JournalReading& reading)
{
    // Numbers use 'g' with six significant digits, so -6.40000000000001 prints as -6.4 and 1E-5 as
    // 1e-05. A date that is not valid prints as an empty text.
    QStringList texts;
    for (const HistoryRow& row : reading.rows)
        texts << QStringLiteral("%1 %2 %3 %4")
                     .arg(row.date.toString(QStringLiteral("dd/MM/yyyy")))
                     .arg(QString::number(row.weight, 'g', 6), QString::number(row.difference, 'g', 6),
                          QString::number(row.percentage, 'g', 6));
    return texts;
}

TEST(JournalReader, ReadsWhatTheProgramAndSpreadsheetsWrite)
{
    // A header as a spreadsheet may save it: UTF-8, no byte order mark, and no line end of its
    // own.
    const QByteArray header = "Date;Nom;Poids (kg);Diff\xc3\xa9rence (kg);Diff\xc3\xa9rence (%)";
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        {"as written", JournalHeader() + JournalLine(QStringList{"12/03/2026", "Anne", "84,5", "-0,5", "-0,59"}),
         {"12/03/2026 84.5 -0.5 -0.59"}},
        {"no mark, LF", header + "\n12/03/2026;Anne;84,5;-0,5;-0,59\n", {"12/03/2026 84.5 -0.5 -0.59"}},
        {"quoted fields, points", header + "\r\n\"12/03/2026\";\"Anne\";\"84.5\";\"-0.5\";\"-0.59\"\r\n",
         {"12/03/2026 84.5 -0.5 -0.59"}},
        {"short year, one-digit day and month", header + "\r\n8/2/27;Anne;80;0;0\r\n", {"08/02/2027 80 0 0"}},
        {"year first", header + "\r\n2027-02-08;Anne;80;+1;1,25\r\n", {"08/02/2027 80 1 1.25"}},
        {"spaces, empty extra columns, blank lines", header + "\r\n\r\n 12/03/2026 ;Anne; 84 ;-1 ;2;;\r\n;;;;\r\n",
         {"12/03/2026 84 -1 2"}},
        {"old floating tails and exponents", header + "\r\n12/03/2026;Anne;84;-6,40000000000001;1E-5\r\n",
         {"12/03/2026 84 -6.4 1e-05"}},
        {"other patients left out", header + "\r\n12/03/2026;Paul;90;0;0\r\n13/03/2026;Anne;84;0;0\r\n"
                                             "14/03/2026;anne;83;0;0\r\n",
         {"13/03/2026 84 0 0"}},
        {"commas between fields", "Date,Nom,Poids (kg),Diff,Pct\n12/03/2026,Anne,84.5,-0.5,\"-0,59\"\n",
         {"12/03/2026 84.5 -0.5 -0.59"}},
        {"no header", "12/03/2026;Anne;84;0;0\r\n", {"12/03/2026 84 0 0"}},
        {"Windows-1252 name", "12/03/2026;H\xe9l\xe8ne;84;0;0\r\n", {}},
        {"date order, equal dates in journal order",
         header + "\r\n20/03/2026;Anne;82;0;0\r\n13/03/2026;Anne;84;0;0\r\n20/03/2026;Anne;81;0;0\r\n",
         {"13/03/2026 84 0 0", "20/03/2026 82 0 0", "20/03/2026 81 0 0"}},
    };
    // Every case must give no unreadable line. A line for another patient, such as "anne" or Paul,
    // is left out without a word. The "Windows-1252 name" row gives no rows for Anne and none
    // unreadable. Rows come out sorted by date, with equal dates kept in the journal's order.
    for (const auto& c : cases) {
        // Only rows whose name field equals the given name are kept, case included.
        const JournalReading reading = ParseJournal(c.bytes, QStringLiteral("Anne"));
        EXPECT_EQ(Texts(reading), c.expected) << c.name;
        EXPECT_TRUE(reading.unreadableLines.empty()) << c.name;
    }
    // The name as a spreadsheet saved it in Windows-1252.
    EXPECT_EQ(Texts(ParseJournal("12/03/2026;H\xe9l\xe8ne;84;0;0\r\n", QStringLiteral("Hélène"))),
              QStringList({"12/03/2026 84 0 0"}));
    // A name holding the separator and quotes, as the writer quotes it.
    const QString odd = QStringLiteral("Dupont; \"Mimi\"");
    // JournalLine quotes the name holding ';' and '"', and the reader must undo the quoting to
    // match the name.
    EXPECT_EQ(Texts(ParseJournal(JournalHeader() + JournalLine(QStringList{"12/03/2026", odd, "84", "0", "0"}), odd)),
              QStringList({"12/03/2026 84 0 0"}));
}

// Lines are numbered as an editor shows them: the byte order mark line is 1, and a quoted field
// holding a line break takes two numbers, so the line after it is 8.
TEST(JournalReader, NamesTheLinesItCannotReadAsAnEditorCountsThem)
{
    // The header's column names differ from JournalHeader's, yet it is skipped and not reported.
    const QByteArray bytes = "\xef\xbb\xbf" "Date;Nom;Poids (kg);Diff;Pct\r\n" // 1
                             "12/03/2026;Anne;84;0;0\r\n"                       // 2
                             "31/02/2026;Anne;84;0;0\r\n"                       // 3 impossible date
                             "12/03/2026;Anne;abc;0;0\r\n"                      // 4 weight
                             "12/03/2026;Anne;84;0\r\n"                         // 5 a field short
                             "\"un nom\nsur deux lignes\";Anne;84;0;0\r\n"      // 6-7 date
                             "12/03/2026;Anne;84;0;0;en trop\r\n"               // 8 extra field
                             "12-03-2026;Anne;84;0;0\r\n"                       // 9 date
                             "12/03/2026;Anne;inf;0;0\r\n"                      // 10 not a number
                             "\"12/03/2026\"x;Anne;84;0;0\r\n"                  // 11 after the quote
                             "12/03/126;Anne;84;0;0\r\n"                        // 12 three-digit year
                             "?;Anne;0;0;0\r\n"                                 // 13
                             "13/03/2026;Anne;83;-1;-1,19";                     // 14, no line end
    // The last line has no line end and is still read.
    const JournalReading reading = ParseJournal(bytes, QStringLiteral("Anne"));
    EXPECT_EQ(Texts(reading), QStringList({"12/03/2026 84 0 0", "13/03/2026 83 -1 -1.19"}));
    // 31/02 is no date, and "inf" is not taken as a number. A field too few or too many, text
    // after a closing quote and a three-digit year each make the line unreadable.
    EXPECT_EQ(reading.unreadableLines, std::vector<qsizetype>({3, 4, 5, 6, 8, 9, 10, 11, 12, 13}));
    // Two numbers are joined by ", " and ended with a full stop.
    EXPECT_EQ(UnreadableLinesText({12, 40}), QStringLiteral("Lignes illisibles du journal, ignorées : 12, 40."));
    // Twenty-five line numbers, from 2 to 26.
    std::vector<qsizetype> many(25);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = qsizetype(i) + 2;
    // The first twenty, 2 to 21, are listed and the other five are only counted.
    EXPECT_TRUE(UnreadableLinesText(many).endsWith(QStringLiteral(", 20, 21 et 5 autres.")));
}

TEST(JournalReader, TellsWhyAJournalCannotBeReadAndNeverHangs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kelmora-journal.csv"));
    const QString shown = QDir::toNativeSeparators(path);
    // Only the problem text is checked, except once below where a good journal gives rows.
    const auto problem = [&] { return ReadJournal(path, QStringLiteral("Anne")).problem; };

    // A missing file gives the "not yet" text; a missing file is not treated as an error.
    EXPECT_EQ(problem(), QStringLiteral("Le journal des pesées %1 n'existe pas encore : il commence à la première pesée.").arg(shown));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A byte order mark followed by a single line end holds no line at all, so the file counts
        // as empty.
        file.write("\xef\xbb\xbf\r\n");
    }
    EXPECT_EQ(problem(), QStringLiteral("Le journal des pesées %1 est vide.").arg(shown));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(JournalHeader() + JournalLine(QStringList{"12/03/2026", "Anne", "84", "0", "0"}));
    }
    const JournalReading read = ReadJournal(path, QStringLiteral("Anne"));
    EXPECT_TRUE(read.problem.isEmpty());
    EXPECT_EQ(read.rows.size(), 1u);
    // As root, permissions do not stop a read, so the unreadable case is checked only for other
    // users.
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
        EXPECT_EQ(problem(), QStringLiteral("Le journal des pesées %1 ne peut pas être lu (lecture non autorisée).").arg(shown));
    }
    ASSERT_TRUE(QFile::remove(path));
    // A folder in the journal's place gets its own reason.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("kelmora-journal.csv")));
    EXPECT_EQ(problem(), QStringLiteral("Le journal des pesées %1 ne peut pas être lu (c'est un dossier).").arg(shown));
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("kelmora-journal.csv")));
    // A FIFO nobody writes to: an open for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // The type must be found without a blocking open: an open here would hang the test instead of
    // failing it.
    EXPECT_EQ(problem(), QStringLiteral("Le journal des pesées %1 ne peut pas être lu (ce n'est pas un fichier ordinaire).").arg(shown));
}

} // namespace
