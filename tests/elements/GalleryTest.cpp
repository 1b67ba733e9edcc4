#include "ElementTestSupport.h"

#include "platform/graphics/Graphics.h"

#include <QtCore/QByteArray>
#include <gtest/gtest.h>

using namespace ElementTest;

namespace {

// Every element class in its own colours at three aspect ratios (square,
// wide, tall) and turned by 30 degrees. Set PW_GALLERY_PNG to a file name to
// keep the picture for a look.
TEST(Gallery, EveryClassDrawsAtEveryAspectRatio)
{
    const std::vector<QSize> sizes = {{120, 120}, {200, 80}, {70, 150}, {120, 120}};
    constexpr int kCell = 230;
    const int rows = int(AllClasses().size());
    QImage sheet(int(sizes.size()) * kCell, rows * 200, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    Gdiplus::Graphics g(&sheet);
    for (int row = 0; row < rows; ++row) {
        const ElementClass& c = AllClasses()[std::size_t(row)];
        for (int col = 0; col < int(sizes.size()); ++col) {
            SCOPED_TRACE(c.name + " " + std::to_string(col));
            const QSize s = sizes[std::size_t(col)];
            const CPoint corner(col * kCell + (kCell - s.width()) / 2, row * 200 + 25);
            auto e = c.make(corner, CPoint(corner.x + s.width(), corner.y + s.height()));
            e->m_strText = QStringLiteral("Happy birthday to you, dear friend");
            e->m_bShadow = 1;
            if (col == 3) e->m_nAngle = 30;
            e->DrawDefault(&g);
            const QRect cell(col * kCell, row * 200, kCell, 200);
            EXPECT_GT(InkCount(sheet, cell), 50);
        }
    }
    const QByteArray out = qgetenv("PW_GALLERY_PNG");
    if (!out.isEmpty()) sheet.save(QString::fromLocal8Bit(out));
}

} // namespace
