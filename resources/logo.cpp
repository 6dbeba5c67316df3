#include "logo.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>
#include <exception>

// Registers the bitmaps of logo.qrc. The call also makes the linker keep the
// resource object file of this static library in every program that loads a logo.
static void UkljuciLogoResurse() { Q_INIT_RESOURCE(logo); }

namespace {

std::uint32_t Citaj32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Citaj16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// An uncompressed 24-bit Windows bitmap (BITMAPFILEHEADER + BITMAPINFOHEADER or a later
// header), rows bottom-up (positive height) or top-down (negative), each padded to 4 bytes.
bool CitajBmp(const QByteArray& Podaci, TRaster& Slika) {
  const auto* p = reinterpret_cast<const unsigned char*>(Podaci.constData());
  const std::size_t Duljina = static_cast<std::size_t>(Podaci.size());
  if (Duljina < 54 || p[0] != 'B' || p[1] != 'M') return false;
  const std::uint32_t PocetakPiksela = Citaj32(p + 10);
  const std::uint32_t VelicinaZaglavlja = Citaj32(p + 14);
  if (VelicinaZaglavlja < 40 || 14 + static_cast<std::size_t>(VelicinaZaglavlja) > Duljina) return false;
  const auto Sirina = static_cast<std::int32_t>(Citaj32(p + 18));
  const auto VisinaZapis = static_cast<std::int32_t>(Citaj32(p + 22));
  if (Citaj16(p + 26) != 1 || Citaj16(p + 28) != 24 || Citaj32(p + 30) != 0) return false;
  // Far beyond any logo, and small enough that no size below can overflow.
  constexpr std::int32_t Granica = 16384;
  if (Sirina <= 0 || Sirina > Granica || VisinaZapis == 0 || VisinaZapis < -Granica || VisinaZapis > Granica)
    return false;
  const bool OdozdoPrema = VisinaZapis > 0;
  const int Visina = OdozdoPrema ? VisinaZapis : -VisinaZapis;
  const std::size_t Red = static_cast<std::size_t>(Sirina) * 3;
  const std::size_t Korak = (Red + 3) / 4 * 4;
  if (PocetakPiksela > Duljina || Duljina - PocetakPiksela < Korak * static_cast<std::size_t>(Visina)) return false;

  TRaster Nova(Sirina, Visina);
  for (int y = 0; y < Visina; ++y) {
    const int Izvor = OdozdoPrema ? Visina - 1 - y : y;
    std::memcpy(Nova.Red(y), p + PocetakPiksela + Korak * static_cast<std::size_t>(Izvor), Red);
  }
  Slika = std::move(Nova);
  return true;
}

}  // namespace

bool UcitajBitmapu(const std::string& Ime, TRaster& Slika) {
  Slika = TRaster();
  try {
    static const bool Ukljuceno = (UkljuciLogoResurse(), true);
    (void)Ukljuceno;
    // Names are plain identifiers; anything else could address another resource path.
    if (Ime.empty()) return false;
    for (char z : Ime)
      if (!((z >= 'A' && z <= 'Z') || (z >= '0' && z <= '9') || z == '_')) return false;
    QFile Datoteka(QStringLiteral(":/logo/") + QString::fromStdString(Ime) + QStringLiteral(".bmp"));
    if (!Datoteka.open(QIODevice::ReadOnly)) return false;
    const QByteArray Podaci = Datoteka.readAll();
    TRaster Nova;
    if (!CitajBmp(Podaci, Nova)) return false;
    Slika = std::move(Nova);
    return true;
  } catch (...) {
    Slika = TRaster();
    return false;
  }
}
