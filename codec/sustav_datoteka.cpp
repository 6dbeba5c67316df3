#include "codec/sustav_datoteka.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

// The temporaries in writing, in fixed slots that a signal handler may read without
// allocating or locking.
constexpr int MjestaPrivremenih = 256;
constexpr std::size_t NajduljiPut = 4096;

struct TPrivremena {
  std::atomic<int> Stanje{0};  // 0 free, 1 being filled, 2 kept, 3 being removed
  std::filesystem::path::value_type Put[NajduljiPut]{};
};
TPrivremena Privremene[MjestaPrivremenih];

// A temporary is named in its slot before it is created, and the threads doing so are
// counted: a signal waits for them, so no file is ever on the disk unnamed. Once a
// signal has come no new temporary is begun.
std::atomic<int> UStvaranju{0};
std::atomic<bool> Prekinuto{false};

void PostaviPrekide();
void Obrisi(const std::filesystem::path::value_type* Put);
// About a millisecond; safe in a signal handler.
void Pricekaj();
// The signals that remove the temporaries held back on this thread, and let go.
void ZadrziPrekide();
void PustiPrekide();

// Safe in a signal handler: atomics, sleeping and the system's removal only. A thread
// stuck in creating a file (a hung network disk) is waited for two seconds at most.
void ObrisiPrivremene() {
  Prekinuto.store(true);
  for (int i = 0; i < 2000 && UStvaranju.load() > 0; ++i) Pricekaj();
  for (TPrivremena& p : Privremene) {
    int zadrzana = 2;
    if (p.Stanje.compare_exchange_strong(zadrzana, 3)) Obrisi(p.Put);
  }
}

int Zapamti(const std::filesystem::path& Put) {
  const auto& ime = Put.native();
  if (ime.size() >= NajduljiPut) return -1;
  for (int i = 0; i < MjestaPrivremenih; ++i) {
    int slobodna = 0;
    if (!Privremene[i].Stanje.compare_exchange_strong(slobodna, 1)) continue;
    std::copy(ime.begin(), ime.end(), Privremene[i].Put);
    Privremene[i].Put[ime.size()] = 0;
    Privremene[i].Stanje.store(2);
    return i;
  }
  return -1;
}

}  // namespace

std::error_code StvoriPrivremenu(const std::filesystem::path& Put, const TCilj& Uzor,
                                 TRucka& Rucka, int& Mjesto) {
  static std::once_flag postavljeno;
  std::call_once(postavljeno, PostaviPrekide);
  // With the signals held back here, the handler runs on another thread and can wait
  // for this one.
  ZadrziPrekide();
  for (;;) {
    UStvaranju.fetch_add(1);
    if (!Prekinuto.load()) break;
    // the program is being stopped: no new file
    UStvaranju.fetch_sub(1);
    Pricekaj();
  }
  Mjesto = Zapamti(Put);
  const std::error_code ec = StvoriNovuDatoteku(Put, Uzor, Rucka);
  if (ec) {
    ZaboraviPrivremenu(Mjesto);
    Mjesto = -1;
  }
  UStvaranju.fetch_sub(1);
  PustiPrekide();
  return ec;
}

void ZaboraviPrivremenu(int Mjesto) {
  if (Mjesto < 0 || Mjesto >= MjestaPrivremenih) return;
  int zadrzana = 2;
  Privremene[Mjesto].Stanje.compare_exchange_strong(zadrzana, 0);
}

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

HANDLE Ruckom(TRucka r) { return reinterpret_cast<HANDLE>(r); }

// The Win32 codes the writer meets, as the portable conditions it tells apart.
std::error_code Greska(DWORD Kod) {
  switch (Kod) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return std::make_error_code(std::errc::file_exists);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return std::make_error_code(std::errc::permission_denied);
    case ERROR_WRITE_PROTECT: return std::make_error_code(std::errc::read_only_file_system);
    case ERROR_FILENAME_EXCED_RANGE: return std::make_error_code(std::errc::filename_too_long);
    default: return {static_cast<int>(Kod), std::system_category()};
  }
}
std::error_code ZadnjaGreska() { return Greska(::GetLastError()); }

}  // namespace

