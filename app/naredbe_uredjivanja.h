// Every change of the project as a step of the undo stack: inputs of columns,
// columns added, columns deleted, the project data. Each step stores only what
// it changes; a deleted column comes back with its result.
#pragma once

#include <QStringList>
#include <QUndoCommand>
#include <functional>
#include <optional>
#include <vector>

#include "projekt/model_projekta.h"

class QAction;
class QUndoStack;

// What a step changed: columns added or removed (every row anew), or the inputs
// of the rows listed (none listed: every row, as the project data may show in each).
struct TPromjena {
  bool Struktura = false;
  std::vector<std::size_t> Redovi;
};
// Called after a step was done or undone.
using TNakonNaredbe = std::function<void(const TPromjena&)>;

// The fields that differ, as the undo texts name them ("oznake", "h", "kombinacija").
QStringList PoljaIzmjene(const TUlaz& Prije, const TUlaz& Poslije);
// The same for a column's place on the floor: "X", "Y", "Kut", and a derived
// value given by hand or taken back from the floor under its field's name.
QStringList PoljaIzmjeneMjesta(const TMjestoStupa& Prije, const TMjestoStupa& Poslije);
// "promjena h (S1)", or "promjena stupa S1" when several fields changed.
QString OpisIzmjene(const TUlaz& Prije, const TUlaz& Poslije, const QStringList& Dodatna = {});
// "S3, S4" or "S3, S4, S5 i još 7".
QString PopisOznaka(const std::vector<std::string>& Oznake);

// "Poništi" and "Ponovi" follow the stack: enabled when they can, each naming its
// step ("Poništi: brisanje stupova C3, C4").
void PratiKorake(QUndoStack* Koraci, QAction* Ponisti, QAction* Ponovi);

class TNaredbaIzmjene : public QUndoCommand {
 public:
  struct TStavka {
    std::size_t Stup;
    TUlaz Prije, Poslije;
    // The place on the floor changes too (one step with the input).
    bool SMjestom = false;
    TMjestoStupa MjestoPrije{}, MjestoPoslije{};
  };
  // Unos: the edit of one field, from the first keystroke until the field is left
  // (0: none). Steps of one edit of the same fields of one column become one step,
  // and one that ends where it began leaves none.
  TNaredbaIzmjene(TModelProjekta& Model, TNakonNaredbe Nakon, std::vector<TStavka> Stavke,
                  const QString& Opis, int Unos = 0, QUndoCommand* Roditelj = nullptr);
  void redo() override;
  void undo() override;
  int id() const override { return Unos > 0 ? 1 : -1; }
  bool mergeWith(const QUndoCommand* Druga) override;

 private:
  void Primijeni(bool Naprijed);
  TModelProjekta& Model;
  TNakonNaredbe Nakon;
  std::vector<TStavka> Stavke;
  int Unos;
};

// Columns inserted at their positions in the resulting list (ascending).
class TNaredbaUmetanja : public QUndoCommand {
 public:
  // OdaberiNovi: the last new column becomes the selected one.
  TNaredbaUmetanja(TModelProjekta& Model, TNakonNaredbe Nakon, std::vector<std::pair<std::size_t, TUlaz>> Novi,
                   const QString& Opis, bool OdaberiNovi = true, QUndoCommand* Roditelj = nullptr);
  void redo() override;
  void undo() override;

 private:
  TModelProjekta& Model;
  TNakonNaredbe Nakon;
  std::vector<std::pair<std::size_t, TUlaz>> Novi;
  std::size_t OdabranPrije = 0;
  bool OdaberiNovi;
};

// Columns deleted at their positions (ascending); undo brings them back as they were.
class TNaredbaBrisanja : public QUndoCommand {
 public:
  TNaredbaBrisanja(TModelProjekta& Model, TNakonNaredbe Nakon, std::vector<std::size_t> Indeksi,
                   QUndoCommand* Roditelj = nullptr);
  void redo() override;
  void undo() override;

 private:
  TModelProjekta& Model;
  TNakonNaredbe Nakon;
  std::vector<std::size_t> Indeksi;
  std::vector<TStupProjekta> Obrisani;
  std::size_t OdabranPrije = 0;
};

// The project's floor: outline, openings, h; every column on it is derived anew.
class TNaredbaKata : public QUndoCommand {
 public:
  TNaredbaKata(TModelProjekta& Model, TNakonNaredbe Nakon, std::optional<TKat> Poslije);
  void redo() override;
  void undo() override;

 private:
  TModelProjekta& Model;
  TNakonNaredbe Nakon;
  std::optional<TKat> Prije, Poslije;
};

class TNaredbaPodataka : public QUndoCommand {
 public:
  TNaredbaPodataka(TModelProjekta& Model, TNakonNaredbe Nakon, TPodaciProjekta Poslije);
  void redo() override;
  void undo() override;

 private:
  TModelProjekta& Model;
  TNakonNaredbe Nakon;
  TPodaciProjekta Prije, Poslije;
};
