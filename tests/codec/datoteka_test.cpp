// The one writer of every file the program produces: what it refuses, how it treats
// links and permissions, and that no failure leaves a temporary or a damaged old file.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <set>

#include "codec/datoteka.h"
#include "codec/datoteka_kvar.h"
#include "pomocnici.h"
#include "tests/pun_disk.h"

namespace fs = std::filesystem;

namespace {

std::string Procitaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every name under Mapa, folders included, relative to it.
std::set<std::string> SvaImena(const fs::path& Mapa) {
  std::set<std::string> s;
  for (auto i = fs::recursive_directory_iterator(Mapa); i != fs::recursive_directory_iterator();
       ++i) {
    if (i->is_symlink()) i.disable_recursion_pending();
    s.insert(i->path().lexically_relative(Mapa).string());
  }
  return s;
}

// The writer's refusal: a runtime_error naming the file and the reason.
void OcekujGresku(const fs::path& Cilj, const std::string& Razlog,
                  const std::function<void(std::ostream&)>& Pisi) {
  try {
    SpremiDatoteku(Cilj.string(), Pisi);
    ADD_FAILURE() << "written: " << Cilj;
  } catch (const std::runtime_error& e) {
    const std::string poruka = e.what();
    EXPECT_NE(poruka.find("Nije moguće spremiti datoteku \"" + Cilj.string() + "\""),
              std::string::npos)
        << poruka;
    EXPECT_NE(poruka.find(Razlog), std::string::npos) << poruka;
  }
}
void OcekujGresku(const fs::path& Cilj, const std::string& Razlog) {
  OcekujGresku(Cilj, Razlog, [](std::ostream& o) { o << "novo"; });
}

fs::perms Dozvole(const fs::path& p) { return fs::symlink_status(p).permissions(); }

}  // namespace

