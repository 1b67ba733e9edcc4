/*
 * Passes the window's saved state through one profile entry per section, using the same version
 * number both ways.
 */
#include "platform/ui/BarStateStore.h"

#include "platform/ui/Profile.h"

#include <QtWidgets/QMainWindow>

namespace {

const QString kEntry = QStringLiteral("BarState");
// Raise it when old layouts must be dropped: restoreState refuses another version.
constexpr int kVersion = 1;

} // namespace

void CBarStateStore::SaveBarState(const QMainWindow& frame, const QString& section)
{
    CProfile::WriteProfileBinary(section, kEntry, frame.saveState(kVersion));
}

bool CBarStateStore::LoadBarState(QMainWindow& frame, const QString& section)
{
    const QByteArray state = CProfile::GetProfileBinary(section, kEntry);
    return !state.isEmpty() && frame.restoreState(state, kVersion);
}
