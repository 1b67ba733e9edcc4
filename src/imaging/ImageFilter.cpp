/*
 * Runs one filter at a time on the picture behind the pointer, which must not be null: each method
 * moves the image out, passes it to a filter function and stores the returned image in its place.
 * Brightness and Contrast also leave their table in the object, so ApplyLookupTable can repeat the
 * last of them on another picture.
 */
#include "imaging/ImageFilter.h"

#include "imaging/EdgeFades.h"
#include "imaging/Emboss.h"
#include "imaging/PointFilters.h"

void CImageFilter::Brightness(QImage* picture, int amount)
{
    m_table = ToneTables::BrightnessTable(amount);
    ApplyLookupTable(picture);
}

void CImageFilter::Contrast(QImage* picture, int amount)
{
    m_table = ToneTables::ContrastTable(amount);
    ApplyLookupTable(picture);
}

// Builds its three tables on the spot and leaves m_table alone, so a later ApplyLookupTable still
// repeats the last brightness or contrast.
void CImageFilter::ColorBalance(QImage* picture, int red, int green, int blue)
{
    *picture = ToneTables::ApplyTables(std::move(*picture), ToneTables::BrightnessTable(red),
                                       ToneTables::BrightnessTable(green), ToneTables::BrightnessTable(blue));
}

// All three channels share one table, so grey pixels stay grey.
void CImageFilter::ApplyLookupTable(QImage* picture) const
{
    *picture = ToneTables::ApplyTables(std::move(*picture), m_table, m_table, m_table);
}

void CImageFilter::Grayscale(QImage* picture) const
{
    *picture = PointFilters::Grayscale(std::move(*picture));
}

void CImageFilter::BlackAndWhite(QImage* picture, int threshold) const
{
    *picture = PointFilters::BlackAndWhite(std::move(*picture), threshold);
}

void CImageFilter::Invert(QImage* picture) const
{
    *picture = PointFilters::Invert(std::move(*picture));
}

void CImageFilter::Solarize(QImage* picture, int threshold) const
{
    *picture = PointFilters::Solarize(std::move(*picture), threshold);
}

// A name before :: is looked up among namespaces and types only, so this reaches the namespace's
// function despite the member of the same name.
void CImageFilter::Emboss(QImage* picture, int offset) const
{
    *picture = Emboss::Emboss(std::move(*picture), offset);
}

void CImageFilter::Convolve(QImage* picture, const Convolution::Kernel& kernel, int divisor, int bias,
                            int marginX, int marginY) const
{
    *picture = Convolution::Convolve(std::move(*picture), kernel, divisor, bias, marginX, marginY);
}

void CImageFilter::FadeEdges(QImage* picture, int percent, int edges, COLORREF colour) const
{
    *picture = EdgeFades::FadeEdges(std::move(*picture), percent, edges, colour);
}

void CImageFilter::SoftEdges(QImage* picture, int percent) const
{
    *picture = EdgeFades::SoftEdges(std::move(*picture), percent);
}
