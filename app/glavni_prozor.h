// The main window: the menu, the project's columns and the input panel on the left,
// plan, section and results of the selected column on the right. The project commands
// are in naredbe_projekta.cpp, the menu in izbornik.cpp.
#pragma once

#include <QWidget>
#include <string>

#include "engine/zapisi.h"
#include "projekt/model_projekta.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TCrtezTab;
class TPopisStupova;
class TUlazniPanel;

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

  const TUlaz& UlazProracuna() const { return Ulaz; }
  const TRez& RezProracuna() const { return Rez; }
  bool ImaRezultatProracuna() const { return ImaRezultat; }
  const TModelProjekta& Projekt() const { return Model; }

 public slots:
  void ProracunajKlik();
  void IzvjestajKlik();
  // "Izvoz u DXF...": the plan of the selected column's result as a DXF file.
  void IzvozDxfKlik();
  // "Uvoz reakcija...": combinations from a CSV table; unknown labels become new columns.
  void UvozReakcijaKlik();
  void OsvjeziPolja();

  void NoviKlik();
  void OtvoriKlik();
  void SpremiKlik();
  void SpremiKaoKlik();
  void IzvjestajProjektaKlik();
  void DodajKlik();
  void UdvostruciKlik();
  void ObrisiKlik();
  void ProracunajSveKlik();
  void PodaciProjektaKlik();
  void OProgramuKlik();
  // Opens a project file, after asking about unsaved changes; false when it was not opened.
  bool OtvoriNedavnu(const QString& Datoteka);

 protected:
  // Enter anywhere in the panel (edits and lists pass it on) runs the calculate
  // command, as the default button of the window.
  void keyPressEvent(QKeyEvent* Dogadjaj) override;
  // Asks about unsaved changes; the window stays open on "Odustani".
  void closeEvent(QCloseEvent* Dogadjaj) override;

 private:
  void FormCreate(const std::string& ImeLoga);
  void NapraviLijeviPanel(const std::string& ImeLoga);
  void NapraviKartice();
  void IzvrsiProracun();
  void PostaviCrteze();
  void PrikaziNeuspjeh(const QString& Greske);
  // Shows the error of a field that could not be read and puts the cursor in it.
  void PrikaziGreskuCitanja(const std::exception& Greska);
  // The panel into the selected column; false (and the error shown) for a bad number.
  bool PreuzmiPanel();
  // The selected column's input, result and summary into the panel and the tabs.
  void PrikaziOdabrani(bool PostaviPanel = true);
  void OdabirPromijenjen(int Red);
  // Reads the panel into the model (a bad number marks the column) and calculates every column.
  bool ProracunajSveStupove();
  void OsvjeziProjekt();
  void OsvjeziNaslov();
  void OmoguciIzlaze();
  // "Spremiti promjene?" when there are unsaved changes; false: the user cancelled.
  bool SmijeOdbaciti();
  // Saves to the project's file, or asks for one (always with PitajIme); false when not saved.
  bool SpremiProjekt(bool PitajIme);
  bool Otvori(const QString& Datoteka);

  TModelProjekta Model;

  // The selected column as last calculated: what the tabs, the report and the DXF show.
  TRez Rez{};
  TUlaz Ulaz{};
  bool ImaRezultat = false;

  QWidget* PanelLijevi = nullptr;
  QWidget* PanelZaglavlje = nullptr;
  QLabel* SlikaLogo = nullptr;
  QWidget* PanelGumbi = nullptr;
  QScrollArea* UnosBox = nullptr;
  TUlazniPanel* UnosSadrzaj = nullptr;  // the scrolled area that holds the rows
  TPopisStupova* PopisStupova = nullptr;
  QTabWidget* Kartice = nullptr;
  TCrtezTab* PlatnoTlocrt = nullptr;
  TCrtezTab* PlatnoPresjek = nullptr;
  QPlainTextEdit* MemoRezultati = nullptr;
  QPushButton* GumbProracunaj = nullptr;
  QPushButton* GumbIzvjestaj = nullptr;
  QPushButton* GumbDxf = nullptr;
  QPushButton* GumbReakcije = nullptr;
};
