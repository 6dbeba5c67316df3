#include "codec/datoteka.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void GreskaDatoteke(const std::string& Datoteka, const std::string& Razlog) {
  throw std::runtime_error("Nije moguće spremiti datoteku \"" + Datoteka + "\": " + Razlog);
}

// A free name beside the target for the content being written.
fs::path PrivremenaDatoteka(const fs::path& Cilj) {
  fs::path p;
  std::error_code ec;
  for (int i = 0; i <= 1000; ++i) {
    p = Cilj;
    p += ".zelvarinta-" + std::to_string(i) + ".tmp";
    if (!fs::exists(p, ec)) break;
  }
  return p;
}

}  // namespace

void SpremiDatoteku(const std::string& Datoteka,
                    const std::function<void(std::ostream&)>& Pisi) {
  const std::u8string u8(Datoteka.begin(), Datoteka.end());
  const fs::path cilj(u8);
  std::error_code ec;
  const fs::file_status st = fs::status(cilj, ec);
  if (fs::is_directory(st)) GreskaDatoteke(Datoteka, "to je mapa, a ne datoteka.");
  // Renaming would replace a read-only file, and as root nothing else stops it.
  if (fs::exists(st) && (st.permissions() & fs::perms::owner_write) == fs::perms::none)
    GreskaDatoteke(Datoteka, "datoteka je samo za čitanje.");

  const fs::path privremena = PrivremenaDatoteka(cilj);
  try {
    std::ofstream izlaz(privremena, std::ios::binary | std::ios::trunc);
    if (!izlaz) {
      const int e = errno;
      throw std::runtime_error(std::generic_category().message(e ? e : EIO) + ".");
    }
    Pisi(izlaz);
    izlaz.close();
    if (!izlaz) throw std::runtime_error("pisanje nije uspjelo.");
    fs::rename(privremena, cilj);
  } catch (const fs::filesystem_error& e) {
    fs::remove(privremena, ec);
    GreskaDatoteke(Datoteka, e.code().message() + ".");
  } catch (const std::exception& e) {
    fs::remove(privremena, ec);
    GreskaDatoteke(Datoteka, e.what());
  } catch (...) {
    fs::remove(privremena, ec);
    throw;
  }
}

void SpremiDatoteku(const std::string& Datoteka, std::string_view Sadrzaj) {
  SpremiDatoteku(Datoteka, [&](std::ostream& Izlaz) {
    Izlaz.write(Sadrzaj.data(), static_cast<std::streamsize>(Sadrzaj.size()));
  });
}
