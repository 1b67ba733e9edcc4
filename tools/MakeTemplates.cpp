// Writes the template cards that ship with the program, each with its
// preview picture (panel 1 at 50 pixels per inch), into the folder given on
// the command line:  pw_make_templates data/templates
#include "document/CardDoc.h"
#include "elements/BurstElement.h"
#include "elements/EllipseElement.h"
#include "elements/HeartElement.h"
#include "elements/MoonElement.h"
#include "elements/RoundRectElement.h"
#include "elements/StarElement.h"
#include "elements/SunElement.h"
#include "elements/TextElement.h"
#include "views/PathFunctions.h"

#include "OutputFolder.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdio>
#include <memory>

namespace {

constexpr char kPreviewSuffix[] = ".png";
// Applied to both card sides and cut to whole pixels: a 425 by 550 card gives a 212 by 275
// picture, since 212.5 loses its fraction.
constexpr double kPreviewScale = 0.5;

// Card units of the card corner: element rectangles are canvas coordinates.
CPoint At(int x, int y)
{
    return {CCardDoc::CANVAS_MARGIN + x, CCardDoc::CANVAS_MARGIN + y};
}

// Builds one card in memory and writes it out with its picture. Size and layout are set on
// construction, then colours and elements are added in any order, and Write comes last because it
// saves whatever the document holds at that moment. Elements are painted in the order they were
// added, so a background shape has to be added before what lies on it.
class CTemplateBuilder {
public:
    CTemplateBuilder(int width, int height, int layout)
    {
        m_doc.SetCardSize(width, height);
        m_doc.m_nLayout = layout;
    }

    CTemplateBuilder& Colour(int panel, ARGB colour)
    {
        // Panels are numbered from 1 but the array starts at 0, so panel 1 is entry 0. The number
        // is not checked here: callers must pass a panel that exists.
        m_doc.m_panelColors[panel - 1] = colour;
        return *this;
    }

    // T is the element class to create; it must be constructible from two corner points. The
    // rectangle is relative to the card corner, and At shifts both corners onto the canvas.
    template <class T> T& Shape(int panel, CRect r, ARGB fill, ARGB line = 0xFF000000u, int lineWidth = 1)
    {
        auto element = std::make_unique<T>(At(r.left, r.top), At(r.right, r.bottom));
        element->m_nPanel = panel;
        element->m_nFillStyle = 1;
        element->m_bNoFill = 0;
        element->m_fillColor1 = fill;
        element->m_lineColor = line;
        element->m_nLineWidth = lineWidth;
        // Taken before the move, which leaves the local pointer empty. The element itself stays
        // where it is on the heap, so the reference holds for as long as the document keeps the
        // element.
        T& ref = *element;
        m_doc.m_elements.push_back(std::move(element));
        return ref;
    }

    CTextElement& Text(int panel, CRect r, const QString& text, int points, ARGB colour, bool bold = false)
    {
        auto element = std::make_unique<CTextElement>(At(r.left, r.top), At(r.right, r.bottom));
        element->m_nPanel = panel;
        element->m_strText = text;
        element->m_textColor = colour;
        element->m_nHAlign = 1;
        element->m_nVAlign = 1;
        LogFont font = CTextElement::DefaultFont();
        font.lfHeight = points;
        font.lfWeight = bold ? 700 : 400;
        element->m_font = font;
        CTextElement& ref = *element;
        m_doc.m_elements.push_back(std::move(element));
        return ref;
    }

