// The import of a floor as one step of the undo stack: the floor and every
// column's input and place before and after it.
#pragma once

#include <QUndoCommand>

#include "app/naredbe_uredjivanja.h"
#include "projekt/model_projekta.h"

class TNaredbaUvozaKata : public QUndoCommand {
 public:
  TNaredbaUvozaKata(TModelProjekta& Model, TNakonNaredbe Nakon, TStanjeKata Poslije, const QString& Opis);
  void redo() override;
  void undo() override;

 private:
  TModelProjekta& Model;
  TNakonNaredbe Nakon;
  TStanjeKata Prije, Poslije;
  std::size_t OdabranPrije = 0;
};
