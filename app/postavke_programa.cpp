/*
 * Opens the program's QSettings and keeps the recent-files list there, capped at NajviseNedavnih.
 */
#include "app/postavke_programa.h"

#include <QFileInfo>

namespace {

constexpr int NajviseNedavnih = 5;
const QString KljucNedavnih = QStringLiteral("NedavneDatoteke");

}  // namespace

QSettings PostavkePrograma() { return QSettings(QStringLiteral("Zelvarinta"), QStringLiteral("Zelvarinta")); }

QStringList NedavneDatoteke() { return PostavkePrograma().value(KljucNedavnih).toStringList(); }

void ZapamtiNedavnu(const QString& Datoteka) {
  QStringList Popis = NedavneDatoteke();
  // An absolute path, so one file reached by two relative paths is listed once, moved to the
  // front.
  const QString Puni = QFileInfo(Datoteka).absoluteFilePath();
  Popis.removeAll(Puni);
  Popis.prepend(Puni);
  while (Popis.size() > NajviseNedavnih) Popis.removeLast();
  PostavkePrograma().setValue(KljucNedavnih, Popis);
}
