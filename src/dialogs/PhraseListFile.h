#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <utility>
#include <vector>

// The phrase list beside the program: a text file in Windows-1252 of
// sections, each "[Category]" line starting one, the lines that follow being
// its phrases. Categories keep the order of the file; a category named twice
// gathers its phrases under the first. Blank lines, lines starting with ';'
// and lines before the first category are left out. A phrase splits at its
// first '|' into what goes on the front and what goes inside.
class CPhraseListFile {
public:
    static constexpr char kFileName[] = "data/phrases.txt";
    static constexpr QChar kSeparator = u'|';

    void SetFilePath(const QString& path) { m_strPath = path; }
    const QString& FilePath() const { return m_strPath; }
    // Reads the whole file; false when it is not a file that can be read.
    bool Read();
    // Takes the categories and phrases from the bytes of a phrase list.
    void Parse(const QByteArray& bytes);

    QStringList GetSectionNames() const;
    // The phrases of the category; none for a category the list lacks.
    QStringList GetSectionLines(const QString& section) const;

    // The two parts of a phrase: before and after its first separator; two
    // empty parts when it has none.
    static std::pair<QString, QString> Split(const QString& phrase);

private:
    struct Section {
        QString name;
        QStringList lines;
    };
    QString m_strPath;
    std::vector<Section> m_sections;
};
