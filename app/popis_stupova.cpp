/*
 * Lists the project's columns with one row each. Osvjezi reuses the existing rows, deletes surplus
 * ones from the end and appends missing ones. It fills each row with the column's description, a
 * coloured mark for its outcome and its error text as tooltip.
 */
#include "app/popis_stupova.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include "projekt/model_projekta.h"

namespace {

// A round mark of the outcome's colour.
QIcon Oznaka(TIshodStupa Ishod) {
  // A column not yet calculated keeps the light grey.
  QColor Boja(Qt::lightGray);
  switch (Ishod) {
    case TIshodStupa::Zadovoljava: Boja = QColor(0x2e, 0x9e, 0x44); break;
    case TIshodStupa::PotrebnaArmatura: Boja = QColor(0xe0, 0xa0, 0x00); break;
    case TIshodStupa::NeZadovoljava: Boja = QColor(0xd0, 0x20, 0x20); break;
    case TIshodStupa::Greska: Boja = QColor(0x70, 0x30, 0x90); break;
    case TIshodStupa::NijeProracunat: break;
  }
  QPixmap Slika(12, 12);
  Slika.fill(Qt::transparent);
  QPainter p(&Slika);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Boja);
  // A 10-pixel circle inset by one pixel in the 12-pixel transparent square.
  p.drawEllipse(1, 1, 10, 10);
  return QIcon(Slika);
}

}  // namespace

TPopisStupova::TPopisStupova(QWidget* Roditelj) : QListWidget(Roditelj) {
  setObjectName(QStringLiteral("PopisStupova"));
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void TPopisStupova::Osvjezi(const TModelProjekta& Model) {
  const QSignalBlocker Blokada(this);
  while (count() > static_cast<int>(Model.BrojStupova())) delete takeItem(count() - 1);
  for (std::size_t i = 0; i < Model.BrojStupova(); ++i) {
    const TStupProjekta& s = Model.Stup(i);
    // Missing rows are appended empty and then filled like the reused ones.
    if (static_cast<int>(i) >= count()) addItem(QString());
    QListWidgetItem* Red = item(static_cast<int>(i));
    Red->setText(QString::fromStdString(OpisStupa(s)));
    Red->setIcon(Oznaka(IshodStupa(s)));
    Red->setToolTip(QString::fromStdString(s.Greska));
  }
  setCurrentRow(static_cast<int>(Model.Odabran()));
}
