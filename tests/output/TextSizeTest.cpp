// A card's text breaks its lines at the same words, and takes the same room
// in its box, on the canvas at every zoom, in sheet pictures at every scale
// and on paper.

#include "OutputCards.h"

#include "document/CardDoc.h"
#include "elements/TextElement.h"
#include "output/SheetPictures.h"
#include "platform/graphics/Bitmap.h"
#include "views/CanvasView.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kMargin = CCardDoc::CANVAS_MARGIN;
// The text box in canvas coordinates.
const CRect kBox(kMargin + 20, kMargin + 20, kMargin + 260, kMargin + 200);
const char* const kText = "Type your words here and they wrap at the same words everywhere";

// A line of ink: its rows and its left and right ends, each a fraction of the box.
struct InkLine {
    double top;
    double bottom;
    double left;
    double right;
};

// The lines of dark pixels inside the box (device pixels), as fractions of the box.
std::vector<InkLine> InkLines(const QImage& image, const QRect& box)
{
    std::vector<InkLine> lines;
    bool inLine = false;
    for (int y = box.top(); y <= box.bottom() + 1; ++y) {
        int left = box.right() + 1;
        int right = box.left() - 1;
        if (y <= box.bottom()) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (qGray(image.pixel(x, y)) >= 128) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const bool ink = right >= left;
        const double fy = double(y - box.top()) / box.height();
        if (ink && !inLine) lines.push_back({fy, fy, 1, 0});
        if (ink) {
            InkLine& line = lines.back();
            line.bottom = double(y + 1 - box.top()) / box.height();
            line.left = std::min(line.left, double(left - box.left()) / box.width());
            line.right = std::max(line.right, double(right + 1 - box.left()) / box.width());
        }
        inLine = ink;
    }
    return lines;
}

std::string Describe(const std::vector<InkLine>& lines)
{
    std::string text;
    for (const InkLine& l : lines)
        text += QStringLiteral("[%1-%2 x %3-%4] ")
                    .arg(l.top, 0, 'f', 3)
                    .arg(l.bottom, 0, 'f', 3)
                    .arg(l.left, 0, 'f', 3)
                    .arg(l.right, 0, 'f', 3)
                    .toStdString();
    return text;
}

class TextSize : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto text = std::make_unique<CTextElement>(kBox.TopLeft(), kBox.BottomRight());
        text->m_strText = QString::fromLatin1(kText);
        text->m_nPanel = 1;
        m_doc.m_elements.push_back(std::move(text));
    }

    std::vector<InkLine> OnCanvas(void (CCanvasView::*zoom)())
    {
        CCanvasView view(m_doc);
        view.GridOptions() = CCanvasScenePainter::Options{};
        view.resize(900, 900);
        view.OnInitialUpdate();
        (view.*zoom)();
        view.ScrollTo(CPoint(0, 0));
        const QImage image = view.RenderToImage();
        const CRect box = view.LogicalToDevice(kBox);
        return InkLines(image, box.ToQRect());
    }

    std::vector<InkLine> InPicture(float scale)
    {
        const auto picture = CSheetPictures::PanelPicture(m_doc, 1, scale);
        const QRectF box(QPointF(kBox.left - kMargin, kBox.top - kMargin) * scale,
                         QSizeF(kBox.Width(), kBox.Height()) * scale);
        return InkLines(picture->Image(), box.toRect());
    }

    // Printed to PDF on the quarter-fold sheet, panel 1 upright at the lower
    // right, read back at dpi.
    std::vector<InkLine> OnPaper(int dpi)
    {
        const std::vector<QImage> pages =
            OutputTest::PrintToPdf(m_doc, m_dir.filePath(QStringLiteral("text.pdf")), dpi);
        EXPECT_EQ(pages.size(), 1u);
        if (pages.empty()) return {};
        const double scale = dpi / 100.0;
        const QPointF corner(m_doc.m_nCardWidth + kBox.left - kMargin,
                             m_doc.m_nCardHeight + kBox.top - kMargin);
        return InkLines(pages[0],
                        QRectF(corner * scale, QSizeF(kBox.Width(), kBox.Height()) * scale).toRect());
    }

    CCardDoc m_doc;
    QTemporaryDir m_dir;
};

TEST_F(TextSize, LinesBreakAtTheSameWordsAndTakeTheSameRoomOnEverySurface)
{
    const std::vector<InkLine> paper = OnPaper(150);
    // 18-point text is 25 units to the em: about 29 units a line, so six lines of the 180-unit box.
    ASSERT_GE(paper.size(), 3u) << Describe(paper);
    EXPECT_NEAR(paper[1].top - paper[0].top, 29.0 / kBox.Height(), 0.02) << Describe(paper);

    const std::vector<std::pair<std::string, std::vector<InkLine>>> surfaces = {
        {"canvas 50%", OnCanvas(&CCanvasView::OnZoom50)},
        {"canvas 100%", OnCanvas(&CCanvasView::OnZoom100)},
        {"canvas 200%", OnCanvas(&CCanvasView::OnZoom200)},
        {"picture at 1", InPicture(1)},
        {"picture at 3", InPicture(3)},
    };
    for (const auto& [name, lines] : surfaces) {
        ASSERT_EQ(lines.size(), paper.size())
            << name << ": " << Describe(lines) << "\npaper: " << Describe(paper);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].left, paper[i].left, 0.02) << name << " line " << i;
            EXPECT_NEAR(lines[i].right, paper[i].right, 0.02) << name << " line " << i;
            EXPECT_NEAR(lines[i].top, paper[i].top, 0.02) << name << " line " << i;
            EXPECT_NEAR(lines[i].bottom, paper[i].bottom, 0.02) << name << " line " << i;
        }
    }
}

} // namespace
