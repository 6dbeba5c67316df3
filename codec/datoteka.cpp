#include "codec/datoteka.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <new>
#include <ostream>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "codec/datoteka_kvar.h"
#include "codec/sustav_datoteka.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void GreskaDatoteke(const std::string& Datoteka, const std::string& Razlog) {
  throw std::runtime_error("Nije moguće spremiti datoteku \"" + Datoteka + "\": " + Razlog);
}

// The reasons a user can act on, in the program's words; the rest as the system says.
std::string Razlog(const std::error_code& ec) {
  using std::errc;
  if (ec == errc::no_space_on_device) return "na disku nema mjesta.";
#ifdef EDQUOT
  if (ec == std::error_code(EDQUOT, std::generic_category())) return "kvota diska je potrošena.";
#endif
  if (ec == errc::permission_denied || ec == errc::operation_not_permitted)
    return "nema prava pisanja.";
  if (ec == errc::read_only_file_system) return "disk je samo za čitanje.";
  if (ec == errc::no_such_file_or_directory || ec == errc::not_a_directory)
    return "mapa ne postoji.";
  if (ec == errc::filename_too_long) return "ime je predugo.";
  if (ec == errc::is_a_directory) return "to je mapa, a ne datoteka.";
  if (ec == errc::too_many_symbolic_link_levels) return "put sadrži petlju veza.";
  if (ec == errc::file_too_large) return "datoteka je prevelika.";
  if (ec == errc::io_error) return "greška diska pri pisanju.";
  return ec.message() + ".";
}

std::string RazlogVrste(TVrstaCilja Vrsta) {
  switch (Vrsta) {
    case TVrstaCilja::Mapa: return "to je mapa, a ne datoteka.";
    case TVrstaCilja::Uredjaj: return "to je uređaj, a ne datoteka.";
    case TVrstaCilja::Cijev: return "to je cijev, a ne datoteka.";
    case TVrstaCilja::Prikljucnica: return "to je priključnica, a ne datoteka.";
    default: return "to nije obična datoteka.";
  }
}

TKvarSpremanja& Kvar() {
  static TKvarSpremanja k;
  return k;
}

std::error_code Ubaceni(TKorakSpremanja Korak) {
  return Kvar() ? Kvar()(Korak) : std::error_code();
}

std::uint64_t SlucajniBroj() {
  try {
    std::random_device rd;
    return (std::uint64_t(rd()) << 32) ^ rd();
  } catch (const std::exception&) {
    // Without a source of randomness the name is only unlikely; O_EXCL keeps it safe.
    // Atomic: the reports of a batch are written from several threads.
    static std::atomic<std::uint64_t> brojac{0};
    return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           ((brojac.fetch_add(1, std::memory_order_relaxed) + 1) * 0x9E3779B97F4A7C15u);
  }
}

// A name beside the target that nobody can guess before it exists, kept short
// enough for any file system: the target's name cut at a letter, then a random part.
fs::path PrivremenoIme(const fs::path& Cilj) {
  std::u8string ime = Cilj.filename().u8string();
  if (ime.size() > 64) {
    std::size_t kraj = 64;
    while (kraj > 0 && (static_cast<unsigned char>(ime[kraj]) & 0xC0) == 0x80) --kraj;
    ime.resize(kraj);
  }
  static const char8_t heks[] = u8"0123456789abcdef";
  std::u8string slucajno;
  for (std::uint64_t b = SlucajniBroj(), i = 0; i < 16; ++i, b >>= 4) slucajno += heks[b & 15];
  return Cilj.parent_path() / fs::path(ime + u8".zelvarinta-" + slucajno + u8".tmp");
}

// The writer's stream into the open file; the first failure of the system stops
// the stream and is kept as the reason.
class TIzlaz : public std::streambuf {
 public:
  explicit TIzlaz(TRucka Rucka) : Rucka(Rucka), Spremnik(1 << 16) { Prazno(); }
  std::error_code Greska;

  bool Isprazni() {
    const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    if (n > 0 && !Greska) Pisi(pbase(), n);
    Prazno();
    return !Greska;
  }

 protected:
  int_type overflow(int_type z) override {
    if (!Isprazni()) return traits_type::eof();
    if (traits_type::eq_int_type(z, traits_type::eof())) return traits_type::not_eof(z);
    *pptr() = traits_type::to_char_type(z);
    pbump(1);
    return z;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (n > epptr() - pptr()) {
      if (!Isprazni()) return 0;
      if (n >= epptr() - pptr()) {
        Pisi(s, static_cast<std::size_t>(n));
        return Greska ? 0 : n;
      }
    }
    std::copy(s, s + n, pptr());
    pbump(static_cast<int>(n));
    return n;
  }
  int sync() override { return Isprazni() ? 0 : -1; }

