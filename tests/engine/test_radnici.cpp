// The batch runner: every index once, handed back in order, bounded look-ahead,
// failures and cancelling.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/radnici.h"

// Runs 500 indices under several worker counts and checks that each is started once, handed over
// in index order, and never started more than a window of 8 ahead of the handover.
TEST(ParalelnoRedom, SvakiJednomRedomIUProzoru) {
  for (unsigned radnika : {1u, 2u, 4u, 16u}) {
    SCOPED_TRACE(radnika);
    constexpr std::size_t broj = 500, prozor = 8;
    std::vector<std::atomic<int>> pokrenut(broj);
    std::vector<std::size_t> redom;
    std::atomic<std::size_t> najdalji{0};
    std::atomic<bool> izvanProzora{false};
    ParalelnoRedom(
        broj, radnika, prozor,
        [&](std::size_t i, unsigned r) {
          if (r >= radnika) izvanProzora = true;
          ++pokrenut[i];
          // Raises najdalji to the largest index started so far; a failed compare_exchange_weak
          // reloads n, and the loop stops once n is already at or beyond i.
          std::size_t n = najdalji.load();
          while (i > n && !najdalji.compare_exchange_weak(n, i)) {
          }
          if (i % 7 == 0) std::this_thread::yield();  // finish out of order
        },
        [&](std::size_t i) {
          // Nothing beyond the window is started before this index is handed over.
          if (najdalji.load() >= i + prozor) izvanProzora = true;
          redom.push_back(i);
        });
    EXPECT_FALSE(izvanProzora);
    ASSERT_EQ(redom.size(), broj);
    for (std::size_t i = 0; i < broj; ++i) {
      EXPECT_EQ(redom[i], i);
      EXPECT_EQ(pokrenut[i].load(), 1);
    }
  }
}

TEST(ParalelnoRedom, GreskaIPrekidZaustavljaju) {
  for (unsigned radnika : {1u, 3u}) {
    SCOPED_TRACE(radnika);
    std::size_t predano = 0;
    EXPECT_THROW(ParalelnoRedom(
                     1000, radnika, 4,
                     [](std::size_t i, unsigned) {
                       if (i == 100) throw std::runtime_error("stup 100");
                     },
                     [&](std::size_t i) { predano = i + 1; }),
                 std::runtime_error);
    // Index 100 throws and is never handed over, so at most indices 0 to 99 are, leaving predano
    // at 100 or less.
    EXPECT_LE(predano, 100u);

    std::atomic<bool> prekid{false};
    std::atomic<std::size_t> pokrenuto{0};
    predano = 0;
    ParalelnoRedom(
        1000, radnika, 4, [&](std::size_t, unsigned) { ++pokrenuto; },
        [&](std::size_t i) {
          predano = i + 1;
          if (i == 50) prekid = true;
        },
        &prekid);
    // Cancelling is requested while index 50 is handed over, so at least 51 are handed; the window
    // of 4 bounds how many more were started.
    EXPECT_GE(predano, 51u);
    EXPECT_LE(pokrenuto.load(), 51u + 4u);
  }
  int n = 0;
  ParalelnoRedom(0, 4, 4, [&](std::size_t, unsigned) { ++n; }, [&](std::size_t) { ++n; });
  EXPECT_EQ(n, 0);
}
