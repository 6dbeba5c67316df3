// The project's columns on its floor as the floor plan draws them: each one as
// the engine took it, with its outcome; a column not calculated in its own axes.
#pragma once

#include <cstddef>
#include <vector>

#include "drawing/tlocrt_kata.h"
#include "projekt/model_projekta.h"

struct TTlocrtModela {
  std::vector<TStupTlocrtaKata> Stupovi;  // pointers into the model: valid until it changes
  std::vector<std::size_t> Redovi;        // the model's row of each of Stupovi
};

TTlocrtModela TlocrtModela(const TModelProjekta& Model);
// The index in Tlocrt.Stupovi of model row Red; -1 when it is not on the floor.
int IndeksNaTlocrtu(const TTlocrtModela& Tlocrt, std::size_t Red);
