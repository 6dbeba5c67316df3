/*
 * Counts the characters of a UTF-8 label and builds the message for a label over NajduljaOznaka,
 * plus the shortened text a view shows. Counting skips continuation bytes (10xxxxxx), so "Š1",
 * three bytes, counts as 2.
 */
#include "app/duljina_oznake.h"

std::size_t ZnakovaOznake(const std::string& Oznaka) {
  std::size_t n = 0;
  for (const char z : Oznaka) n += (static_cast<unsigned char>(z) & 0xC0) != 0x80;
  return n;
}

QString PorukaPredugeOznake(const std::string& Oznaka, const QString& Gdje) {
  const std::size_t n = ZnakovaOznake(Oznaka);
  if (n <= NajduljaOznaka) return {};
  return QStringLiteral("Oznaka stupa %1ima %2 znakova, a najviše je %3.")
      .arg(Gdje.isEmpty() ? QString() : Gdje + QLatin1Char(' '))
      .arg(n)
      .arg(NajduljaOznaka);
}

QString PrikazOznake(const std::string& Oznaka) {
  if (ZnakovaOznake(Oznaka) <= NajduljaOznaka) return QString::fromStdString(Oznaka);
  // cut before the first byte of the character after the last shown, never inside one
  std::size_t Kraj = 0, Znakova = 0;
  for (; Kraj < Oznaka.size(); ++Kraj)
    if ((static_cast<unsigned char>(Oznaka[Kraj]) & 0xC0) != 0x80 && ++Znakova > NajduljaOznaka) break;
  return QString::fromStdString(Oznaka.substr(0, Kraj)) + QStringLiteral("…");
}
