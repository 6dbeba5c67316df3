// The built command stopped by a signal while it writes the files of many columns on
// several threads: no temporary may stay behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The files in Mapa whose names end in Nastavak.
std::vector<std::string> Datoteke(const fs::path& Mapa, const std::string& Nastavak) {
  std::vector<std::string> r;
  std::error_code ec;
  for (fs::directory_iterator it(Mapa, ec), kraj; !ec && it != kraj; it.increment(ec)) {
    const std::string ime = it->path().filename().string();
    if (ime.size() >= Nastavak.size() && ime.ends_with(Nastavak)) r.push_back(ime);
  }
  return r;
}

}  // namespace

TEST(Prekid, SignalUSeriji) {
  const std::string program = std::string(ZV_BINARY_DIR) + "/cli/zelvarinta-cli";
  if (!fs::exists(program)) GTEST_SKIP() << "not built: " << program;
  const fs::path radna = fs::path(testing::TempDir()) / ("zv_prekid_" + std::to_string(getpid()));
  fs::remove_all(radna);
  fs::create_directories(radna);
  const fs::path ulaz = radna / "stupovi.json";
  {
    std::ofstream f(ulaz);
    f << "[";
    for (int i = 1; i <= 400; ++i) f << (i > 1 ? "," : "") << "{\"Oznaka\": \"S" << i << "\"}";
    f << "]";
  }

  int pokretanja = 0, prekinuta = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    for (const char* opcija : {"--dxf", "--docx"}) {
      for (int pokusaj = 0; pokusaj < 3; ++pokusaj) {
        const fs::path mapa = radna / ("izlaz_" + std::to_string(pokretanja++));
        const std::string putanja = mapa.string() + "/";
        const pid_t dijete = fork();
        ASSERT_GE(dijete, 0);
        if (dijete == 0) {
          const int nista = open("/dev/null", O_WRONLY);
          dup2(nista, 1);
          dup2(nista, 2);
          execl(program.c_str(), program.c_str(), opcija, putanja.c_str(), "-j", "2",
                ulaz.c_str(), static_cast<char*>(nullptr));
          _exit(127);
        }
        // The signal comes while files are being written: once the first has appeared,
        // after a delay that differs from run to run.
        const auto pocetak = std::chrono::steady_clock::now();
        while (Datoteke(mapa, "").empty() &&
               std::chrono::steady_clock::now() - pocetak < std::chrono::seconds(60))
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(pokusaj * pokusaj));
        kill(dijete, signal);
        int stanje = 0;
        ASSERT_EQ(waitpid(dijete, &stanje, 0), dijete);
        if (WIFSIGNALED(stanje)) {
          EXPECT_EQ(WTERMSIG(stanje), signal);
          ++prekinuta;
        }
        EXPECT_EQ(Datoteke(mapa, ".tmp"), std::vector<std::string>{})
            << opcija << ", signal " << signal << ", run " << pokusaj;
      }
    }
  }
  // the runs must have been stopped while writing, else they show nothing
  EXPECT_GT(prekinuta, pokretanja / 2);
  fs::remove_all(radna);
}
