#pragma once

#include "platform/core/ColorTypes.h"
#include "platform/core/Rect.h"
#include "views/ElementPictureCache.h"

#include <unordered_map>

class CCanvasMapping;
class CCardDoc;
class CCardElement;
class CElementExtents;
class QPainter;

// Draws the card as the canvas shows it, in device pixels: the silver
// canvas, the card in its panel colour, the page decorations (grid, dotted
// margin frame, sheet caption, black border) and the current panel's
// elements in list order, the decorations drawn again over every background
// picture. Only elements that meet the exposed area are drawn.
class CCanvasScenePainter {
public:
    struct Options {
        bool showGrid = false;
        ARGB gridColor = 0xFFE6E6E6u;
        bool gridSolid = true;
        int gridSpacing = 40;
        bool showMargin = true;
    };
    // The frame's distance inside the card, in canvas units at zoom 1.
    static constexpr int MARGIN_FRAME = 25;
    static constexpr int CAPTION_FONT_HEIGHT = 16;

    // extents, when given, keeps the elements' extents from one paint to the next.
    CCanvasScenePainter(const CCardDoc& doc, const CCanvasMapping& mapping, float zoom,
                        const Options& options, CElementExtents* extents = nullptr);

    // The pixels of elements at scroll position (0, 0), worked out before.
    using ElementReach = std::unordered_map<const CCardElement*, CRect>;
    // Elements with a picture are composed from it rather than drawn; the
    // reach of those listed is taken from there (neither is owned).
    void SetElements(const CElementPictureCache::Pictures* pictures, const ElementReach* reach)
    {
        m_pPictures = pictures;
        m_pReach = reach;
    }
    // Paints the pixels of exposed.
    void Paint(QPainter& painter, const CRect& exposed) const { Paint(painter, exposed, exposed); }
    // Paints the rows of exposed that one band of it covers: the elements
    // drawn directly are chosen by the whole exposed area, so each is drawn
    // alike in every band.
    void Paint(QPainter& painter, const CRect& exposed, const CRect& band) const;
    void DrawPage(QPainter& painter) const;
    void DrawGrid(QPainter& painter, int left, int top, int right, int bottom) const;
    // The pixels an element's drawing may reach: its extent and the pixels its smoothing touches.
    CRect ElementPixels(const CCardElement& e) const;
    // The grid step in decoration units: the spacing at the zoom, at least
    // one pixel.
    int GridStep(bool horizontal) const;

private:
    // Composes the element from its picture where it meets band; false when
    // the element has no picture.
    bool DrawPicture(QPainter& painter, const CCardElement& e, const CRect& band) const;

    const CCardDoc& m_doc;
    const CCanvasMapping& m_mapping;
    float m_fZoom;
    Options m_options;
    CElementExtents* m_extents;
    const CElementPictureCache::Pictures* m_pPictures = nullptr;
    const ElementReach* m_pReach = nullptr;
};
