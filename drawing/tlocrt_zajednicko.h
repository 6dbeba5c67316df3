// What the plans of the slab and of the footing share.
#pragma once

// The extent of a plan's drawing in the column's axes.
struct TGraniceTlocrta {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // mm
};