std::error_code IspitajCilj(const std::filesystem::path& Put, TCilj& Cilj) {
  Cilj = {};
  const DWORD a = ::GetFileAttributesW(Put.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) {
    const DWORD e = ::GetLastError();
    if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND) return {};
    return Greska(e);
  }
  if (a & FILE_ATTRIBUTE_DIRECTORY) {
    Cilj.Vrsta = TVrstaCilja::Mapa;
    return {};
  }
  if (a & FILE_ATTRIBUTE_REPARSE_POINT) {
    Cilj.Vrsta = TVrstaCilja::Veza;
    return {};
  }
  // Device names (NUL, CON, COM1) answer like files; only a file on a disk is one.
  Cilj.Vrsta = TVrstaCilja::Obicna;
  const HANDLE h = ::CreateFileW(Put.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    const DWORD vrsta = ::GetFileType(h);
    ::CloseHandle(h);
    if (vrsta == FILE_TYPE_CHAR) Cilj.Vrsta = TVrstaCilja::Uredjaj;
    else if (vrsta == FILE_TYPE_PIPE) Cilj.Vrsta = TVrstaCilja::Cijev;
    else if (vrsta != FILE_TYPE_DISK) Cilj.Vrsta = TVrstaCilja::Ostalo;
  }
  Cilj.SamoCitanje = (a & FILE_ATTRIBUTE_READONLY) != 0;
  return {};
}

