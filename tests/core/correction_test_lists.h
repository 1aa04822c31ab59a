#pragma once

#include "model/TTheList.h"

// The lists of the correcting-list tests: a clean list of two subdivisions (one with a section and
// no named list) whose file validates against the shipped schema and whose whole-list check passes.
namespace CorrectionTestLists {
TTheList submitted();
}
