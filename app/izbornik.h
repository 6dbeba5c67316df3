// The menu bar of the main window: "Datoteka", "Uredi", "Stup", "Projekt", "Pomoć".
// Each command calls a slot of the window; actions are named "Akcija<Slot>".
#pragma once

#include <QSettings>
#include <QStringList>

class QMenuBar;
class TFrmMain;

QMenuBar* NapraviIzbornik(TFrmMain* Prozor);

// The program's settings (recent files, the window's layout).
QSettings PostavkePrograma();

// The last five project files, newest first (QSettings "NedavneDatoteke").
QStringList NedavneDatoteke();
void ZapamtiNedavnu(const QString& Datoteka);
