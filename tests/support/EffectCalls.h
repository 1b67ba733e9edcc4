#pragma once

#include "imaging/EffectParams.h"
#include "imaging/PictureEffect.h"

#include <QtCore/QString>

// An effect call as the tests record it: "effect id value1", the other two
// values for colour balance, and the edges, shadow and colour of a record
// the edge dialog filled (it names the effect in the record).
inline QString EffectCall(int effect, const EffectParams& p)
{
    QString call = QStringLiteral("effect %1 %2").arg(effect).arg(p.value1);
    if (effect == EFFECT_COLOR_BALANCE) call += QStringLiteral(" %1 %2").arg(p.value2).arg(p.value3);
    if (p.effectId != 0)
        call += QStringLiteral(" edges %1 shadow %2 colour %3")
                    .arg(p.EdgeFlags())
                    .arg(p.shadow)
                    .arg(p.colour, 0, 16);
    return call;
}
