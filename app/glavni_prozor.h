// The main window: the menu, the project's table of columns, the input panel of
// the selected column, and its plan, section and results; splitters between them.
// The project commands are in naredbe_projekta.cpp, the menu in izbornik.cpp.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "engine/zapisi.h"
#include "projekt/model_projekta.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTableView;
class QTabWidget;
class QUndoCommand;
class QUndoStack;
class TCrtezTab;
class TFilterProjekta;
class TTablicaProjekta;
class TTlocrtKataTab;
class TUlazniPanel;
struct TPromjena;
struct TStavkaIzbornika;

inline const QString NaslovProzora =
    QStringLiteral("Zelvarinta - armatura za proboj ploče (HRN EN 1992-1-1)");

// The busy cursor for the length of a command.
struct TZauzeto {
  TZauzeto();
  ~TZauzeto();
  TZauzeto(const TZauzeto&) = delete;
  TZauzeto& operator=(const TZauzeto&) = delete;
};

class TFrmMain : public QWidget {
  Q_OBJECT
 public:
  // ImeLoga: the bitmap resource of the header; without it the header is hidden.
  explicit TFrmMain(QWidget* Roditelj = nullptr, const std::string& ImeLoga = "LOGO_MALI");
  ~TFrmMain() override;

  // What the tabs, the report and the DXF show: the selected column's input as the
  // panel holds it and its result; no result while a field cannot be read.
  const TUlaz& UlazProracuna() const { return Ulaz; }
  const TRez& RezProracuna() const { return Rez; }
  bool ImaRezultatProracuna() const { return ImaRezultat; }
  const TModelProjekta& Projekt() const { return Model; }
  QUndoStack* Koraci() const { return Undo; }
  // Project rows (model order) selected in the table, ascending.
  std::vector<std::size_t> OdabraniStupovi() const;
  // Selects the column of model row i (as a click on its row does).
  void OdaberiStup(std::size_t i);

  // The window's size and the splitters as the last session left them (QSettings).
  void VratiRaspored();
  void SpremiRaspored() const;

 public slots:
  void ProracunajKlik();
  void IzvjestajKlik();
  // "Izvoz u DXF...": the plan of the selected column's result as a DXF file.
  void IzvozDxfKlik();
  // "Uvoz reakcija...": combinations from a CSV table; unknown labels become new columns.
  void UvozReakcijaKlik();
  // "Uvoz iz IFC-a...": a slab of a building model as the floor, its columns merged by label.
  void UvozIfcKlik();
  void OsvjeziPolja();

  void NoviKlik();
  void OtvoriKlik();
  void SpremiKlik();
  void SpremiKaoKlik();
  void IzvjestajProjektaKlik();
  void DodajKlik();
  void UdvostruciKlik();
  void ObrisiKlik();
  void PromijeniOdabraneKlik();
  void ProracunajSveKlik();
  void PodaciProjektaKlik();
  // "Tlocrt kata...": the floor's outline, openings and h in a dialog, one step.
  void TlocrtKataKlik();
  void OProgramuKlik();
  // Opens a project file, after asking about unsaved changes; false when it was not opened.
  bool OtvoriNedavnu(const QString& Datoteka);

 protected:
  // Enter anywhere in the panel (edits and lists pass it on) runs the calculate
  // command, as the default button of the window.
  void keyPressEvent(QKeyEvent* Dogadjaj) override;
  // Asks about unsaved changes; the window stays open on "Odustani".
  void closeEvent(QCloseEvent* Dogadjaj) override;
  void showEvent(QShowEvent* Dogadjaj) override;
  void resizeEvent(QResizeEvent* Dogadjaj) override;
  bool eventFilter(QObject* Objekt, QEvent* Dogadjaj) override;

