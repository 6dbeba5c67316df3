// Typing in the panel reaches only the column the user chose: with the table
// filtered, an edit that takes the column out of the filter keeps it on screen;
// one edit of a field is one step of the undo stack; a field that cannot be read
// keeps the selection; a footing never keeps what it refuses behind a grey table.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <memory>
#include <string>
#include <vector>

#include "app/glavni_prozor.h"
#include "app/poruke_seam.h"
#include "app/tablica_projekta.h"
#include "projekt/datoteka_projekta.h"
#include "testovi.h"

namespace {

// Four columns: C1, F2 and D8 too thin to calculate (errors, so "samo neispravni"
// lists them), C4 fine. Each has its own cover, so a stray keystroke shows.
const char* const Projekt = R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [
  {"Oznaka": "C1", "h": 90, "c": 20},
  {"Oznaka": "F2", "h": 90, "c": 21},
  {"Oznaka": "C4", "c": 22},
  {"Oznaka": "D8", "h": 90, "c": 23}]})";

}  // namespace

class TTestUnosUTablici : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QVERIFY(Mapa.isValid());
    PrijeP = PostaviPrikazPoruka([this](QWidget*, const TPoruka& p) { Poruke.push_back(p); });
    PrijeD = PostaviPitanjeDaNe([this](QWidget*, const QString& t) {
      Pitanja.push_back(t);
      return Odgovor;
    });
    Poruke.clear();
    Pitanja.clear();
    Odgovor = true;
    const QString Datoteka = Mapa.filePath(QStringLiteral("p.zelvarinta"));
    QFile f(Datoteka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Projekt);
    f.close();
    Prozor = std::make_unique<TFrmMain>();
    Prozor->resize(1200, 800);
    Prozor->show();
    QApplication::setActiveWindow(Prozor.get());
    QVERIFY(QTest::qWaitForWindowActive(Prozor.get()));
    QVERIFY(Prozor->OtvoriNedavnu(Datoteka));
  }
  void cleanup() {
    Prozor.reset();
    PostaviPrikazPoruka(PrijeP);
    PostaviPitanjeDaNe(PrijeD);
  }

  // The reviewers' sequence: a filter on, h of C1 typed to 300 (C1 then passes),
  // Tab, "25". Every keystroke lands in C1; the others are untouched; two steps,
  // both on C1. C1 stays listed and chosen until another row is clicked.
  void TipkanjeKrozFiltar_data() {
    QTest::addColumn<bool>("SamoNeispravni");
    QTest::addColumn<QString>("Trazi");
    QTest::addColumn<QString>("Polje");
    QTest::addColumn<QString>("Tekst");
    QTest::addColumn<QString>("Drugi");
    QTest::newRow("samo neispravni, h") << true << QString() << QStringLiteral("h") << QStringLiteral("300")
                                        << QStringLiteral("F2");
    QTest::newRow("traži, oznaka") << false << QStringLiteral("C") << QStringLiteral("Oznaka") << QStringLiteral("X1")
                                   << QStringLiteral("C4");
  }
  void TipkanjeKrozFiltar() {
    QFETCH(bool, SamoNeispravni);
    QFETCH(QString, Trazi);
    QFETCH(QString, Polje);
    QFETCH(QString, Tekst);
    QFETCH(QString, Drugi);
    Prozor->findChild<QCheckBox*>(QStringLiteral("SamoNeispravni"))->setChecked(SamoNeispravni);
    Prozor->findChild<QLineEdit*>(QStringLiteral("FilterStupova"))->setText(Trazi);
    KlikniRed(QStringLiteral("C1"));
    QCOMPARE(Oznaka(), std::string("C1"));
    std::vector<std::string> Ostali;
    for (std::size_t i = 1; i < 4; ++i) Ostali.push_back(StupUTekst(i));
    const int Koraka = Prozor->Koraci()->count();

    QLineEdit* Prvo = Prozor->findChild<QLineEdit*>(Polje);
    QTest::mouseClick(Prvo, Qt::LeftButton);
    Prvo->selectAll();
    Tipkaj(Tekst);
    // the next field after h is c; after the label it is the shape's list, so go to c
    if (Polje == QLatin1String("Oznaka"))
      QTest::mouseClick(Prozor->findChild<QLineEdit*>(QStringLiteral("c")), Qt::LeftButton);
    else
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Prozor->findChild<QLineEdit*>(QStringLiteral("c")));
    qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
    Tipkaj(QStringLiteral("25"));
    QTest::qWait(1);  // what the table does after the event

    const TUlaz& u = Prozor->Projekt().Stup(0).Ulaz;
    if (Polje == QLatin1String("h"))
      QCOMPARE(u.h, 300.0);
    else
      QCOMPARE(u.Oznaka, Tekst.toStdString());
    QCOMPARE(u.c, 25.0);
    for (std::size_t i = 1; i < 4; ++i) QCOMPARE(StupUTekst(i), Ostali[i - 1]);
    QCOMPARE(Prozor->Projekt().Odabran(), std::size_t{0});
    QCOMPARE(Prozor->Koraci()->count(), Koraka + 2);
    for (int k = Koraka; k < Koraka + 2; ++k)
      QVERIFY2(Prozor->Koraci()->text(k).endsWith(QStringLiteral("(%1)").arg(QString::fromStdString(u.Oznaka))),
               qPrintable(Prozor->Koraci()->text(k)));
    // still listed and current, though it no longer passes the filter
    QTableView* t = Tablica();
    QCOMPARE(Celija(t->model(), t->currentIndex().row(), spOznaka), QString::fromStdString(u.Oznaka));
    QVERIFY(t->selectionModel()->isRowSelected(t->currentIndex().row(), {}));

    // The user moves away: the column leaves the filtered list.
    KlikniRed(Drugi);
    QTest::qWait(1);
    QCOMPARE(Oznaka(), Drugi.toStdString());
    for (int r = 0; r < t->model()->rowCount(); ++r)
      QVERIFY(Celija(t->model(), r, spOznaka) != QString::fromStdString(u.Oznaka));
  }

  // One edit of a field is one step, closed when the field is left: a label typed
  // letter by letter, through a refused one, is one step; typed back to what it
  // was, none. Ctrl+Z in the field undoes that step, as "Poništi" names it.
  void JednaIzmjenaJedanKorak() {
    KlikniRed(QStringLiteral("C4"));
    QLineEdit* Oznaka = Prozor->findChild<QLineEdit*>(QStringLiteral("Oznaka"));
    const int Koraka = Prozor->Koraci()->count();
    QTest::mouseClick(Oznaka, Qt::LeftButton);
    Oznaka->selectAll();
    Tipkaj(QStringLiteral("F2"));  // refused: F2 is taken
    QVERIFY(!Prozor->ImaRezultatProracuna());
    QTest::keyClick(Oznaka, Qt::Key_Backspace);
    Tipkaj(QStringLiteral("5"));
    QVERIFY(Prozor->ImaRezultatProracuna());
    QCOMPARE(Prozor->Koraci()->count(), Koraka + 1);
    QCOMPARE(Prozor->Koraci()->text(Koraka), QStringLiteral("promjena oznake (F5)"));
    QCOMPARE(UndoTekst(), QStringLiteral("Poništi: promjena oznake (F5)"));

    // Ctrl+Z in the field: the project's step, the whole label back
    QTest::keyClick(Oznaka, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Prozor->Projekt().Stup(2).Ulaz.Oznaka, std::string("C4"));
    QCOMPARE(Oznaka->text(), QStringLiteral("C4"));
    QCOMPARE(Prozor->Koraci()->index(), Koraka);
    QTest::keyClick(Oznaka, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Prozor->Projekt().Stup(2).Ulaz.Oznaka, std::string("F5"));

    // another field, left and typed again: a step each
    QLineEdit* h = Prozor->findChild<QLineEdit*>(QStringLiteral("h"));
    QTest::mouseClick(h, Qt::LeftButton);
    h->selectAll();
    Tipkaj(QStringLiteral("260"));
    QTest::keyClick(h, Qt::Key_Tab);
    QTest::mouseClick(h, Qt::LeftButton);
    h->selectAll();
    Tipkaj(QStringLiteral("270"));
    QTest::keyClick(h, Qt::Key_Return);
    Tipkaj(QStringLiteral("0"));  // Enter closed the step before: "2700" is one of its own
    QCOMPARE(Prozor->Koraci()->count(), Koraka + 4);
    // typed back to where the edit began: no step
    QTest::keyClick(h, Qt::Key_Backspace);
    QCOMPARE(Prozor->Koraci()->count(), Koraka + 3);
    QCOMPARE(Prozor->Projekt().Stup(2).Ulaz.h, 270.0);
  }

  // While a field cannot be read, a click on another row neither moves nor adds
  // to the selection: "Obriši" then deletes nothing it should not.
  void LosBrojNeSiriOdabir() {
    KlikniRed(QStringLiteral("C1"));
    QLineEdit* h = Prozor->findChild<QLineEdit*>(QStringLiteral("h"));
    h->setText(QStringLiteral("9o"));
    QAction* Izvjestaj = Prozor->findChild<QAction*>(QStringLiteral("AkcijaIzvjestajProjekta"));
    QVERIFY(!Izvjestaj->isEnabled());
    KlikniRed(QStringLiteral("C4"));
    QTest::mouseClick(Tablica()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      Tablica()->visualRect(RedOznake(QStringLiteral("D8"))).center());
    QTest::qWait(1);
    const QModelIndexList Odabrani = Tablica()->selectionModel()->selectedRows();
    QCOMPARE(Odabrani.size(), 1);
    QCOMPARE(Celija(Tablica()->model(), Odabrani.front().row(), spOznaka), QStringLiteral("C1"));
    Prozor->ObrisiKlik();
    QCOMPARE(Prozor->Projekt().BrojStupova(), std::size_t{3});
    QCOMPARE(Prozor->Projekt().Stup(0).Ulaz.Oznaka, std::string("F2"));
    // fixed, the project's report is offered again
    h->setText(QStringLiteral("300"));
    QVERIFY(Izvjestaj->isEnabled());
  }

  // A column with an opening switched to a footing: asked, the opening goes with
  // the switch in one step; declined, the slab stays with its opening.
  void TemeljBezOtvora_data() {
    QTest::addColumn<bool>("Odgovor");
    QTest::newRow("ukloni") << true;
    QTest::newRow("zadrži ploču") << false;
  }
  void TemeljBezOtvora() {
    QFETCH(bool, Odgovor);
    this->Odgovor = Odgovor;
    KlikniRed(QStringLiteral("C4"));
    QWidget* Otvori = Prozor->findChild<QWidget*>(QStringLiteral("Otvori"));
    for (QPushButton* g : Otvori->findChildren<QPushButton*>())
      if (g->text() == QStringLiteral("Dodaj otvor")) QTest::mouseClick(g, Qt::LeftButton);
    QCOMPARE(Prozor->Projekt().Stup(2).Ulaz.Otvori.size(), std::size_t{1});
    const std::string Prije = StupUTekst(2);
    const int Koraka = Prozor->Koraci()->count();
    auto* Element = Prozor->findChild<QComboBox*>(QStringLiteral("Element"));
    Element->setCurrentIndex(elTemelj);
    emit Element->activated(elTemelj);
    QCOMPARE(Pitanja.size(), std::size_t{1});
    QVERIFY(Pitanja[0].contains(QStringLiteral("otvor")));
    const TUlaz& u = Prozor->Projekt().Stup(2).Ulaz;
    if (Odgovor) {
      QCOMPARE(u.Element, elTemelj);
      QVERIFY(u.Otvori.empty());
      QCOMPARE(Prozor->Koraci()->count(), Koraka + 1);
      Prozor->Koraci()->undo();
      QCOMPARE(StupUTekst(2), Prije);
      QVERIFY(Otvori->isEnabled());
    } else {
      QCOMPARE(Element->currentIndex(), int(elPloca));
      QCOMPARE(StupUTekst(2), Prije);
      QCOMPARE(Prozor->Koraci()->count(), Koraka);
    }
  }

  // A footing read from a file with an opening: the table stays editable, so the
  // opening the check refuses can be removed.
  void TemeljSOtvoromIzDatoteke() {
    const QString Datoteka = Mapa.filePath(QStringLiteral("t.zelvarinta"));
    QFile f(Datoteka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oznaka": "T1", "Element": "elTemelj",
               "Bx": 2900, "By": 2900, "h": 600, "sr": 100, "Otvori": [{"x": 800, "y": 0, "a": 200, "b": 200}]}]})");
    f.close();
    QVERIFY(Prozor->OtvoriNedavnu(Datoteka));
    QVERIFY(Prozor->findChild<QWidget*>(QStringLiteral("Otvori"))->isEnabled());
    QVERIFY(Prozor->findChild<QLineEdit*>(QStringLiteral("sr"))->isEnabled());
    QVERIFY(!Prozor->findChild<QLineEdit*>(QStringLiteral("s0"))->isEnabled());
  }

  // Two hundred columns, forty deleted with Shift+click and Delete, the menu "Uredi"
  // opened and its "Poništi" clicked: the forty come back, the window lives.
  void DvjestoStupovaObrisiCetrdeset() {
    QString Json = QStringLiteral(R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [)");
    for (int i = 1; i <= 200; ++i)
      Json += QStringLiteral(R"(%1{"Oznaka": "C%2", "VEd": %3})").arg(i > 1 ? QStringLiteral(",") : QString()).arg(i).arg(300 + 5 * i);
    Json += QStringLiteral("]}");
    const QString Datoteka = Mapa.filePath(QStringLiteral("p200.zelvarinta"));
    QFile f(Datoteka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Json.toUtf8());
    f.close();
    QVERIFY(Prozor->OtvoriNedavnu(Datoteka));
    const std::string Prije = ProjektUTekst(Prozor->Projekt().Projekt());
    KlikniRed(QStringLiteral("C11"));
    const QModelIndex Zadnji = RedOznake(QStringLiteral("C50"));
    Tablica()->scrollTo(Zadnji);
    QTest::mouseClick(Tablica()->viewport(), Qt::LeftButton, Qt::ShiftModifier, Tablica()->visualRect(Zadnji).center());
    QCOMPARE(Tablica()->selectionModel()->selectedRows().size(), 40);
    QTest::keyClick(Tablica(), Qt::Key_Delete);
    QCOMPARE(Prozor->Projekt().BrojStupova(), std::size_t{160});

    auto* Traka = Prozor->findChild<QMenuBar*>(QStringLiteral("Izbornik"));
    QAction* Uredi = nullptr;
    for (QAction* a : Traka->actions())
      if (a->text() == QStringLiteral("&Uredi")) Uredi = a;
    QVERIFY(Uredi);
    QTest::mouseClick(Traka, Qt::LeftButton, {}, Traka->actionGeometry(Uredi).center());
    QMenu* Izbornik = Uredi->menu();
    QTRY_VERIFY(Izbornik->isVisible());
    QAction* Ponisti = Prozor->findChild<QAction*>(QStringLiteral("AkcijaPonisti"));
    QCOMPARE(Ponisti->text(), QStringLiteral("Poništi: brisanje stupova C11, C12, C13, C14, C15 i još 35"));
    QTest::mouseMove(Izbornik, Izbornik->actionGeometry(Ponisti).center());
    QTest::mouseClick(Izbornik, Qt::LeftButton, {}, Izbornik->actionGeometry(Ponisti).center());
    QTRY_VERIFY(!Izbornik->isVisible());
    QCOMPARE(ProjektUTekst(Prozor->Projekt().Projekt()), Prije);
    QCOMPARE(Tablica()->model()->rowCount(), 200);
  }

  // A label has at most 100 characters: a file with a longer one is refused and the
  // project on screen stays; typed, it is refused in its field.
  void PredugaOznaka() {
    const QString Datoteka = Mapa.filePath(QStringLiteral("duga.zelvarinta"));
    QFile f(Datoteka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"Format": "zelvarinta-projekt", "Verzija": 1, "Stupovi": [{"Oznaka": "A"}, {"Oznaka": ")" +
            QByteArray(101, 'L') + R"("}]})");
    f.close();
    const std::string Prije = ProjektUTekst(Prozor->Projekt().Projekt());
    QVERIFY(!Prozor->OtvoriNedavnu(Datoteka));
    QCOMPARE(Poruke.size(), std::size_t{1});
    QCOMPARE(Poruke[0].Tekst, Datoteka + QStringLiteral(": Oznaka stupa 2 ima 101 znakova, a najviše je 100."));
    QCOMPARE(ProjektUTekst(Prozor->Projekt().Projekt()), Prije);

    // 100 letters č (two bytes each) fit; one more does not
    QLineEdit* Oznaka = Prozor->findChild<QLineEdit*>(QStringLiteral("Oznaka"));
    const auto Rezultati = [this] {
      return Prozor->findChild<QPlainTextEdit*>(QStringLiteral("MemoRezultati"))->toPlainText();
    };
    Oznaka->setText(QString(100, QChar(0x010D)));
    QCOMPARE(Prozor->Projekt().Stup(0).Ulaz.Oznaka.size(), std::size_t{200});
    QVERIFY(!Rezultati().contains(QStringLiteral("znakova")));
    Oznaka->setText(QString(101, QChar(0x010D)));
    QCOMPARE(Prozor->Projekt().Stup(0).Ulaz.Oznaka.size(), std::size_t{200});
    QVERIFY2(Rezultati().contains(QStringLiteral("Oznaka stupa ima 101 znakova, a najviše je 100.")),
             qPrintable(Rezultati()));
  }

  // η and the outcome come right after the label: a 1024×700 window shows them
  // without scrolling the table.
  void IshodVidljivUMalomProzoru() {
    Prozor->resize(1024, 700);
    QTest::qWait(1);
    QTableView* t = Tablica();
    QHeaderView* z = t->horizontalHeader();
    for (const int s : {spOznaka, spIshod, spEta})
      QVERIFY2(z->sectionViewportPosition(s) >= 0 &&
                   z->sectionViewportPosition(s) + z->sectionSize(s) <= t->viewport()->width(),
               qPrintable(t->model()->headerData(s, Qt::Horizontal).toString()));
  }

 private:
  QTableView* Tablica() { return Prozor->findChild<QTableView*>(QStringLiteral("TablicaStupova")); }
  std::string Oznaka() { return Prozor->Projekt().Stup(Prozor->Projekt().Odabran()).Ulaz.Oznaka; }
  std::string StupUTekst(std::size_t i) {
    TProjekt p;
    p.Stupovi.push_back(Prozor->Projekt().Stup(i).Ulaz);
    return ProjektUTekst(p);
  }
  QString UndoTekst() { return Prozor->findChild<QAction*>(QStringLiteral("AkcijaPonisti"))->text(); }
  QModelIndex RedOznake(const QString& o) {
    QAbstractItemModel* m = Tablica()->model();
    for (int r = 0; r < m->rowCount(); ++r)
      if (Celija(m, r, spOznaka) == o) return m->index(r, spOznaka);
    return {};
  }
  // A click on the row, as the user makes it.
  void KlikniRed(const QString& o) {
    const QModelIndex r = RedOznake(o);
    QVERIFY2(r.isValid(), qPrintable(o));
    Tablica()->scrollTo(r);
    QTest::mouseClick(Tablica()->viewport(), Qt::LeftButton, {}, Tablica()->visualRect(r).center());
    QTest::qWait(1);
  }
  // Keystrokes to whatever has the focus, one at a time, as typing does.
  void Tipkaj(const QString& Tekst) {
    for (const QChar z : Tekst) {
      QWidget* w = QApplication::focusWidget();
      QVERIFY(w);
      QTest::keyClick(w, z.toLatin1());
    }
  }

  QTemporaryDir Mapa;
  std::unique_ptr<TFrmMain> Prozor;
  std::vector<TPoruka> Poruke;
  std::vector<QString> Pitanja;
  bool Odgovor = true;
  TPrikazPoruka PrijeP;
  TPitanjeDaNe PrijeD;
};

int TestoviUnosUTablici(int argc, char** argv) {
  TTestUnosUTablici t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_unos_u_tablici.moc"
