#pragma once
// Catalogue text is Windows-1252; the canvas takes UTF-8. Layers convert a catalogue text
// with this before they draw it.

#include <string>
#include <string_view>

std::string Windows1252ToUtf8(std::string_view text);