 private:
  void FormCreate(const std::string& ImeLoga);
  std::vector<TStavkaIzbornika> StavkeIzbornika();
  QWidget* NapraviTablicuProjekta();
  void NapraviLijeviPanel(const std::string& ImeLoga);
  void NapraviKartice();
  // The tab "Tlocrt kata" (kat_prozora.cpp).
  QWidget* NapraviKarticuKata();
  // A column clicked on the floor becomes the table's current row, shown even
  // where the filter hid it.
  void StupKliknutNaKatu(std::size_t Red);
  void PostaviCrteze();
  void PrikaziNeuspjeh(const QString& Greske);
  // Shows the error of a field that could not be read and puts the cursor in it.
  void PrikaziGreskuCitanja(const std::exception& Greska);
  // The panel read into the selected column (a step of the undo stack when it
  // differs) and the column calculated: the results follow every edit.
  void PanelPromijenjen();
  // The panel into the selected column; false (and the error shown) for a bad number.
  bool PreuzmiPanel();
  // The selected column's input (PostaviPanel), result and summary into the panel and the tabs.
  void PrikaziOdabrani(bool PostaviPanel = true);
  void TrenutniRedPromijenjen(const QModelIndex& Trenutni);
  void OznaciOdabraniURedu(bool Samo = false);
  // The table's rows after a change, without choosing another column.
  void OsvjeziTablicu(const TPromjena& Promjena);
  // The edit of a field ends (left, Enter, another command): the next keystroke
  // starts a step of its own.
  void ZavrsiUnos();
  void NajprijeIspravite();
  // After a step of the undo stack: the table, the panel and the results anew.
  void NakonNaredbe(const TPromjena& Promjena);
  std::function<void(const TPromjena&)> NakonKoraka();
  void Izvrsi(QUndoCommand* Naredba);
  // Reads the panel into the model (a bad number marks the column) and calculates every column.
  bool ProracunajSveStupove();
  void OsvjeziProjekt();
  void OsvjeziNaslov();
  // The table's columns as wide as their texts, and the table as wide as its columns.
  void PrilagodiStupce();
  void PreurediTablicu();
  void DajTabliciSirinu();
  void OmoguciIzlaze();
  void Obavijest(const QString& Tekst);
  // "Spremiti promjene?" when there are unsaved changes; false: the user cancelled.
  bool SmijeOdbaciti();
  // Saves to the project's file, or asks for one (always with PitajIme); false when not saved.
  bool SpremiProjekt(bool PitajIme);
  bool Otvori(const QString& Datoteka);
  // A new or opened project: nothing to undo, nothing unsaved.
  void NoviProjektPrikazan();

  TModelProjekta Model;
  QUndoStack* Undo = nullptr;
  // Why the panel cannot be read; empty when it can.
  QString GreskaPanela;
  bool PanelUModel = false;  // a step made from the panel: the panel already shows it
  bool MijenjamOdabir = false;
  int Unos = 1;  // the edit of a field under way: its keystrokes are one step
  bool RasporedVracen = false;  // the splitters as the user left them
  int SirinaStupaca = 0;        // what the table's columns need, in pixels

  // The selected column as shown: what the tabs, the report and the DXF use.
  TRez Rez{};
  TUlaz Ulaz{};
  bool ImaRezultat = false;

  QSplitter* Razdjelnik = nullptr;
  QWidget* PanelProjekta = nullptr;
  QLineEdit* Filter = nullptr;
  QCheckBox* SamoNeispravni = nullptr;
  QTableView* TablicaStupova = nullptr;
  TTablicaProjekta* ModelTablice = nullptr;
  TFilterProjekta* FilterTablice = nullptr;
  QLabel* StatusStupova = nullptr;
  QWidget* PanelLijevi = nullptr;
  QWidget* PanelZaglavlje = nullptr;
  QLabel* SlikaLogo = nullptr;
  QWidget* PanelGumbi = nullptr;
  QScrollArea* UnosBox = nullptr;
  TUlazniPanel* UnosSadrzaj = nullptr;  // the scrolled area that holds the rows
  QTabWidget* Kartice = nullptr;
  TCrtezTab* PlatnoTlocrt = nullptr;
  TCrtezTab* PlatnoPresjek = nullptr;
  TTlocrtKataTab* PlatnoKata = nullptr;
  QPlainTextEdit* MemoRezultati = nullptr;
  QPushButton* GumbProracunaj = nullptr;
  QPushButton* GumbIzvjestaj = nullptr;
  QPushButton* GumbDxf = nullptr;
  QPushButton* GumbReakcije = nullptr;
  QStatusBar* StatusnaTraka = nullptr;
};