// Devices, pipes, sockets and folders are never replaced nor written into.
TEST(SpremiDatoteku, OdbijaCiljKojiNijeObicnaDatoteka) {
  TPrivremenaMapa m;
  fs::create_directory(m.Datoteka("mapa.docx"));
  ASSERT_EQ(::mkfifo(m.Datoteka("cijev.docx").c_str(), 0600), 0);
  const int sok = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresa{};
  adresa.sun_family = AF_UNIX;
  std::strncpy(adresa.sun_path, m.Datoteka("sok.docx").c_str(), sizeof adresa.sun_path - 1);
  ASSERT_EQ(::bind(sok, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa), 0);
  // The "full" device (1, 7) as the report's name; only root may make one.
  const bool uredjaj =
      ::mknod(m.Datoteka("full.docx").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;

  const struct {
    const char* Ime;
    const char* Razlog;
    fs::file_type Vrsta;
  } slucajevi[] = {
      {"mapa.docx", "to je mapa, a ne datoteka.", fs::file_type::directory},
      {"cijev.docx", "to je cijev, a ne datoteka.", fs::file_type::fifo},
      {"sok.docx", "to je priključnica, a ne datoteka.", fs::file_type::socket},
      {"full.docx", "to je uređaj, a ne datoteka.", fs::file_type::character},
  };
  const auto prije = SvaImena(m.Put);
  for (const auto& s : slucajevi) {
    if (!uredjaj && s.Vrsta == fs::file_type::character) continue;
    SCOPED_TRACE(s.Ime);
    OcekujGresku(m.Datoteka(s.Ime), s.Razlog);
    EXPECT_EQ(fs::symlink_status(m.Datoteka(s.Ime)).type(), s.Vrsta);
  }
  ::close(sok);
  EXPECT_EQ(SvaImena(m.Put), prije);
}

// A link at the target or at a temporary name never carries the content elsewhere:
// the target becomes a file of its own, whatever the link pointed to.
TEST(SpremiDatoteku, VezaSeZamjenjujeNikadNeSlijedi) {
  TPrivremenaMapa m;
  const fs::path vani = m.Datoteka("vani"), mapa = m.Datoteka("izvjestaji");
  fs::create_directories(vani);
  fs::create_directories(mapa);
  std::ofstream(vani / "tajna") << "tajna";
  // Links planted at the names an earlier version used for its temporary files,
  // pointing where the content must never land.
  for (const char* ime : {"A.docx", "B.docx", "C.docx", "D.docx"})
    for (int i = 0; i < 3; ++i) {
      const std::string privremena = std::string(ime) + ".zelvarinta-" + std::to_string(i) + ".tmp";
      fs::create_symlink(vani / privremena, mapa / privremena);
    }
  fs::create_symlink(vani / "tajna", mapa / "B.docx");
  fs::create_directory_symlink(vani, mapa / "C.docx");
  fs::create_symlink(vani / "nema", mapa / "D.docx");

  for (const char* ime : {"A.docx", "B.docx", "C.docx", "D.docx"}) {
    SCOPED_TRACE(ime);
    SpremiDatoteku((mapa / ime).string(), "izvjestaj");
    EXPECT_EQ(fs::symlink_status(mapa / ime).type(), fs::file_type::regular);
    EXPECT_EQ(Procitaj(mapa / ime), "izvjestaj");
  }
  EXPECT_EQ(Procitaj(vani / "tajna"), "tajna");
  EXPECT_EQ(SvaImena(vani), std::set<std::string>{"tajna"});
  for (const auto& e : fs::directory_iterator(mapa))
    if (e.path().extension() == ".tmp") {
      EXPECT_TRUE(fs::is_symlink(e.symlink_status())) << e.path();
    }
}

// The content is written into a new file of unpredictable name beside the target.
TEST(SpremiDatoteku, PrivremenaJeNovaINepredvidiva) {
  TPrivremenaMapa m;
  const fs::path cilj = m.Datoteka("A.docx");
  std::vector<fs::path> privremene;
  for (int i = 0; i < 2; ++i)
    SpremiDatoteku(cilj.string(), [&](std::ostream& o) {
      for (const auto& e : fs::directory_iterator(m.Put))
        if (e.path() != cilj) {
          privremene.push_back(e.path());
          EXPECT_EQ(e.symlink_status().type(), fs::file_type::regular);
        }
      o << "x";
    });
  ASSERT_EQ(privremene.size(), 2u);
  EXPECT_NE(privremene[0], privremene[1]);
  EXPECT_EQ(SvaImena(m.Put), std::set<std::string>{"A.docx"});
}

// A replaced file keeps its permission bits; a new one gets the usual ones.
TEST(SpremiDatoteku, ZamijenjenaDatotekaZadrzavaDozvole) {
  TPrivremenaMapa m;
  for (const auto mod : {0600, 0640, 0604, 0755}) {
    const fs::path p = m.Datoteka("d" + std::to_string(mod));
    std::ofstream(p) << "staro";
    fs::permissions(p, static_cast<fs::perms>(mod));
    fs::perms tijekom = fs::perms::unknown;
    SpremiDatoteku(p.string(), [&](std::ostream& o) {
      for (const auto& e : fs::directory_iterator(m.Put))
        if (e.path().extension() == ".tmp") tijekom = Dozvole(e.path());
      o << "novo";
    });
    EXPECT_EQ(Procitaj(p), "novo");
    EXPECT_EQ(Dozvole(p), static_cast<fs::perms>(mod)) << std::oct << mod;
    // While it is written, the content is no more open than the file it replaces.
    EXPECT_EQ(tijekom & ~static_cast<fs::perms>(mod), fs::perms::none) << std::oct << mod;
  }
  const mode_t maska = ::umask(0);
  ::umask(maska);
  SpremiDatoteku(m.Datoteka("nova").string(), "novo");
  EXPECT_EQ(Dozvole(m.Datoteka("nova")), static_cast<fs::perms>(0666 & ~maska));
}

// Paths a careless or hostile caller may pass: each is either written as a regular
// file at exactly that place or refused naming the file; nothing else changes.
TEST(SpremiDatoteku, NeprijateljskePutanje) {
  TPrivremenaMapa m;
  const fs::path mapa = m.Datoteka("rad");
  fs::create_directories(mapa / "pod");
  std::ofstream(mapa / "obicna") << "obicna";
  fs::create_symlink("petlja", mapa / "petlja");
  const std::string dugo(300, 'a');

  const struct {
    std::string Put;
    bool Upisuje;
  } slucajevi[] = {
      {"", false},
      {mapa.string() + "/", false},
      {(mapa / ".").string(), false},
      {(mapa / "..").string(), false},
      {(mapa / "nema" / "x.docx").string(), false},
      {(mapa / "obicna" / "x.docx").string(), false},
      {(mapa / dugo).string(), false},
      {(mapa / "pod" / ".." / "gore.docx").string(), true},
      {(mapa / "petlja").string(), true},
      {(mapa / "a\x1b[2J\nb\x7f.docx").string(), true},
      {(mapa / std::string(200, 'b')).string(), true},
      {(mapa / "Stup č – ∅.docx").string(), true},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.Put);
    const auto prije = SvaImena(m.Put);
    if (s.Upisuje) {
      SpremiDatoteku(s.Put, "sadrzaj");
      EXPECT_EQ(fs::symlink_status(s.Put).type(), fs::file_type::regular);
      EXPECT_EQ(Procitaj(s.Put), "sadrzaj");
      auto poslije = SvaImena(m.Put);
      poslije.erase(fs::relative(fs::weakly_canonical(s.Put), m.Put).string());
      auto ocekivano = prije;
      ocekivano.erase(fs::relative(fs::weakly_canonical(s.Put), m.Put).string());
      EXPECT_EQ(poslije, ocekivano);
    } else {
      EXPECT_THROW(SpremiDatoteku(s.Put, "sadrzaj"), std::runtime_error);
      EXPECT_EQ(SvaImena(m.Put), prije);
    }
  }
  EXPECT_EQ(Procitaj(mapa / "obicna"), "obicna");
}

