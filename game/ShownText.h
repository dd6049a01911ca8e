// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from files and from the player as the game keeps and shows them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// A text kept to one line of a question file: each line break ("\r\n", "\r" or "\n") becomes a blank.
std::string oneLine(std::string_view text);

// What a label shows of a text from a file or the player: at most this many characters, the rest cut for
// "…". The text itself is never cut.
constexpr std::size_t kShownCharacters = 300;
std::string shownText(const std::string& utf8);

} // namespace velmora
