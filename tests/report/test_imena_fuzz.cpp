// Hostile labels for a batch's file names, and the files written under them: every
// name is one safe component, unique without regard to case, and the writer puts
// each file in the batch folder and nowhere else.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "codec/datoteka.h"
#include "engine/tekst/oznake.h"
#include "report/imena_datoteka.h"

namespace fs = std::filesystem;

namespace {

// Labels glued from pieces an attacker or a careless paste would bring.
std::string HostileOznaka(std::mt19937& g) {
  static const char* const komadi[] = {
      "..", ".", "/", "\\", ":", "*", "?", "\"", "<", ">", "|", "\x1b[2J", "\n", "\r", "\t",
      "\x7f", "\xc2\x9b", "S1", "s1", "a", "A", "č", "∅", " ", "CON", "_2", "_", "~",
      "%s", "$(id)", "'", "\xe2\x80\xae", "/etc/passwd", "C:\\Windows", "\xff", "\xc3"};
  std::string s;
  const int n = std::uniform_int_distribution<int>(0, 8)(g);
  for (int i = 0; i < n; ++i)
    s += komadi[std::uniform_int_distribution<std::size_t>(0, std::size(komadi) - 1)(g)];
  if (std::uniform_int_distribution<int>(0, 40)(g) == 0) s += std::string(400, 'x');
  return s;
}

std::string MalaSlova(std::string s) {
  for (char& z : s) z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
  return s;
}

}  // namespace

TEST(ImenaDatotekaFuzz, NeprijateljskeOznakeOstajuUMapi) {
  std::mt19937 g(20261216);
  std::vector<std::string> oznake;
  for (int i = 0; i < 300; ++i) oznake.push_back(HostileOznaka(g));
  const auto imena = ImenaDatoteka(oznake, ".png");
  ASSERT_EQ(imena.size(), oznake.size());

  const fs::path mapa = fs::temp_directory_path() / ("zv_fuzz_" + std::to_string(::getpid()));
  fs::remove_all(mapa);
  fs::create_directories(mapa / "serija");
  std::set<std::string> razlicita;
  for (std::size_t i = 0; i < imena.size(); ++i) {
    const std::string& ime = imena[i];
    SCOPED_TRACE(testing::Message() << "oznaka " << i);
    EXPECT_TRUE(ime.starts_with("Zelvarinta_") && ime.ends_with(".png")) << ime;
    EXPECT_LE(ime.size(), 200u);
    EXPECT_EQ(fs::path(ime).filename().string(), ime);
    for (const char z : ime) {
      const auto b = static_cast<unsigned char>(z);
      EXPECT_TRUE(b >= 0x20 && b != 0x7F && !std::strchr("/\\:*?\"<>|", z)) << ime;
    }
    // neither a C1 control nor a byte that is not UTF-8
    EXPECT_FALSE(NeispravanUtf8(ime)) << ime;
    for (std::size_t k = 0; k + 1 < ime.size(); ++k)
      EXPECT_FALSE(ime[k] == '\xc2' && static_cast<unsigned char>(ime[k + 1]) <= 0x9F) << ime;
    EXPECT_TRUE(razlicita.insert(MalaSlova(ime)).second) << ime;
    SpremiDatoteku((mapa / "serija" / ime).string(), ime);
  }
  // Exactly one file per label, all in the batch folder, each holding its own name.
  std::size_t datoteka = 0;
  for (const auto& e : fs::recursive_directory_iterator(mapa)) {
    if (e.is_directory()) {
      EXPECT_EQ(e.path(), mapa / "serija");
      continue;
    }
    ++datoteka;
    EXPECT_EQ(e.path().parent_path(), mapa / "serija");
    EXPECT_TRUE(e.is_regular_file());
    EXPECT_EQ(e.file_size(), e.path().filename().string().size());
  }
  EXPECT_EQ(datoteka, imena.size());
  fs::remove_all(mapa);
}
