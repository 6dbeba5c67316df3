// Work spread over threads: a batch of columns calculated or reported on every core.
// Standard C++ only, so the headless command and the window share it.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

// Below this many columns a calculation without files runs on one thread: a column
// takes a few microseconds, so fewer do not repay starting the threads.
constexpr std::size_t NajmanjeZaParalelniProracun = 256;

// The number of hardware threads, at least 1.
unsigned BrojJezgri();

// Runs Posao(Indeks, Radnik) for every Indeks in [0, Broj) on Radnika worker threads,
// Radnik in [0, Radnika) naming the thread (for its own buffers), and hands each
// finished index to Gotovo on the calling thread in order 0, 1, 2, ... as soon as it
// and all before it are done. At most Prozor indices are started ahead of the next
// one to hand over, so the caller keeps their results in Prozor slots (Indeks % Prozor)
// and memory stays bounded however long the batch. Radnika <= 1 runs everything on the
// calling thread. Once Prekid is set no new index starts and the call returns after
// the ones started. The first exception from Posao or Gotovo stops the batch and is
// rethrown here once every thread has finished; a job that must not stop the others
// catches its own.
void ParalelnoRedom(std::size_t Broj, unsigned Radnika, std::size_t Prozor,
                    const std::function<void(std::size_t Indeks, unsigned Radnik)>& Posao,
                    const std::function<void(std::size_t Indeks)>& Gotovo,
                    const std::atomic<bool>* Prekid = nullptr);
