// The order a dialog's controls are read in, for a backend that lays them out again
// where its window is narrower than the template (the page on a phone or zoomed): rows
// by their place from the top, a control joining the row its vertical middle lies in,
// and each row left to right.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/backend_interface/neutral_types.h"

// Each control's place in reading order, from 0, by its place in the template.
std::vector<std::size_t> ReadingOrder(const std::vector<ws::Rect>& places);
