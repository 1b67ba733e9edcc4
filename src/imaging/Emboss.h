#pragma once

#include <QtGui/QImage>

namespace Emboss {

// Grey relief: each pixel compared with the one offset pixels right of and
// below it (held at the picture's edge), around the grey 128. Alpha is kept.
QImage Emboss(QImage picture, int offset);

} // namespace Emboss
