#include "app/izbornik.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QUndoStack>

#include "app/glavni_prozor.h"

namespace {

constexpr int NajviseNedavnih = 5;
const QString KljucNedavnih = QStringLiteral("NedavneDatoteke");

template <typename TSlot>
QAction* Akcija(QMenu* Izbornik, TFrmMain* Prozor, const QString& Tekst, const char* Ime, TSlot Slot,
                const QKeySequence& Precac = {}) {
  QAction* a = Izbornik->addAction(Tekst);
  a->setObjectName(QLatin1String(Ime));
  if (!Precac.isEmpty()) a->setShortcut(Precac);
  QObject::connect(a, &QAction::triggered, Prozor, Slot);
  return a;
}

}  // namespace

QSettings PostavkePrograma() { return QSettings(QStringLiteral("Zelvarinta"), QStringLiteral("Zelvarinta")); }

QStringList NedavneDatoteke() { return PostavkePrograma().value(KljucNedavnih).toStringList(); }

void ZapamtiNedavnu(const QString& Datoteka) {
  QStringList Popis = NedavneDatoteke();
  const QString Puni = QFileInfo(Datoteka).absoluteFilePath();
  Popis.removeAll(Puni);
  Popis.prepend(Puni);
  while (Popis.size() > NajviseNedavnih) Popis.removeLast();
  PostavkePrograma().setValue(KljucNedavnih, Popis);
}

QMenuBar* NapraviIzbornik(TFrmMain* Prozor) {
  auto* Traka = new QMenuBar(Prozor);
  Traka->setObjectName(QStringLiteral("Izbornik"));

  QMenu* Datoteka = Traka->addMenu(QStringLiteral("&Datoteka"));
  Akcija(Datoteka, Prozor, QStringLiteral("Novi"), "AkcijaNovi", &TFrmMain::NoviKlik, QKeySequence::New);
  Akcija(Datoteka, Prozor, QStringLiteral("Otvori..."), "AkcijaOtvori", &TFrmMain::OtvoriKlik, QKeySequence::Open);
  Akcija(Datoteka, Prozor, QStringLiteral("Spremi"), "AkcijaSpremi", &TFrmMain::SpremiKlik, QKeySequence::Save);
  Akcija(Datoteka, Prozor, QStringLiteral("Spremi kao..."), "AkcijaSpremiKao", &TFrmMain::SpremiKaoKlik,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  QMenu* Nedavne = Datoteka->addMenu(QStringLiteral("Nedavne datoteke"));
  Nedavne->setObjectName(QStringLiteral("IzbornikNedavne"));
  QObject::connect(Nedavne, &QMenu::aboutToShow, Prozor, [Nedavne, Prozor] {
    Nedavne->clear();
    const QStringList Popis = NedavneDatoteke();
    for (const QString& d : Popis)
      QObject::connect(Nedavne->addAction(d), &QAction::triggered, Prozor,
                       [Prozor, d] { Prozor->OtvoriNedavnu(d); });
    if (Popis.isEmpty()) Nedavne->addAction(QStringLiteral("(nema nedavnih datoteka)"))->setEnabled(false);
  });
  Datoteka->addSeparator();
  Akcija(Datoteka, Prozor, QStringLiteral("Izvještaj u Wordu..."), "AkcijaIzvjestaj", &TFrmMain::IzvjestajKlik,
         QKeySequence(Qt::CTRL | Qt::Key_R));
  Akcija(Datoteka, Prozor, QStringLiteral("Izvještaj projekta..."), "AkcijaIzvjestajProjekta",
         &TFrmMain::IzvjestajProjektaKlik);
  Akcija(Datoteka, Prozor, QStringLiteral("Izvoz u DXF..."), "AkcijaDxf", &TFrmMain::IzvozDxfKlik);
  Akcija(Datoteka, Prozor, QStringLiteral("Uvoz reakcija..."), "AkcijaReakcije", &TFrmMain::UvozReakcijaKlik);
  Datoteka->addSeparator();
  Akcija(Datoteka, Prozor, QStringLiteral("Izlaz"), "AkcijaIzlaz", &TFrmMain::close,
         QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* Uredi = Traka->addMenu(QStringLiteral("&Uredi"));
  QUndoStack* Koraci = Prozor->Koraci();
  QAction* Ponisti = Uredi->addAction(QStringLiteral("Poništi"));
  Ponisti->setObjectName(QStringLiteral("AkcijaPonisti"));
  Ponisti->setShortcuts(QKeySequence::Undo);
  QAction* Ponovi = Uredi->addAction(QStringLiteral("Ponovi"));
  Ponovi->setObjectName(QStringLiteral("AkcijaPonovi"));
  Ponovi->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  QObject::connect(Ponisti, &QAction::triggered, Koraci, &QUndoStack::undo);
  QObject::connect(Ponovi, &QAction::triggered, Koraci, &QUndoStack::redo);
  // "Poništi: brisanje stupova C3, C4"
  const auto Osvjezi = [Koraci, Ponisti, Ponovi] {
    Ponisti->setEnabled(Koraci->canUndo());
    Ponovi->setEnabled(Koraci->canRedo());
    Ponisti->setText(Koraci->canUndo() ? QStringLiteral("Poništi: ") + Koraci->undoText() : QStringLiteral("Poništi"));
    Ponovi->setText(Koraci->canRedo() ? QStringLiteral("Ponovi: ") + Koraci->redoText() : QStringLiteral("Ponovi"));
  };
  QObject::connect(Koraci, &QUndoStack::indexChanged, Prozor, Osvjezi);
  QObject::connect(Koraci, &QUndoStack::cleanChanged, Prozor, Osvjezi);
  Osvjezi();

  QMenu* Stup = Traka->addMenu(QStringLiteral("&Stup"));
  Akcija(Stup, Prozor, QStringLiteral("Dodaj"), "AkcijaDodaj", &TFrmMain::DodajKlik)
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::Key_Insert)});
  Akcija(Stup, Prozor, QStringLiteral("Udvostruči"), "AkcijaUdvostruci", &TFrmMain::UdvostruciKlik);
  Akcija(Stup, Prozor, QStringLiteral("Obriši"), "AkcijaObrisi", &TFrmMain::ObrisiKlik);
  Akcija(Stup, Prozor, QStringLiteral("Promijeni odabrane..."), "AkcijaPromijeniOdabrane",
         &TFrmMain::PromijeniOdabraneKlik);
  Stup->addSeparator();
  Akcija(Stup, Prozor, QStringLiteral("Proračunaj sve"), "AkcijaProracunajSve", &TFrmMain::ProracunajSveKlik,
         QKeySequence(Qt::Key_F9));

  QMenu* Projekt = Traka->addMenu(QStringLiteral("&Projekt"));
  Akcija(Projekt, Prozor, QStringLiteral("Podaci o projektu..."), "AkcijaPodaciProjekta",
         &TFrmMain::PodaciProjektaKlik);

  QMenu* Pomoc = Traka->addMenu(QStringLiteral("&Pomoć"));
  Akcija(Pomoc, Prozor, QStringLiteral("O programu"), "AkcijaOProgramu", &TFrmMain::OProgramuKlik);
  return Traka;
}
