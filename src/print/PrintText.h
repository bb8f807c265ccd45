#pragma once

// Texts fitted to the room a page gives them, measured on the surface in
// its current font. Texts are UTF-8 and are only ever cut between
// characters.

#include "print/PrintSurface.h"

#include <string>
#include <string_view>
#include <vector>

// A one-line field's text as a screen shows it: every line break ("\r\n"
// counts as one) and every tab becomes a single blank.
std::string OneLine(std::string_view text);

// The text itself when it fits in `width`, otherwise as much of it as fits
// followed by an ellipsis ("…"). Nothing but the ellipsis when not even one
// character fits before it.
std::string Elided(PrintSurface &surface, std::string_view text, int width);

// The text broken at blanks into lines no wider than `width`, at most
// `maxLines` of them; a word wider than a line is broken inside, and what
// does not fit on the last line is cut with an ellipsis. An empty text is
// one empty line.
std::vector<std::string> Wrapped(PrintSurface &surface, std::string_view text, int width, int maxLines);
