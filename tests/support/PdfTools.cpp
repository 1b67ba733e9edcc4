/*
 * Runs poppler's command line tools as child processes and turns what they print or write into
 * values a test can compare. Run is the shared way to the tools, so both must be on the search
 * path. The remaining helpers make and compare plain colours.
 */
#include "support/PdfTools.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives back standard output only. A program that does not start or takes over a minute is
// recorded as a failure, but the test goes on with whatever text there is; the exit code is not
// looked at.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

PdfInfo ReadPdfInfo(const QString& file)
{
    PdfInfo info;
    // Given a page range, pdfinfo prints numbered size and rotation lines for each page, here up
    // to page 100.
    const QString text = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("100"), file});
    static const QRegularExpression pageSize(
        QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    static const QRegularExpression pageRotation(QStringLiteral("^Page\\s+\\d+ rot:\\s+(\\d+)"));
    static const QRegularExpression field(QStringLiteral("^([A-Za-z ]+):\\s+(.*)$"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (const auto match = pageSize.match(line); match.hasMatch())
            info.pageSizes.append(QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()));
        else if (const auto rotation = pageRotation.match(line); rotation.hasMatch())
            info.rotations.append(rotation.captured(1).toInt());
        else if (const auto named = field.match(line); named.hasMatch())
            info.fields.insert(named.captured(1), named.captured(2).trimmed());
    }
    // Without a Pages line the value is an empty string, which converts to 0.
    info.pages = info.fields.value(QStringLiteral("Pages")).toInt();
    return info;
}

QImage RenderPdfPage(const QString& file, int page, int dpi)
{
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
         QStringLiteral("-l"), number, QStringLiteral("-singlefile"), file, base});
    // With -singlefile the tool adds no page number to the name, only the extension. The image is
    // read before folder goes out of scope and deletes it; a failed run gives a null image.
    return QImage(base + QStringLiteral(".png"));
}

void WritePicture(const QString& file, int width, int height, const QColor& colour)
{
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(file)) << file.toStdString();
}

bool SameColour(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
