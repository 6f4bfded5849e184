#pragma once

#include <QString>

// The program's version, in one place: the project version of the build (CMakeLists.txt). The
// about box, the login window, the till's status line, the update check and the application
// object all show this one text.
QString programSurumu();
// "Torvel Shop " + the version, as the update service is told.
QString programAdiVeSurumu();
