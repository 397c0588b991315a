#pragma once
// The NGC and IC objects built into the program (catalogue "ngcic", 10 lines an object), read
// the first time they are asked for: their layer is off at start. No Qt here.

#include <string>
#include <vector>

// The lines of the built-in NGC and IC catalogue, inflated once on the first call (thread safe).
// Throws CatalogueError when the catalogue cannot be inflated.
const std::vector<std::string>& BuiltInNgcIcLines();
