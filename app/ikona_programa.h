// The program's icon, the one the desktop entry installs, carried in the program.
#pragma once

#include <QIcon>

QIcon IkonaPrograma();
