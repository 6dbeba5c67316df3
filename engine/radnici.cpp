/*
 * Runs indexed jobs on worker threads and hands each finished index to the calling thread strictly
 * in order. Workers take the next index under one mutex, but only while it lies within Prozor of
 * predano, the next index to hand over. A finished job marks its slot in gotov; the caller waits
 * for predano's slot, clears it, calls Gotovo and advances. The first exception from either side
 * sets stani, wakes every waiter and is rethrown after all threads join.
 */
#include "engine/radnici.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

unsigned BrojJezgri() { return std::max(1u, std::thread::hardware_concurrency()); }

void ParalelnoRedom(std::size_t Broj, unsigned Radnika, std::size_t Prozor,
                    const std::function<void(std::size_t Indeks, unsigned Radnik)>& Posao,
                    const std::function<void(std::size_t Indeks)>& Gotovo,
                    const std::atomic<bool>* Prekid) {
  auto prekinuto = [&] { return Prekid && Prekid->load(); };
  Prozor = std::max<std::size_t>(Prozor, 1);
  // Never more workers than indices: Broj 3 with Radnika 8 gives 3, and Broj 0 gives 1, whose loop
  // runs nothing.
  Radnika = static_cast<unsigned>(std::clamp<std::size_t>(Broj, 1, std::max(Radnika, 1u)));
  if (Radnika == 1) {
    for (std::size_t i = 0; i < Broj && !prekinuto(); ++i) {
      Posao(i, 0);
      Gotovo(i);
    }
    return;
  }

  std::mutex zastita;
  std::condition_variable promjena;
  std::vector<char> gotov(Prozor, 0);
  std::size_t sljedeci = 0;  // the next index to start
  std::size_t predano = 0;   // the next index to hand over
  unsigned aktivnih = 0;     // worker threads still running
  bool stani = false;
  std::exception_ptr greska;

  auto zaustavi = [&](std::exception_ptr e) {
    const std::lock_guard<std::mutex> z(zastita);
    if (!greska) greska = e;
    stani = true;
    promjena.notify_all();
  };

  auto radi = [&](unsigned Radnik) {
    for (;;) {
      std::size_t i = 0;
      {
        std::unique_lock<std::mutex> z(zastita);
        // The window keeps started indices below predano + Prozor, so slot i % Prozor never holds
        // a result still waiting to be handed over.
        promjena.wait(z, [&] { return stani || sljedeci >= Broj || sljedeci < predano + Prozor; });
        if (stani || sljedeci >= Broj || prekinuto()) break;
        i = sljedeci++;
      }
      try {
        Posao(i, Radnik);
      } catch (...) {
        zaustavi(std::current_exception());
        break;
      }
      const std::lock_guard<std::mutex> z(zastita);
      gotov[i % Prozor] = 1;
      promjena.notify_all();
    }
    const std::lock_guard<std::mutex> z(zastita);
    --aktivnih;
    promjena.notify_all();
  };

  std::vector<std::thread> niti;
  niti.reserve(Radnika);
  for (unsigned r = 0; r < Radnika; ++r) {
    try {
      {
        const std::lock_guard<std::mutex> z(zastita);
        ++aktivnih;
      }
      niti.emplace_back(radi, r);
    } catch (...) {
      // No more threads to be had: the ones started do the work.
      const std::lock_guard<std::mutex> z(zastita);
      --aktivnih;
      break;
    }
  }

  // No thread could be started, so the calling thread does the whole batch inline.
  if (niti.empty()) {
    for (std::size_t i = 0; i < Broj && !prekinuto(); ++i) {
      Posao(i, 0);
      Gotovo(i);
    }
    return;
  }

  for (;;) {
    {
      std::unique_lock<std::mutex> z(zastita);
      // aktivnih == 0 wakes the caller when every worker has quit, for example after Prekid, so it
      // does not wait on a slot that will never fill.
      promjena.wait(z, [&] { return stani || gotov[predano % Prozor] || aktivnih == 0; });
      if (stani || !gotov[predano % Prozor]) break;
      gotov[predano % Prozor] = 0;
    }
    try {
      Gotovo(predano);
    } catch (...) {
      zaustavi(std::current_exception());
      break;
    }
    const std::lock_guard<std::mutex> z(zastita);
    if (++predano >= Broj) break;
    promjena.notify_all();
  }
  for (std::thread& t : niti) t.join();
  if (greska) std::rethrow_exception(greska);
}
