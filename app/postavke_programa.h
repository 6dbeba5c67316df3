// What the program keeps between sessions (QSettings): the recent project files
// and the window's layout.
#pragma once

#include <QSettings>
#include <QStringList>

QSettings PostavkePrograma();

// The last five project files, newest first (QSettings "NedavneDatoteke").
QStringList NedavneDatoteke();
void ZapamtiNedavnu(const QString& Datoteka);
