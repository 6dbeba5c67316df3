/*
 * Builds a menu bar from a flat list of items. Each item's menu is looked up by its title, or
 * added at the end of the bar the first time that title appears. The item then becomes a
 * separator, a submenu, or an action carrying its shortcuts and command.
 */
#include "app/izbornik.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QMenuBar* NapraviIzbornik(QWidget* Roditelj, const std::vector<TStavkaIzbornika>& Stavke) {
  auto* Traka = new QMenuBar(Roditelj);
  Traka->setObjectName(QStringLiteral("Izbornik"));
  std::vector<std::pair<QString, QMenu*>> Izbornici;
  const auto Izbornik = [&](const QString& Naslov) {
    for (const auto& [n, m] : Izbornici)
      if (n == Naslov) return m;
    Izbornici.emplace_back(Naslov, Traka->addMenu(Naslov));
    return Izbornici.back().second;
  };
  for (const TStavkaIzbornika& s : Stavke) {
    QMenu* m = Izbornik(s.Izbornik);
    if (s.Tekst.isEmpty()) {
      m->addSeparator();
    } else if (s.Podizbornik) {
      QMenu* p = m->addMenu(s.Tekst);
      p->setObjectName(s.Ime);
      // The submenu is cleared before the callback refills it, so entries from an earlier opening
      // never pile up.
      QObject::connect(p, &QMenu::aboutToShow, p, [p, Puni = s.Podizbornik] {
        p->clear();
        Puni(p);
      });
    } else {
      QAction* a = m->addAction(s.Tekst);
      a->setObjectName(s.Ime);
      a->setShortcuts(s.Precaci);
      if (s.Naredba) QObject::connect(a, &QAction::triggered, a, [Naredba = s.Naredba] { Naredba(); });
    }
  }
  return Traka;
}
