/*
 * Asks Qt for the font families on a separate thread and drops the returned list.
 */
#include "app/StartupPreload.h"

#include <QtCore/QStringList>
#include <QtGui/QFontDatabase>

CStartupPreload::CStartupPreload() : m_fonts([] { QFontDatabase::families(); }) {}

CStartupPreload::~CStartupPreload() = default;