    // The card is saved first, and the picture is drawn only if that succeeds. False means either
    // step failed, so a card file may already exist without its picture.
    bool Write(const QString& folder, const QString& name)
    {
        const QString path = folder + u'/' + name + QString::fromLatin1(CARD_FILE_EXTENSION);
        if (!m_doc.OnSaveDocument(path)) return false;
        return Preview().save(GetPathStem(path) + QString::fromLatin1(kPreviewSuffix));
    }

private:
    // Panel 1 at half the canvas scale: 50 pixels per inch.
    QImage Preview()
    {
        QImage image(int(m_doc.m_nCardWidth * kPreviewScale), int(m_doc.m_nCardHeight * kPreviewScale),
                     QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so the whole picture is filled before anything is
        // painted.
        image.fill(QColorFromArgb(OpaqueArgb(m_doc.m_panelColors[0])));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // QPainter applies the later call first: a point loses the canvas margin, then is halved.
        // An element corner at card position (60, 70) therefore lands on pixel (30, 35). With the
        // two calls swapped, the margin would be taken off at full size after the halving and the
        // picture would be displaced.
        painter.scale(kPreviewScale, kPreviewScale);
        painter.translate(-CCardDoc::CANVAS_MARGIN, -CCardDoc::CANVAS_MARGIN);
        for (const auto& element : m_doc.m_elements)
            if (element->m_nPanel == 1) element->DrawToDC(&painter);
        return image;
    }

    CCardDoc m_doc;
};

bool Birthday(const QString& folder)
{
    CTemplateBuilder card(425, 550, LAYOUT_QUARTER_FOLD_TALL);
    card.Colour(1, 0xFFFFF6D8u);
    card.Shape<CEllipseElement>(1, CRect(60, 70, 160, 190), 0xFFE8403Cu);
    card.Shape<CEllipseElement>(1, CRect(170, 40, 270, 160), 0xFF3C8CE8u);
    card.Shape<CEllipseElement>(1, CRect(275, 85, 375, 205), 0xFF4CB848u);
    card.Shape<CStarElement>(1, CRect(150, 250, 280, 370), 0xFFFFC020u, 0xFFB07000u);
    card.Text(1, CRect(20, 400, 405, 500), QStringLiteral("Happy Birthday!"), 26, 0xFFB0202Cu, true);
    card.Text(3, CRect(40, 200, 385, 350), QStringLiteral("Wishing you a wonderful year"), 16, 0xFF303030u);
    card.Text(4, CRect(40, 480, 385, 530), QStringLiteral("Made with Plaitwork Box"), 8, 0xFF808080u);
    return card.Write(folder, QStringLiteral("Birthday"));
}

bool ThankYou(const QString& folder)
{
    CTemplateBuilder card(425, 550, LAYOUT_QUARTER_FOLD_TALL);
    card.Colour(1, 0xFFEAF4FFu);
    // Added first because its opaque white would otherwise hide the heart and the title. It leaves
    // a border of 30 units on every side of the 425 by 550 card.
    card.Shape<CRoundRectElement>(1, CRect(30, 30, 395, 520), 0xFFFFFFFFu, 0xFF5A7AB0u, 3);
    card.Shape<CHeartElement>(1, CRect(140, 90, 285, 220), 0xFFE05A78u, 0xFFA02848u);
    card.Text(1, CRect(40, 260, 385, 400), QStringLiteral("Thank You"), 30, 0xFF24406Cu, true);
    card.Text(3, CRect(40, 200, 385, 350), QStringLiteral("with all my heart"), 16, 0xFF24406Cu);
    return card.Write(folder, QStringLiteral("Thank You"));
}

bool Valentine(const QString& folder)
{
    CTemplateBuilder card(425, 550, LAYOUT_QUARTER_FOLD_TALL);
    card.Colour(1, 0xFFFFE4EEu).Colour(3, 0xFFFFF0F5u);
    card.Shape<CHeartElement>(1, CRect(70, 90, 355, 360), 0xFFD8204Cu, 0xFF900020u, 2);
    // Outline and fill share one colour in the two small hearts, so no separate edge shows.
    card.Shape<CHeartElement>(1, CRect(40, 40, 110, 105), 0xFFF07896u, 0xFFF07896u);
    card.Shape<CHeartElement>(1, CRect(320, 380, 390, 445), 0xFFF07896u, 0xFFF07896u);
    card.Text(1, CRect(20, 420, 405, 520), QStringLiteral("Be Mine"), 28, 0xFF900020u, true);
    card.Text(3, CRect(40, 200, 385, 350), QStringLiteral("Happy Valentine's Day"), 16, 0xFF900020u);
    return card.Write(folder, QStringLiteral("Valentine"));
}

bool SeasonsGreetings(const QString& folder)
{
    CTemplateBuilder card(550, 425, LAYOUT_QUARTER_FOLD_WIDE);
    card.Colour(1, 0xFF14284Cu);
    card.Shape<CMoonElement>(1, CRect(400, 30, 500, 150), 0xFFFFF2B0u, 0xFFFFF2B0u);
    for (const CRect& r : {CRect(40, 40, 80, 80), CRect(150, 90, 180, 120), CRect(300, 40, 330, 70),
                           CRect(240, 150, 290, 200), CRect(90, 180, 120, 210)})
        card.Shape<CStarElement>(1, r, 0xFFFFE070u, 0xFFFFE070u);
    card.Text(1, CRect(20, 260, 530, 380), QStringLiteral("Season's Greetings"), 26, 0xFFFFFFFFu, true);
    card.Text(3, CRect(40, 150, 510, 280), QStringLiteral("Peace and joy in the new year"), 16, 0xFF14284Cu);
    return card.Write(folder, QStringLiteral("Season's Greetings"));
}

bool PartyInvitation(const QString& folder)
{
    CTemplateBuilder card(550, 425, LAYOUT_FLAT);
    card.Colour(1, 0xFFFFFBE8u);
    card.Shape<CBurstElement>(1, CRect(30, 30, 250, 230), 0xFFFF8A20u, 0xFFC04000u, 2);
    card.Shape<CSunElement>(1, CRect(390, 250, 520, 390), 0xFFFFD030u, 0xFFC08000u);
    // Follows the burst so that it is painted over it. Both rectangles are centred on (140, 130),
    // which keeps the word in the middle of the burst.
    card.Text(1, CRect(40, 95, 240, 165), QStringLiteral("Party!"), 16, 0xFFFFFFFFu, true);
    card.Text(1, CRect(260, 50, 530, 230), QStringLiteral("You're invited"), 22, 0xFF803000u, true);
    // Text gives each block a horizontal alignment of 1; the returned reference lets this one
    // block change it after it has been added.
    card.Text(1, CRect(30, 260, 380, 400), QStringLiteral("Date:\nTime:\nPlace:"), 14, 0xFF404040u)
        .m_nHAlign = 0;
    card.Text(2, CRect(40, 170, 510, 260), QStringLiteral("Hope to see you there!"), 18, 0xFF803000u);
    return card.Write(folder, QStringLiteral("Party Invitation"));
}

} // namespace

// Exits with 2 when there is no usable folder, 1 when a template fails and 0 when all are written.
// The first failure ends the run, leaving the templates already written in place.
int main(int argc, char** argv)
{
    // Must exist before the previews are painted, as Qt needs it for fonts. It also removes Qt's
    // own options from argc and argv, so OutputFolder counts only what is left.
    QGuiApplication app(argc, argv);
    const QString folder = OutputFolder(argc, argv);
    if (folder.isEmpty()) return 2;
    for (bool (*make)(const QString&) : {Birthday, ThankYou, Valentine, SeasonsGreetings, PartyInvitation})
        if (!make(folder)) {
            // argv[1] is present here because OutputFolder returns an empty folder unless there is
            // exactly one argument.
            std::fprintf(stderr, "a template could not be written into %s\n", argv[1]);
            return 1;
        }
    return 0;
}
