#pragma once

#include "platform/core/Rect.h"
#include "platform/graphics/MetafileDcState.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QRectF>
#include <QtGui/QTransform>

#include <optional>
#include <set>
#include <vector>

class CMetafileRecordReader;
class QPainter;

// Plays the records of a Windows metafile onto a painter, scaled so that the
// picture's frame fills a target rectangle. The window the records set maps
// onto that frame; the frame is the placeable header's box when the file has
// one, else the first window the records set, else the target itself at one
// unit a pixel.
//
// Every record is read within its own bytes. A record whose size runs past
// the data, a bad object index, a full object table or a save stack deeper
// than kMaxSaveDepth ends playback, keeping what was drawn; records it does
// not know, and records too short for their parameters, are skipped.
//
// Playback also ends, keeping what was drawn, once the records have cost
// kWorkBudget units of work: every record costs kRecordWork, a drawing record
// also the perimeter in device pixels of what it covers (what dashing and
// filling take), a bitmap the pixels it copies / 16, a clip change the
// rectangles of the clip. The budget is about a second of drawing, far above
// what clip art asks for, and keeps a file of a million dashed rectangles
// from holding the program for minutes.
//
// Drawing is aliased, as the system draws metafiles, so pixels not drawn
// keep the colour they had exactly (pictures rendered on a key colour stay
// clean at their edges).
class CMetafilePlayer {
public:
    static constexpr int kMaxSaveDepth = 256;
    static constexpr int kMaxObjects = 65535;
    static constexpr qint64 kWorkBudget = 64'000'000;
    static constexpr qint64 kRecordWork = 16;

    // records: the metafile from its 18-byte header on.
    static void Play(QPainter& painter, QByteArrayView records, const QRectF& target,
                     std::optional<CRect> frame = std::nullopt);

    // The first window origin and extent the records set (the origin (0, 0)
    // when they set only an extent); nothing when they set no extent.
    static std::optional<CRect> FindWindow(QByteArrayView records);

    // Whether bytes start with a metafile header that fits them: type 1 or
    // 2, a header of at least 9 words, and a size in words within the bytes.
    static bool IsValidHeader(QByteArrayView records);

private:
    CMetafilePlayer(QPainter& painter, const QRectF& target, const CRect& frame, int objectCount);

    void Run(QByteArrayView records);
    // False when playback must end.
    bool Dispatch(int function, CMetafileRecordReader& r);
    bool DispatchState(int function, CMetafileRecordReader& r, bool& handled);
    bool DispatchObject(int function, CMetafileRecordReader& r, bool& handled);
    void DispatchDrawing(int function, CMetafileRecordReader& r);
    void DispatchBitmap(int function, CMetafileRecordReader& r);

    // Adds work; false once the budget is spent.
    bool Spend(qint64 work);
    // The work of drawing over rect, in target units.
    bool SpendOn(const QRectF& rect, qint64 work = 4 * kRecordWork);
    // Device pixels per target unit (at least 1).
    double DeviceScale() const;

    // Mapping and clipping.
    QTransform LogicalToTarget() const;
    void ApplyClip();
    void ClipToRect(CMetafileRecordReader& r, bool exclude);
    bool SaveDC();
    void RestoreDC(int level);

    // Objects.
    bool AddObject(MetafileObject object);
    bool SelectObject(int index);
    bool DeleteObject(int index);
    MetafileBrush ReadBrush(CMetafileRecordReader& r) const;

    // Drawing.
    void PreparePainter();
    QPen CurrentPen() const;
    QBrush CurrentBrush() const;
    QBrush BrushOf(const MetafileBrush& brush) const;
    void DrawShape(const QPainterPath& path, bool fill);
    void DrawArcFigure(int function, CMetafileRecordReader& r);
    void DrawPolyPolygon(CMetafileRecordReader& r);
    void DrawTextRecord(int function, CMetafileRecordReader& r);
    void DrawText(QPoint reference, QByteArrayView ansi, const std::vector<int>& dx, int options,
                  const std::optional<QRectF>& box);
    QFont CurrentFont(double& rotation) const;

    // Bitmaps.
    void Blit(const QImage& image, QRect source, bool sourceBottomUp, QRect dest, std::uint32_t rop);
    void FillWithRop(QRect dest, std::uint32_t rop);

    QPainter& m_painter;
    QTransform m_base;
    QRectF m_target;
    CRect m_frame;
    MetafileDcState m_state;
    std::vector<MetafileDcState> m_saved;
    std::size_t m_tableSize;                              // from the metafile header
    std::vector<std::optional<MetafileObject>> m_objects; // the slots used so far
    std::set<std::size_t> m_freedSlots;                   // deleted slots among them
    qint64 m_work = 0;
};
