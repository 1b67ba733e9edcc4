#pragma once

#include "platform/core/ColorTypes.h"
#include "platform/graphics/MetafileRecords.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <variant>

// The drawing objects a metafile creates, as values: selecting one copies it
// into the device state, so deleting it later leaves the selection alone.
struct MetafilePen {
    int style = MetafileRecord::PS_SOLID; // with the end-cap and join bits
    int width = 0;                        // logical units; 0 is one device pixel
    COLORREF color = RGB(0, 0, 0);
};

struct MetafileBrush {
    int style = MetafileRecord::BS_SOLID;
    COLORREF color = RGB(255, 255, 255);
    int hatch = MetafileRecord::HS_HORIZONTAL;
    QImage pattern; // BS_PATTERN and BS_DIBPATTERN
};

struct MetafileFont {
    int height = 0; // logical units; negative: the character height, positive: the cell height
    int width = 0;
    int escapement = 0; // tenths of a degree, anticlockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString faceName;
};

// Palettes and regions take a slot in the object table but draw nothing here.
struct MetafileOtherObject {};

using MetafileObject = std::variant<MetafilePen, MetafileBrush, MetafileFont, MetafileOtherObject>;

// What SaveDC keeps and RestoreDC brings back.
struct MetafileDcState {
    MetafilePen pen;
    MetafileBrush brush;
    MetafileFont font;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = MetafileRecord::OPAQUE;
    int textAlign = 0;
    int polyFillMode = MetafileRecord::ALTERNATE;
    int rop2 = MetafileRecord::R2_COPYPEN;
    int mapMode = MetafileRecord::MM_ANISOTROPIC;
    QPoint windowOrg;
    QPoint windowExt{1, 1};
    QPoint viewportOrg;
    QPoint viewportExt{1, 1};
    QPoint position; // the current position, logical
    QRegion clip;    // in the target's coordinates
};
