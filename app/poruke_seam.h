// The window's message boxes behind one seam: tests record what would be shown
// instead of running a modal loop.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The application title, also the caption of the top-level error box.
inline const QString NaslovAplikacije = QStringLiteral("Zelvarinta");

enum class TVrstaPoruke {
  GreskaProracuna,   // the engine rejected the input: caption NaslovAplikacije
  GreskaAplikacije,  // an error that left a command: caption NaslovAplikacije
  Obavijest,         // what a command did: caption NaslovAplikacije, information icon
};

struct TPoruka {
  TVrstaPoruke Vrsta = TVrstaPoruke::GreskaAplikacije;
  QString Naslov;
  QString Tekst;  // lines separated by '\n'
};

using TPrikazPoruka = std::function<void(QWidget* Vlasnik, const TPoruka& Poruka)>;

// Replaces how messages are shown and returns the previous display;
// an empty function restores the modal boxes.
TPrikazPoruka PostaviPrikazPoruka(TPrikazPoruka Novi);

// Modal error box, error icon, one OK button. CR LF in Tekst becomes a line break.
void PrikaziGreskuProracuna(QWidget* Vlasnik, const QString& Tekst);
void PrikaziGreskuAplikacije(QWidget* Vlasnik, const QString& Tekst);
// Modal information box, one OK button; caption NaslovAplikacije or Naslov.
void PrikaziObavijest(QWidget* Vlasnik, const QString& Tekst);
void PrikaziObavijest(QWidget* Vlasnik, const QString& Naslov, const QString& Tekst);

// "Spremiti promjene?" before unsaved changes are dropped.
enum class TOdgovorSpremanja { Spremi, Odbaci, Odustani };
using TPitanjeSpremanja = std::function<TOdgovorSpremanja(QWidget* Vlasnik)>;
// Replaces the question box and returns the previous one; empty restores the box.
TPitanjeSpremanja PostaviPitanjeSpremanja(TPitanjeSpremanja Novo);
TOdgovorSpremanja PitajSpremanjePromjena(QWidget* Vlasnik);

// A question with two answers, the first the default (Enter); true for Da.
using TPitanjeDaNe = std::function<bool(QWidget* Vlasnik, const QString& Tekst)>;
TPitanjeDaNe PostaviPitanjeDaNe(TPitanjeDaNe Novo);
bool PitajDaNe(QWidget* Vlasnik, const QString& Tekst, const QString& Da, const QString& Ne);
