// A small full file system for the writers' tests: a tmpfs mounted on a fresh
// folder, an old file kept on it and the rest filled, so that the next write
// fails with "no space left" as a real full disk does. Mounting needs root (as in
// CI); where it is not permitted, Spremna() is false and the test skips.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

class TPunDisk {
 public:
  explicit TPunDisk(const std::filesystem::path& Mapa, const std::string& StaraDatoteka,
                    const std::string& StariSadrzaj)
      : Mapa(Mapa) {
    std::filesystem::create_directories(Mapa);
    if (::mount("zv_pun_disk", Mapa.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0) {
      Razlog = "tmpfs se ne može montirati (errno " + std::to_string(errno) + ")";
      return;
    }
    Montiran = true;
    Stara = Mapa / StaraDatoteka;
    Spremna = Upisi(Stara, StariSadrzaj) && Napuni(Mapa / "punjenje");
  }
  ~TPunDisk() {
    if (Montiran) ::umount2(Mapa.c_str(), MNT_DETACH);
  }
  TPunDisk(const TPunDisk&) = delete;
  TPunDisk& operator=(const TPunDisk&) = delete;

  // Names in the folder besides the filling, sorted.
  std::vector<std::string> Imena() const {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(Mapa))
      if (e.path().filename() != "punjenje") v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }

  std::filesystem::path Mapa, Stara;
  bool Spremna = false;
  std::string Razlog = "disk se ne može napuniti";

 private:
  static bool Upisi(const std::filesystem::path& Put, const std::string& Sadrzaj) {
    const int fd = ::open(Put.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool cijela =
        ::write(fd, Sadrzaj.data(), Sadrzaj.size()) == static_cast<ssize_t>(Sadrzaj.size());
    return ::close(fd) == 0 && cijela;
  }
  // Blocks, then single bytes for the last partial block, until nothing more fits.
  static bool Napuni(const std::filesystem::path& Put) {
    const int fd = ::open(Put.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string blok(4096, 'x');
    while (::write(fd, blok.data(), blok.size()) > 0) {
    }
    while (::write(fd, "x", 1) == 1) {
    }
    const bool pun = errno == ENOSPC;
    ::close(fd);
    return pun;
  }
  bool Montiran = false;
};