std::error_code StvoriNovuDatoteku(const std::filesystem::path& Put, const TCilj&, TRucka& Rucka) {
  // CREATE_NEW fails on any existing name; the folder's inherited rights apply.
  const HANDLE h = ::CreateFileW(Put.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return ZadnjaGreska();
  Rucka = reinterpret_cast<TRucka>(h);
  return {};
}

std::error_code PisiUDatoteku(TRucka Rucka, const char* Podaci, std::size_t Duljina) {
  while (Duljina > 0) {
    const DWORD komad = static_cast<DWORD>(Duljina < (1u << 30) ? Duljina : (1u << 30));
    DWORD upisano = 0;
    if (!::WriteFile(Ruckom(Rucka), Podaci, komad, &upisano, nullptr)) return ZadnjaGreska();
    if (upisano == 0) return std::make_error_code(std::errc::io_error);
    Podaci += upisano;
    Duljina -= upisano;
  }
  return {};
}

std::error_code ZatvoriDatoteku(TRucka Rucka) {
  std::error_code ec;
  if (!::FlushFileBuffers(Ruckom(Rucka))) ec = ZadnjaGreska();
  if (!::CloseHandle(Ruckom(Rucka)) && !ec) ec = ZadnjaGreska();
  return ec;
}

std::error_code ZamijeniDatoteku(const std::filesystem::path& Izvor,
                                 const std::filesystem::path& Cilj) {
  if (!::MoveFileExW(Izvor.c_str(), Cilj.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return ZadnjaGreska();
  return {};
}

void ObrisiDatoteku(const std::filesystem::path& Put) { ::DeleteFileW(Put.c_str()); }

namespace {

void Obrisi(const wchar_t* Put) { ::DeleteFileW(Put); }
void Pricekaj() { ::Sleep(1); }
// The console's handler runs on a thread of its own, never on a writer's.
void ZadrziPrekide() {}
void PustiPrekide() {}

// FALSE lets the default handler end the process.
BOOL WINAPI NaPrekid(DWORD) {
  ObrisiPrivremene();
  return FALSE;
}

void PostaviPrekide() { ::SetConsoleCtrlHandler(NaPrekid, TRUE); }

}  // namespace

#else  // POSIX

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace {

std::error_code Greska(int Kod) { return {Kod, std::generic_category()}; }

}  // namespace

std::error_code IspitajCilj(const std::filesystem::path& Put, TCilj& Cilj) {
  Cilj = {};
  struct stat st {};
  if (::lstat(Put.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? std::error_code() : Greska(errno);
  switch (st.st_mode & S_IFMT) {
    case S_IFREG: Cilj.Vrsta = TVrstaCilja::Obicna; break;
    case S_IFLNK: Cilj.Vrsta = TVrstaCilja::Veza; break;
    case S_IFDIR: Cilj.Vrsta = TVrstaCilja::Mapa; break;
    case S_IFCHR:
    case S_IFBLK: Cilj.Vrsta = TVrstaCilja::Uredjaj; break;
    case S_IFIFO: Cilj.Vrsta = TVrstaCilja::Cijev; break;
    case S_IFSOCK: Cilj.Vrsta = TVrstaCilja::Prikljucnica; break;
    default: Cilj.Vrsta = TVrstaCilja::Ostalo; break;
  }
  Cilj.Dozvole = st.st_mode & 0777;
  Cilj.SamoCitanje = (st.st_mode & S_IWUSR) == 0;
  Cilj.Vlasnik = st.st_uid;
  Cilj.Grupa = st.st_gid;
  return {};
}

std::error_code StvoriNovuDatoteku(const std::filesystem::path& Put, const TCilj& Uzor,
                                   TRucka& Rucka) {
  const bool zamjena = Uzor.Vrsta == TVrstaCilja::Obicna;
  // O_EXCL never opens an existing name and never follows a link at it; the umask
  // gives a new file its usual bits. A replacement starts private and gets its
  // predecessor's owner and bits before any content is written.
  int fd;
  do {
    fd = ::open(Put.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                zamjena ? 0600 : 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return Greska(errno);
  if (zamjena) {
    // Best effort: a file system without owners or modes (FAT) keeps its own, and
    // only root may give a file to another user. The owner goes first, since a
    // change of owner may clear bits.
    if ((static_cast<long long>(::geteuid()) != Uzor.Vlasnik ||
         static_cast<long long>(::getegid()) != Uzor.Grupa) &&
        ::fchown(fd, static_cast<uid_t>(Uzor.Vlasnik), static_cast<gid_t>(Uzor.Grupa)) != 0) {
    }
    if (::fchmod(fd, static_cast<mode_t>(Uzor.Dozvole)) != 0) {
    }
  }
  Rucka = fd;
  return {};
}

std::error_code PisiUDatoteku(TRucka Rucka, const char* Podaci, std::size_t Duljina) {
  while (Duljina > 0) {
    const ssize_t n = ::write(static_cast<int>(Rucka), Podaci, Duljina);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Greska(errno);
    if (n == 0) return Greska(EIO);
    Podaci += n;
    Duljina -= static_cast<std::size_t>(n);
  }
  return {};
}

std::error_code ZatvoriDatoteku(TRucka Rucka) {
  const int fd = static_cast<int>(Rucka);
  std::error_code ec;
  // Some file systems cannot sync (EINVAL); their content is as safe as they allow.
  if (::fsync(fd) != 0 && errno != EINVAL) ec = Greska(errno);
  if (::close(fd) != 0 && errno != EINTR && !ec) ec = Greska(errno);
  return ec;
}

std::error_code ZamijeniDatoteku(const std::filesystem::path& Izvor,
                                 const std::filesystem::path& Cilj) {
  if (::rename(Izvor.c_str(), Cilj.c_str()) != 0) return Greska(errno);
  return {};
}

void ObrisiDatoteku(const std::filesystem::path& Put) { ::unlink(Put.c_str()); }

namespace {

constexpr int Signali[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction Prijasnji[std::size(Signali)];
thread_local sigset_t MaskaPrije;

void Obrisi(const char* Put) { ::unlink(Put); }

void Pricekaj() {
  const timespec t{0, 1000000};
  ::nanosleep(&t, nullptr);
}

sigset_t NasiSignali() {
  sigset_t s;
  sigemptyset(&s);
  for (const int signal : Signali) sigaddset(&s, signal);
  return s;
}

void ZadrziPrekide() {
  const sigset_t s = NasiSignali();
  ::pthread_sigmask(SIG_BLOCK, &s, &MaskaPrije);
}

void PustiPrekide() { ::pthread_sigmask(SIG_SETMASK, &MaskaPrije, nullptr); }

// The temporaries go, then the signal takes the course it had before: by default it
// ends the process with its own exit status, once this handler returns; a handler of
// the program's own is called, and the program goes on.
void NaSignal(int Signal) {
  const int greska = errno;
  ObrisiPrivremene();
  for (std::size_t i = 0; i < std::size(Signali); ++i) {
    if (Signali[i] != Signal) continue;
    const struct sigaction& prije = Prijasnji[i];
    if (prije.sa_flags & SA_SIGINFO) {
      // it expects what the kernel gave, which this handler did not ask for
      ::sigaction(Signal, &prije, nullptr);
      ::raise(Signal);
    } else if (prije.sa_handler == SIG_DFL) {
      ::sigaction(Signal, &prije, nullptr);
      ::raise(Signal);  // held back until this handler returns
    } else {
      prije.sa_handler(Signal);
      Prekinuto.store(false);
    }
  }
  errno = greska;
}

void PostaviPrekide() {
  for (std::size_t i = 0; i < std::size(Signali); ++i) {
    if (::sigaction(Signali[i], nullptr, &Prijasnji[i]) != 0) continue;
    if (!(Prijasnji[i].sa_flags & SA_SIGINFO) && Prijasnji[i].sa_handler == SIG_IGN)
      continue;  // nohup: stays ignored
    struct sigaction novi {};
    novi.sa_handler = NaSignal;
    // one signal at a time on a thread
    novi.sa_mask = NasiSignali();
    novi.sa_flags = SA_RESTART;
    ::sigaction(Signali[i], &novi, nullptr);
  }
}

}  // namespace

#endif