// Failures that the system itself produces leave the old file and no temporary.
TEST(SpremiDatoteku, NeuspjehCuvaStaruDatoteku) {
  TPrivremenaMapa m;
  const fs::path stara = m.Datoteka("stara.docx");
  std::ofstream(stara) << "stari izvjestaj";

  // The writer's own error.
  OcekujGresku(stara, "ZIP arhiva prelazi granice formata.", [](std::ostream& o) {
    o << "pola";
    throw std::runtime_error("ZIP arhiva prelazi granice formata.");
  });
  EXPECT_EQ(Procitaj(stara), "stari izvjestaj");
  EXPECT_EQ(SvaImena(m.Put), std::set<std::string>{"stara.docx"});

  // The folder removed while the file is written.
  const fs::path mapa = m.Datoteka("uklonjena");
  fs::create_directories(mapa);
  OcekujGresku(mapa / "x.docx", "mapa ne postoji", [&](std::ostream& o) {
    fs::remove_all(mapa);
    o << std::string(100000, 'x');
  });
  EXPECT_EQ(SvaImena(m.Put), std::set<std::string>{"stara.docx"});
}

// The system failing at each step, through the writer's seam: the reason in the
// program's words, the old file as it was, no temporary left.
TEST(SpremiDatoteku, KvarNaSvakomKoraku) {
  TPrivremenaMapa m;
  const fs::path stara = m.Datoteka("stara.docx");
  std::ofstream(stara) << "stari izvjestaj";
  fs::permissions(stara, static_cast<fs::perms>(0640));
  const struct {
    std::errc Greska;
    const char* Razlog;
  } greske[] = {{std::errc::no_space_on_device, "na disku nema mjesta."},
                {std::errc::permission_denied, "nema prava pisanja."},
                {std::errc::io_error, "greška diska pri pisanju."}};
  for (const auto korak : {TKorakSpremanja::Stvaranje, TKorakSpremanja::Pisanje,
                           TKorakSpremanja::Zatvaranje, TKorakSpremanja::Zamjena})
    for (const auto& g : greske) {
      SCOPED_TRACE(testing::Message() << "korak " << int(korak) << ", " << g.Razlog);
      int pitan = 0;
      const TKvarSpremanja prije = PostaviKvarSpremanja([&](TKorakSpremanja k) {
        pitan += k == korak;
        return k == korak ? std::make_error_code(g.Greska) : std::error_code();
      });
      OcekujGresku(stara, g.Razlog, [](std::ostream& o) { o << std::string(200000, 'x'); });
      PostaviKvarSpremanja(prije);
      EXPECT_EQ(pitan, 1);
      EXPECT_EQ(Procitaj(stara), "stari izvjestaj");
      EXPECT_EQ(Dozvole(stara), static_cast<fs::perms>(0640));
      EXPECT_EQ(SvaImena(m.Put), std::set<std::string>{"stara.docx"});
    }
  SpremiDatoteku(stara.string(), "novi izvjestaj");
  EXPECT_EQ(Procitaj(stara), "novi izvjestaj");
}

TEST(SpremiDatoteku, PunDiskCuvaStaruDatoteku) {
  TPrivremenaMapa m;
  TPunDisk disk(m.Datoteka("disk"), "stara.png", "stara slika");
  if (!disk.Spremna) GTEST_SKIP() << disk.Razlog;
  OcekujGresku(disk.Stara, "na disku nema mjesta.",
               [](std::ostream& o) { o << std::string(1 << 20, 'x'); });
  EXPECT_EQ(Procitaj(disk.Stara), "stara slika");
  EXPECT_EQ(disk.Imena(), std::vector<std::string>{"stara.png"});
}

// Ctrl-C, SIGTERM or SIGHUP while a file is written: the temporary goes, the old
// file stays, and the signal still ends the program as it would have.
TEST(SpremiDatoteku, SignalBrisePrivremenu) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    TPrivremenaMapa m;
    const fs::path stara = m.Datoteka("izvjestaj.docx");
    SpremiDatoteku(stara.string(), "stari");
    const pid_t dijete = fork();
    ASSERT_GE(dijete, 0);
    if (dijete == 0) {
      try {
        SpremiDatoteku(stara.string(), [signal](std::ostream& o) {
          o << std::string(1 << 20, 'x');
          o.flush();
          raise(signal);
        });
      } catch (...) {
      }
      _exit(0);
    }
    int stanje = 0;
    ASSERT_EQ(waitpid(dijete, &stanje, 0), dijete);
    EXPECT_TRUE(WIFSIGNALED(stanje) && WTERMSIG(stanje) == signal) << stanje;
    EXPECT_EQ(SvaImena(m.Put), std::set<std::string>{"izvjestaj.docx"}) << signal;
    EXPECT_EQ(Procitaj(stara), "stari");
  }
}