 private:
  void Prazno() { setp(Spremnik.data(), Spremnik.data() + Spremnik.size()); }
  void Pisi(const char* s, std::size_t n) {
    Greska = Ubaceni(TKorakSpremanja::Pisanje);
    if (!Greska) Greska = PisiUDatoteku(Rucka, s, n);
  }
  TRucka Rucka;
  std::vector<char> Spremnik;
};

}  // namespace

TKvarSpremanja PostaviKvarSpremanja(TKvarSpremanja Novi) {
  return std::exchange(Kvar(), std::move(Novi));
}

// The content goes to a new file beside the target, which takes the target's place
// in one rename only when complete and on the disk: a failure at any point removes
// it and leaves the old file as it was.
void SpremiDatoteku(const std::string& Datoteka,
                    const std::function<void(std::ostream&)>& Pisi) {
  if (Datoteka.empty()) GreskaDatoteke(Datoteka, "ime datoteke je prazno.");
  const fs::path cilj(std::u8string(Datoteka.begin(), Datoteka.end()));
  TCilj stari;
  if (const std::error_code ec = IspitajCilj(cilj, stari)) GreskaDatoteke(Datoteka, Razlog(ec));
  // A link is replaced like a missing file; anything else but a regular file (a
  // device, a pipe, a folder) is never replaced, as root neither.
  if (stari.Vrsta != TVrstaCilja::Nema && stari.Vrsta != TVrstaCilja::Obicna &&
      stari.Vrsta != TVrstaCilja::Veza)
    GreskaDatoteke(Datoteka, RazlogVrste(stari.Vrsta));
  // Renaming would replace a read-only file, and as root nothing else stops it.
  if (stari.Vrsta == TVrstaCilja::Obicna && stari.SamoCitanje)
    GreskaDatoteke(Datoteka, "datoteka je samo za čitanje.");

  fs::path privremena;
  TRucka rucka = 0;
  std::error_code ec;
  // removed also when a signal stops the program while it is written
  struct TZapamcena {
    int Mjesto = -1;
    ~TZapamcena() { ZaboraviPrivremenu(Mjesto); }
  } zapamcena;
  for (int pokusaj = 0; pokusaj < 100; ++pokusaj) {
    privremena = PrivremenoIme(cilj);
    ec = Ubaceni(TKorakSpremanja::Stvaranje);
    if (!ec) ec = StvoriPrivremenu(privremena, stari, rucka, zapamcena.Mjesto);
    if (ec != std::errc::file_exists) break;
  }
  if (ec) GreskaDatoteke(Datoteka, Razlog(ec));

  bool otvorena = true;
  const auto pocisti = [&] {
    if (otvorena) ZatvoriDatoteku(rucka);
    ObrisiDatoteku(privremena);
  };
  try {
    {
      TIzlaz spremnik(rucka);
      std::ostream izlaz(&spremnik);
      izlaz.exceptions(std::ios::badbit);
      try {
        Pisi(izlaz);
        izlaz.flush();
      } catch (...) {
        // A stream stopped by the system reports the system's reason.
        if (!spremnik.Greska) throw;
      }
      if (spremnik.Greska) throw std::system_error(spremnik.Greska);
    }
    otvorena = false;
    ec = ZatvoriDatoteku(rucka);
    if (const std::error_code u = Ubaceni(TKorakSpremanja::Zatvaranje)) ec = u;
    if (ec) throw std::system_error(ec);
    ec = Ubaceni(TKorakSpremanja::Zamjena);
    if (!ec) ec = ZamijeniDatoteku(privremena, cilj);
    if (ec) throw std::system_error(ec);
  } catch (const std::ios_base::failure&) {
    pocisti();
    GreskaDatoteke(Datoteka, "pisanje nije uspjelo.");
  } catch (const std::system_error& e) {
    pocisti();
    GreskaDatoteke(Datoteka, Razlog(e.code()));
  } catch (const std::bad_alloc&) {
    pocisti();
    GreskaDatoteke(Datoteka, "nema dovoljno memorije.");
  } catch (const std::length_error&) {
    pocisti();
    GreskaDatoteke(Datoteka, "nema dovoljno memorije.");
  } catch (const std::exception& e) {
    pocisti();
    GreskaDatoteke(Datoteka, e.what());
  } catch (...) {
    pocisti();
    throw;
  }
}

void SpremiDatoteku(const std::string& Datoteka, std::string_view Sadrzaj) {
  SpremiDatoteku(Datoteka, [&](std::ostream& Izlaz) {
    Izlaz.write(Sadrzaj.data(), static_cast<std::streamsize>(Sadrzaj.size()));
  });
}
