// A menu bar built from a list of commands: the menus in the order they first
// appear, each command an action named as the list says. It knows no window.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QMenu;
class QMenuBar;
class QWidget;

struct TStavkaIzbornika {
  QString Izbornik;  // the menu it goes in: "&Datoteka"
  QString Tekst;     // empty: a separator
  QString Ime;       // the action's object name ("AkcijaNovi"), or the submenu's
  QList<QKeySequence> Precaci = {};
  std::function<void()> Naredba = {};
  // A submenu, filled anew each time it opens (the recent files).
  std::function<void(QMenu*)> Podizbornik = {};
};

QMenuBar* NapraviIzbornik(QWidget* Roditelj, const std::vector<TStavkaIzbornika>& Stavke);
